#pragma once
// Diagnostic hex dump: create or truncate the named file in the dump folder
// and write each byte as "%2.2X ". Nothing reads these files; a file that
// cannot be created is skipped silently.
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace tw {

void WriteHexDump(const char* fileName, const std::uint8_t* bytes, std::size_t count);

// Where the dumps go, created when the first dump is written. Until a folder
// is set (the editor sets its state folder at start-up) no dump is written:
// the command-line tools and the measurements write none.
void SetHexDumpFolder(const std::filesystem::path& folder);

}  // namespace tw
