#pragma once
// Writes a whole file so that the file it replaces is never lost: the bytes
// go to a new file in the same folder, which is flushed, synced and renamed
// over the old name only when every item has been written. On any failure
// the old file is untouched and the new one is removed.
// Where a new file in its place would change what the user relies on (the
// old file has other hard links, belongs to another user, or lies in a
// folder the user may not write to), the bytes are written over the old file
// instead, flushed and synced, and the log says so.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/FileFailure.h"

namespace tw {

// Writes itemCount items of itemSize bytes from bytes to path. A failure to
// create the file reports openText with errno as the code; a failure while
// writing reports writeText with the stream's error code.
Result ReplaceFile(const std::string& path, const std::uint8_t* bytes, std::size_t itemSize,
                       std::size_t itemCount, const char* openText, const char* writeText);

}  // namespace tw
