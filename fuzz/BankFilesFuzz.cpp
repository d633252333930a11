// Any file given to the three bank loads (the first input byte picks the
// load, the rest is the file): nothing read out of bounds, and a load either
// succeeds or leaves the bank exactly as it was, never half replaced.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "files/NativeBankFile.h"
#include "files/QuadGtBankFile.h"
#include "files/SysExBankFile.h"
#include "fuzz/FuzzCheck.h"

using namespace tw;

namespace {

const std::string& FilePath() {
    static const std::string path = "/tmp/tonewright-fuzz-bank-" + std::to_string(getpid());
    return path;
}

void WriteFile(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(FilePath().c_str(), "wb");
    FUZZ_CHECK(f != nullptr);
    if (size) FUZZ_CHECK(std::fwrite(data, 1, size, f) == size);
    FUZZ_CHECK(std::fclose(f) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    WriteFile(data + 1, size - 1);
    const std::size_t fileSize = size - 1;

    static PatchBankData bank = [] {
        PatchBankData b;
        std::memset(&b, 0x3C, sizeof b);
        return b;
    }();
    const PatchBankData before = bank;
    const bool same = [&] {
        Result r;
        switch (data[0] % 3) {
            case 0:
                r = LoadBankFile(bank, FilePath());
                FUZZ_CHECK(r.Ok() == (fileSize == kBankBytes));
                if (r.Ok()) FUZZ_CHECK(std::memcmp(&bank, data + 1, kBankBytes) == 0);
                break;
            case 1:
                r = LoadQuadGtFile(bank, FilePath());
                FUZZ_CHECK(r.Ok() == (fileSize == kQuadGtBankBytes));
                break;
            default:
                StoredDump stored;
                r = LoadSysExFile(bank, FilePath(), stored);
                FUZZ_CHECK(r.Ok());
                return true;  // what may change is the processing's own rule, fuzzed apart
        }
        return r.Ok();
    }();
    if (!same) FUZZ_CHECK(std::memcmp(&bank, &before, sizeof bank) == 0);
    std::remove(FilePath().c_str());
    return 0;
}
