// Any received message, processed into a bank: nothing is read past the
// message, and only a dump long enough for what its header announces may
// change the bank (one slot for a program, every slot for a bank).
#include <cstring>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "patch/PatchImage.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysExPacking.h"

using namespace tw;

namespace {

enum class Expect { Nothing, OneProgram, WholeBank };

Expect Expected(const std::uint8_t* m, std::size_t n) {
    if (n < 7 || m[0] != 0xF0 || m[1] != 0 || m[2] != 0 || m[3] != 0x0E) return Expect::Nothing;
    if ((m[4] != 0x07 && m[4] != 0x02) || m[5] != 0x02) return Expect::Nothing;
    if (m[6] < 100) return n - 8 >= kPackedImageSize ? Expect::OneProgram : Expect::Nothing;
    if (m[6] > 100) return n - 7 >= 100 * kPackedImageSize ? Expect::WholeBank : Expect::Nothing;
    return Expect::Nothing;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static PatchBankData bank = [] {
        PatchBankData b;
        std::memset(&b, 0xA5, sizeof b);
        return b;
    }();
    // An exact-size copy, so that a read past the count is a finding.
    std::vector<std::uint8_t> message(data, data + size);
    const PatchBankData before = bank;
    ProcessSysEx(bank, message.data(), message.size());

    const Expect expect = Expected(data, size);
    for (int n = 0; n < kBankSize; ++n) {
        const bool mayChange = expect == Expect::WholeBank ||
                               (expect == Expect::OneProgram && n == data[6]);
        if (!mayChange) FUZZ_CHECK(std::memcmp(&bank[n], &before[n], sizeof bank[n]) == 0);
    }
    return 0;
}
