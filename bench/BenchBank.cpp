/*
 * Builds the same bank on every call: a generator with a fixed seed fills patch images, each is
 * decoded into its record, and then configuration and name are overwritten.
 */
#include "bench/BenchBank.h"

#include <cstdio>
#include <cstring>
#include <random>

#include "patch/PatchBank.h"
#include "patch/PatchImage.h"

namespace tw::bench {

PatchBankData BenchBank() {
    PatchBankData bank;
    InitPatchBank(bank);
    std::mt19937 rng(1);
    for (int n = 0; n < kBankSize; ++n) {
        // Random image bytes decode to values the unit could hold.
        std::uint8_t image[kPatchImageSize];
        for (std::uint8_t& b : image) b = static_cast<std::uint8_t>(rng());
        DecodeImage(image, bank[n]);
        bank[n].QuadConfig = static_cast<std::uint8_t>(n % 8);
        // The extra byte holds snprintf's terminator, which memcpy leaves out.
        char name[kNameBytes + 1] = {};
        std::snprintf(name, sizeof name, "Bench %02d", n);
        std::memcpy(bank[n].Name, name, kNameBytes);
    }
    return bank;
}

}  // namespace tw::bench
