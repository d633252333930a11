#pragma once
// The program's own bank file: the 100 records of a bank in bank order, byte
// for byte as they lie in memory, exactly 20,800 bytes with no header.
#include <string>

#include "files/FileFailure.h"
#include "patch/PatchBank.h"

namespace tw {

// Writes bank to path without ever destroying the file it replaces. Errors:
// "opening bank file", "writing bank file ".
Result SaveBankFile(const PatchBankData& bank, const std::string& path);

// Replaces bank with the 20,800 bytes of path, all at once: when they cannot
// all be read, bank is left exactly as it was. A file of any other size is
// no bank file and is refused unread, the size given. Errors: "opening bank
// file", "reading bank file ".
Result LoadBankFile(PatchBankData& bank, const std::string& path);

}  // namespace tw
