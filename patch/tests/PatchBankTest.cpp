#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "patch/PatchBank.h"

namespace tw {
namespace {

const std::uint8_t* BankBytes() { return reinterpret_cast<const std::uint8_t*>(&PatchBank); }

TEST(PatchBank, InitialRecordHoldsOnlyItsName) {
    std::memset(&PatchBank, 0xA5, sizeof PatchBank);
    InitPatchBank();
    const auto* r7 = reinterpret_cast<const std::uint8_t*>(&PatchBank[7]);
    const char name[] = "Patch-07";  // with its terminating zero
    EXPECT_EQ(std::memcmp(r7, name, sizeof name), 0);
    for (int i = static_cast<int>(sizeof name); i < kPatchRecordSize; ++i)
        EXPECT_EQ(r7[i], 0) << "byte " << i;
}

TEST(PatchBank, NamesRunFromPatch00ToPatch99InBankOrder) {
    InitPatchBank();
    for (int n : {0, 9, 10, 99}) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "Patch-%02d", n);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(PatchBank[n].Name)), expected);
    }
}

TEST(PatchBank, Record99IsTheLast208Bytes) {
    static_assert(sizeof PatchBank == 20800);
    InitPatchBank();
    const auto* r99 = reinterpret_cast<const std::uint8_t*>(&PatchBank[99]);
    EXPECT_EQ(r99, BankBytes() + 20800 - 208);
    EXPECT_EQ(std::memcmp(BankBytes() + 20800 - 208, "Patch-99", 9), 0);
}

}  // namespace
}  // namespace tw
