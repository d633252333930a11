/*
 * Gives each test its own working folder and builds the banks and bank files that the tests store.
 * The sounds are computed from a seed and the slot number, so the same arguments give the same
 * bank on every run.
 */
#include "collection/tests/CollectionFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "files/NativeBankFile.h"
#include "files/QuadGtBankFile.h"
#include "files/SysExBankFile.h"
#include "patch/PatchImage.h"
#include "testing/TempDir.h"

namespace tw::testing {

void InFreshFolder::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder = TestWorkDir() / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::create_directories(folder);
    // The working directory belongs to the whole process; TearDown sets it back, so that no later
    // test starts in this folder.
    std::filesystem::current_path(folder);
}

void InFreshFolder::TearDown() { std::filesystem::current_path(TestWorkDir()); }

PatchBankData SoundBank(unsigned seed, const std::string& prefix) {
    PatchBankData fresh, bank;
    InitPatchBank(fresh);
    for (int n = 0; n < kBankSize; ++n) {
        std::uint8_t image[kPatchImageSize];
        // The sum wraps at 256: seed 3, slot 4, byte 10 gives 21 + 124 + 130 = 275, stored as 19.
        for (int i = 0; i < kPatchImageSize; ++i) image[i] = static_cast<std::uint8_t>(seed * 7 + n * 31 + i * 13);
        image[68] = static_cast<std::uint8_t>(n % 8);  // the configuration
        image[39] = static_cast<std::uint8_t>(n % 3);  // a delay mode below multitap
        PatchRecord first = fresh[n];
        DecodeImage(image, first);
        // The record as its own image carries it, so that every format
        // holds the same sound.
        std::uint8_t again[kPatchImageSize] = {};
        EncodeImage(first, again);
        bank[n] = fresh[n];
        DecodeImage(again, bank[n]);
        // Naming comes last, because the image has a name of its own that decoding would put over
        // this one.
        Rename(bank[n], prefix + "-" + (n < 10 ? "0" : "") + std::to_string(n));
    }
    return bank;
}

void Rename(PatchRecord& record, const std::string& name) {
    std::memset(record.Name, 0, sizeof record.Name);
    // A longer name is cut at kNameChars, a shorter one keeps the zeros set above.
    std::memcpy(record.Name, name.data(), std::min<std::size_t>(name.size(), kNameChars));
}

void WriteBank(const std::filesystem::path& file, const PatchBankData& bank) {
    std::filesystem::create_directories(file.parent_path());
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    Result r = ext == ".tnw" ? SaveBankFile(bank, file.string())
             : ext == ".bnk" ? SaveQuadGtFile(bank, file.string())
                             : SaveSysExFile(bank, file.string());
    // A failed ASSERT leaves this function only; the calling test runs on, marked as failed.
    ASSERT_TRUE(r.Ok()) << Describe(r, file.string());
}

}  // namespace tw::testing
