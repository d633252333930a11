#pragma once
// The raw SysEx bank file: one SysEx message as the unit sends it, as a rule
// a dump of the whole bank or of one program.
#include <string>

#include "files/FileFailure.h"
#include "patch/PatchBank.h"
#include "sysex/ProcessSysEx.h"

namespace tw {

// Logs "Loaded SYSEX" and hands the file's bytes to the processing of
// received SysEx, which decodes a bank or one program into bank; stored says
// which. Only as much of the file as the largest message, a bank dump, is
// read: the processing uses no more. Errors: "opening SysEx file", "reading
// SysEx file ".
Result LoadSysExFile(PatchBankData& bank, const std::string& path, StoredDump& stored);

// Writes bank as one bank dump message (14,708 bytes, each image encoded
// into a zero-filled buffer and packed) to path without ever destroying the
// file it replaces. Errors: "opening SysEx file", "writing SysEx file ".
Result SaveSysExFile(const PatchBankData& bank, const std::string& path);

}  // namespace tw
