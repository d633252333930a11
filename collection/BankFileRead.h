#pragma once
// A file of the collection read as banks: a bank file (.tnw, .bnk) is one
// bank; a SysEx file (.syx, .ssx, also Patch Save's files) holds any number
// of messages, and every whole bank dump in it is a bank, while its program
// dumps together make one more, each in its program's slot. Read without
// the log or the hex dumps: an import reads thousands of files.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/Result.h"
#include "patch/PatchBank.h"

namespace tw::collection {

// The extensions read, in any letter case.
bool IsCollectionFile(const std::filesystem::path& path);

struct FileBank {
    std::vector<std::pair<int, PatchRecord>> records;  // in slot order
};

struct BankFileContents {
    std::uint64_t hash = 0;  // of the whole file
    std::vector<FileBank> banks;
};

// The banks of count bytes of SysEx, as a SysEx file's are read.
std::vector<FileBank> DumpedBanks(const std::uint8_t* bytes, std::size_t count);

// Reads path whole. A file that holds no bank fails with the reason
// ("not a bank file: 10,000 bytes, a bank file has 20,800 bytes").
Result ReadBankFile(const std::filesystem::path& path, BankFileContents& contents);

}  // namespace tw::collection
