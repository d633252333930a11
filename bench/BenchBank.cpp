#include "bench/BenchBank.h"

#include <cstdio>
#include <cstring>
#include <random>

#include "patch/PatchBank.h"
#include "patch/PatchImage.h"
#include "sysex/SysEx.h"
#include "sysex/SysExPacking.h"

namespace tw::bench {

void FillBenchBank() {
    std::mt19937 rng(1);
    for (int n = 0; n < kBankSize; ++n) {
        // Random image bytes decode to values the unit could hold.
        std::uint8_t image[kPatchImageSize];
        for (std::uint8_t& b : image) b = static_cast<std::uint8_t>(rng());
        DecodeImage(image, PatchBank[n]);
        PatchBank[n].QuadConfig = static_cast<std::uint8_t>(n % 8);
        char name[kNameBytes + 1] = {};
        std::snprintf(name, sizeof name, "Bench %02d", n);
        std::memcpy(PatchBank[n].Name, name, kNameBytes);
    }
}

std::vector<std::uint8_t> BankDumpMessage() {
    std::vector<std::uint8_t> message = {SOX, ALESIS_ID[0], ALESIS_ID[1], ALESIS_ID[2],
                                         MODEL_QUADGT, OP_DATA_DUMP, PROG_ALL};
    std::uint8_t image[kPatchImageSize];
    std::uint8_t packed[kPackedImageSize];
    for (int n = 0; n < kBankSize; ++n) {
        EncodeImage(PatchBank[n], image);
        EncodeToSysEx(image, kPatchImageSize, packed, kPackedImageSize);
        message.insert(message.end(), packed, packed + kPackedImageSize);
    }
    message.push_back(EOX);
    return message;
}

}  // namespace tw::bench
