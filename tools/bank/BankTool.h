#pragma once
// tonewright-bank: converts, lists and shows bank files from scripts.
// Returns the exit status: 0 done, 1 a file could not be read or written
// (one line on err), 2 bad usage (the usage text on err).
#include <cstdio>
#include <string>
#include <vector>

namespace tw::bank {

int RunBankTool(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace tw::bank
