#pragma once
// tonewright-bank: converts, lists and shows bank files from scripts, and
// reads and writes the unit's programs. Returns the exit status: 0 done, 1 a
// file could not be read or written or the unit failed (one line on err), 2
// bad usage (the usage text on err).
#include <cstdio>
#include <string>
#include <vector>

namespace tw::bank {

int RunBankTool(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace tw::bank
