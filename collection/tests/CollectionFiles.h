#pragma once
// Bank files for the collection's tests, written by the editor's own
// writers: banks of distinct sounds named by a prefix and their slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "patch/PatchBank.h"

namespace tw::testing {

// Each test works in a folder of its own inside the test's folder.
class InFreshFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// 100 sounds, all different for different seeds, named "<prefix>-NN".
PatchBankData SoundBank(unsigned seed, const std::string& prefix);

void Rename(PatchRecord& record, const std::string& name);

// Writes bank in the format the extension gives (.tnw, .bnk, .syx), making
// the folder.
void WriteBank(const std::filesystem::path& file, const PatchBankData& bank);

}  // namespace tw::testing
