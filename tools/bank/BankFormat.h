#pragma once
// The three bank file formats the tool speaks, chosen by the file's
// extension, each read into and written from a bank of the caller's own.
#include <string>

#include "patch/PatchBank.h"

namespace tw::bank {

enum class BankFormat { Native, QuadGt, SysEx, Unknown };

// .tnw, .bnk, .ssx or .syx, in any letter case.
BankFormat FormatOf(const std::string& path);
const char* FormatName(BankFormat format);

// Reads path into bank as the editor's load of its format would, with no
// display step. On failure returns false and sets problem to one line that
// says what is wrong with the file.
bool ReadBank(BankFormat format, const std::string& path, PatchBankData& bank, std::string& problem);

// Writes bank to path whole or not at all.
bool WriteBank(BankFormat format, const std::string& path, const PatchBankData& bank, std::string& problem);

}  // namespace tw::bank
