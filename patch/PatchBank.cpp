/*
 * Clears each record whole, reserved bytes included, before writing its two-digit slot name into
 * the zeroed bytes.
 */
#include "patch/PatchBank.h"

#include <cstdio>
#include <cstring>

namespace tw {

void InitPatchBank(PatchBankData& bank) {
    for (int n = 0; n < kBankSize; ++n) {
        PatchRecord& r = bank[n];
        std::memset(&r, 0, sizeof r);
        std::snprintf(reinterpret_cast<char*>(r.Name), sizeof r.Name, "Patch-%2.2d", n);
    }
}

}  // namespace tw
