#pragma once
// Diagnostic hex dump: create or truncate the named file in the current
// directory and write each byte as "%2.2X ". A file that cannot be created is
// skipped silently; nothing reads these files.
#include <cstddef>
#include <cstdint>

namespace tw {

void WriteHexDump(const char* fileName, const std::uint8_t* bytes, std::size_t count);

// On by default, as the editor wants them. The command-line tools and the
// measurements switch them off; while off, WriteHexDump touches no file.
void SetHexDumpsEnabled(bool enabled);

}  // namespace tw
