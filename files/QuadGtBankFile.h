#pragma once
// The unit's bank file: the 100 programs as unpacked 128-byte images, program
// 0 first, no header: exactly 12,800 bytes.
#include <cstddef>
#include <string>

#include "files/FileFailure.h"
#include "patch/PatchBank.h"

namespace tw {

inline constexpr std::size_t kQuadGtBankBytes = 12800;

// Logs "Loaded QuadGT" and decodes the 100 images of path into bank, as
// received programs are decoded. A file of any other size than 12,800 bytes
// decodes nothing and is refused with its size. Errors: "opening QuadGT
// file", "reading QuadGT file ".
Result LoadQuadGtFile(PatchBankData& bank, const std::string& path);

// Writes the 100 images of bank, each encoded into a zero-filled buffer, to
// path without ever destroying the file it replaces. Errors: "opening QuadGT
// file", "writing QuadGT file ".
Result SaveQuadGtFile(const PatchBankData& bank, const std::string& path);

}  // namespace tw
