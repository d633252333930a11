#pragma once
// The native bank file: the 100 records of a bank, 20,800 bytes, no header.
#include <string>

#include "patch/PatchBank.h"

namespace tw::sim {

// Reads the first 20,800 bytes of path into bank. False, with the reason in
// error, when the file cannot be read or is shorter.
bool ReadBankFile(const std::string& path, PatchBankData& bank, std::string& error);
// False, with the reason in error, when the file cannot be written whole.
bool WriteBankFile(const std::string& path, const PatchBankData& bank, std::string& error);

}  // namespace tw::sim
