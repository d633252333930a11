#pragma once
// A single patch in a file: one program dump message, 155 bytes, as the unit
// sends it, so that patches can be shared with any program that takes SysEx.
#include <cstdint>
#include <string>

#include "files/FileFailure.h"
#include "patch/PatchBank.h"

namespace tw {

// Writes record as a dump to memory program, without ever destroying the
// file it replaces. Errors: "opening patch file", "writing patch file ".
Result SavePatchFile(const PatchRecord& record, std::uint8_t program, const std::string& path);

// Stores the program dump in path (either model, any memory or the edit
// buffer) into record: the fields its image carries, every other one kept.
// Anything else (a bank dump, text, an empty or a larger file) leaves record
// as it was. Errors: "opening patch file", "reading patch file ".
Result LoadPatchFile(PatchRecord& record, const std::string& path);

}  // namespace tw
