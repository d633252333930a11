#pragma once
// tonewright-bank collection …: the editor's collection from scripts, one
// tab-separated line a row. Returns the exit status as the tool does: 0
// done, 1 the collection or a file failed (one line on err), 2 bad usage.
#include <cstdio>
#include <string>
#include <vector>

namespace tw::bank {

// words: the subcommand and its operands; database: the file, or empty for
// the user's own collection.
int RunCollection(const std::vector<std::string>& words, const std::string& database, std::FILE* out,
                  std::FILE* err);

}  // namespace tw::bank
