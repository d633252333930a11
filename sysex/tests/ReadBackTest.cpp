// The answer to a data request told from other messages, and a read-back
// compared with what was written, program by program.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "sysex/Messages.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/ReadBack.h"
#include "sysex/SysEx.h"

namespace tw {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives the records values that tell them apart: MixMaster runs from 99 down to 0, so no two
// records share it, while QuadConfig cycles through 0 to 7. Record 12, for one, gets 87 and 4.
PatchBankData Written() {
    PatchBankData bank;
    InitPatchBank(bank);
    for (int n = 0; n < kBankSize; ++n) {
        bank[n].QuadConfig = static_cast<std::uint8_t>(n % 8);
        bank[n].MixMaster = static_cast<std::uint8_t>(99 - n);
    }
    return bank;
}

struct AnswerCase {
    const char* what;
    std::uint8_t asked;
    Bytes message;
    bool answer;
};

// Takes the message by value, so the shared constants below stay as they were; at must lie inside
// it.
Bytes Edited(Bytes m, std::size_t at, std::uint8_t value) {
    m[at] = value;
    return m;
}

Bytes Cut(Bytes m, std::size_t size) {
    m.resize(size);
    return m;
}

// The order matters: both dumps are built from kWritten, and these constants are initialised from
// top to bottom.
const PatchBankData kWritten = Written();
const Bytes kDump12 = ProgramDumpMessage(12, kWritten[12]);
const Bytes kBank = BankDumpMessage(kWritten);

class AnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTest, TellsTheAnswerToTheRequest) {
    const AnswerCase& c = GetParam();
    EXPECT_EQ(IsAnswerTo(c.asked, c.message.data(), c.message.size()), c.answer);
}

// The edited rows change one byte of a good dump: index 0 is SOX, 3 the last byte of ALESIS_ID, 4
// the model; only the changed model still makes an answer. The short rows lack just the last byte,
// which tests the length limit exactly.
INSTANTIATE_TEST_SUITE_P(
    Messages, AnswerTest,
    ::testing::Values(AnswerCase{"ProgramDump", 12, kDump12, true},
                      AnswerCase{"OlderModel", 12, Edited(kDump12, 4, MODEL_QUADRAVERB), true},
                      AnswerCase{"OtherProgram", 13, kDump12, false},
                      AnswerCase{"BankAskedProgramCame", PROG_ALL, kDump12, false},
                      AnswerCase{"Bank", PROG_ALL, kBank, true},
                      AnswerCase{"ShortDump", 12, Cut(kDump12, kProgramDumpSize - 1), false},
                      AnswerCase{"ShortBank", PROG_ALL, Cut(kBank, kBankDumpSize - 1), false},
                      AnswerCase{"Request", 12, DataRequestMessage(12), false},
                      AnswerCase{"OtherMaker", 12, Edited(kDump12, 3, 0x0F), false},
                      AnswerCase{"NotSysEx", 12, Edited(kDump12, 0, 0x90), false}),
    [](const auto& param) { return std::string(param.param.what); });

TEST(ReadBackTest, ASameProgramOrBankDiffersNowhere) {
    EXPECT_EQ(AnswerSize(12), kProgramDumpSize);
    EXPECT_EQ(AnswerSize(PROG_ALL), kBankDumpSize);
    EXPECT_TRUE(DifferingPrograms(kWritten, 12, kDump12.data(), kDump12.size()).empty());
    EXPECT_TRUE(DifferingPrograms(kWritten, PROG_ALL, kBank.data(), kBank.size()).empty());
}

TEST(ReadBackTest, NamesEachProgramWhoseImageDiffers) {
    Bytes bank = kBank;
    // Flips one bit in byte 3 of program 47's packed image, which starts 47 * 147 = 6909 bytes
    // after the header; unpacked, that is bit 4 of image byte 3. The flip for 99 reaches the top
    // bit of its image byte 0. Both are patch data, not fill bits.
    bank[kDumpHeaderSize + 47 * 147 + 3] ^= 0x01;
    bank[kDumpHeaderSize + 99 * 147] ^= 0x40;
    EXPECT_EQ(DifferingPrograms(kWritten, PROG_ALL, bank.data(), bank.size()), (std::vector<int>{47, 99}));
    const Bytes dump = Edited(kDump12, kDumpHeaderSize, kDump12[kDumpHeaderSize] ^ 0x01);
    EXPECT_EQ(DifferingPrograms(kWritten, 12, dump.data(), dump.size()), (std::vector<int>{12}));
    // The record written for 12 is not the one the unit holds.
    PatchBankData other = kWritten;
    // Here the dump stays whole and the record changes, from 99 - 12 = 87 to 3.
    other[12].MixMaster = 3;
    EXPECT_EQ(DifferingPrograms(other, 12, kDump12.data(), kDump12.size()), (std::vector<int>{12}));
}

TEST(ReadBackTest, AMessageThatIsNoAnswerDiffersInEveryProgramAsked) {
    const Bytes short12 = Cut(kDump12, 100);
    EXPECT_EQ(DifferingPrograms(kWritten, 12, short12.data(), short12.size()), (std::vector<int>{12}));
    // Even program 12, whose image this dump does hold, counts as differing, since a program dump
    // does not answer a bank request.
    EXPECT_EQ(DifferingPrograms(kWritten, PROG_ALL, kDump12.data(), kDump12.size()).size(), 100u);
    // 100 is no memory number, so the list is empty although this message is no answer either.
    EXPECT_TRUE(DifferingPrograms(kWritten, PROG_EDIT_BUFFER, kDump12.data(), kDump12.size()).empty());
}

}  // namespace
}  // namespace tw

struct RangesCase {
    std::vector<int> programs;
    const char* text;
};

class ProgramRangesTest : public ::testing::TestWithParam<RangesCase> {};

TEST_P(ProgramRangesTest, RunsOfNeighboursAreOneRange) {
    EXPECT_EQ(tw::ProgramRanges(GetParam().programs), GetParam().text);
}

// Two neighbours already make a range, 0-1; in the last case the missing 6 keeps 5 out of 7-8.
INSTANTIATE_TEST_SUITE_P(Cases, ProgramRangesTest,
                         ::testing::Values(RangesCase{{}, ""}, RangesCase{{42}, "42"}, RangesCase{{0, 1}, "0-1"},
                                           RangesCase{{0, 1, 2, 3, 7, 47}, "0-3, 7, 47"},
                                           RangesCase{{5, 7, 8, 99}, "5, 7-8, 99"}));
