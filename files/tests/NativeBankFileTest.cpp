// The native bank file: the bank byte for byte, saved whole or not at all,
// loaded whole or not at all.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "files/NativeBankFile.h"
#include "files/tests/FileConditions.h"
#include "testing/TempDir.h"

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::testing;

namespace {

// Every test starts from the initial bank. fs::remove accepts a path that does not exist, so tests
// that never save need no cleanup of their own.
class NativeBankFileTest : public ::testing::Test {
protected:
    fs::path file = TestWorkDir() / "bank.tnw";
    PatchBankData bank;
    void SetUp() override { InitPatchBank(bank); }
    void TearDown() override { fs::remove(file); }
};

TEST_F(NativeBankFileTest, SaveAndLoadKeepEveryByteIncludingTheUnusedOnes) {
    PatchBankData filled;
    FillBank(filled, 1);
    ASSERT_TRUE(SaveBankFile(filled, file.string()).Ok());
    // Record n at 208 x n, as it lies in memory: record 99's last byte last.
    const std::vector<std::uint8_t> saved = ReadBytes(file);
    ASSERT_EQ(saved.size(), 20800u);
    // Record 99 starts at 20,592, and 20,592 + 207 = 20,799 is the last offset of the file. These
    // two spot checks tie fields to fixed offsets, which the comparison of whole byte arrays below
    // could not do by itself.
    EXPECT_EQ(saved[208 * 99 + 207], filled[99].LeslieParams[3]);
    EXPECT_EQ(saved[208 * 7 + 35], filled[7].Reserved35);
    EXPECT_EQ(saved, BankBytes(filled));

    const Result r = LoadBankFile(bank, file.string());
    EXPECT_TRUE(r.Ok()) << r.step;
    EXPECT_EQ(BankBytes(bank), BankBytes(filled));
}

TEST_F(NativeBankFileTest, TheInitialBankIsSavedWhole) {
    ASSERT_TRUE(SaveBankFile(bank, file.string()).Ok());
    const std::vector<std::uint8_t> saved = ReadBytes(file);
    ASSERT_EQ(saved.size(), 20800u);
    // "Patch-07" and its terminator, then zeros up to the next record.
    const std::vector<std::uint8_t> record7(saved.begin() + 208 * 7, saved.begin() + 208 * 8);
    std::vector<std::uint8_t> expected(208, 0);
    // Only the eight letters are copied; the terminator and the rest of the record come from the
    // zero fill of expected.
    for (int i = 0; i < 8; ++i) expected[i] = static_cast<std::uint8_t>("Patch-07"[i]);
    EXPECT_EQ(record7, expected);
}

// One file that must be refused; reason is the exact text expected between the step and the path.
struct WrongSizeCase {
    std::size_t size;
    std::uint8_t first;  // the file's first byte, the rest 0xEE
    const char* reason;
};

class WrongSizeTest : public NativeBankFileTest, public ::testing::WithParamInterface<WrongSizeCase> {};

// A bank file has exactly the bank's bytes: a file of any other size is
// refused with its size, and the bank is left as it was.
TEST_P(WrongSizeTest, IsRefusedWithItsSizeAndTheBankUnchanged) {
    const WrongSizeCase& c = GetParam();
    std::vector<std::uint8_t> bytes(c.size, 0xEE);
    // An empty vector has no first byte to set, hence the test for the zero-size case.
    if (c.size > 0) bytes[0] = c.first;
    WriteBytes(file, bytes);
    PatchBankData before;
    FillBank(before, 2);
    // The bank holds patterned bytes rather than the initial ones, so a load that reset it before
    // refusing the file would show too.
    bank = before;
    const Result r = LoadBankFile(bank, file.string());
    EXPECT_EQ(r.step, "reading bank file ");
    // Code 0 together with opened set marks a refusal because of the contents: the file was opened
    // and no system call is blamed.
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.opened);
    // The step ends in a space, yet the message has the colon directly after "file":
    // DescribeFailure is expected to drop that space.
    EXPECT_EQ(DescribeFailure(r, "/b/x.syx"), std::string("reading bank file: ") + c.reason + ": /b/x.syx");
    EXPECT_EQ(BankBytes(bank), BankBytes(before));
}

// The sizes enclose 20,800 by one byte on either side. The hint about a SysEx dump hangs on the
// first byte, not on the size: 7 bytes starting with 0xF0 get it, 208 bytes of 0xEE do not.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WrongSizeTest,
    ::testing::Values(WrongSizeCase{0, 0, "not a bank file: 0 bytes, a bank file has 20,800"},
                      WrongSizeCase{208, 0xEE, "not a bank file: 208 bytes, a bank file has 20,800"},
                      WrongSizeCase{20799, 0x00, "not a bank file: 20,799 bytes, a bank file has 20,800"},
                      WrongSizeCase{20801, 0x00, "not a bank file: 20,801 bytes, a bank file has 20,800"},
                      WrongSizeCase{1000000, 0x41, "not a bank file: 1,000,000 bytes, a bank file has 20,800"},
                      WrongSizeCase{29416, 0xF0,
                                    "not a bank file: 29,416 bytes, a bank file has 20,800; it looks like a SysEx "
                                    "dump: use Sysex Bank Load"},
                      WrongSizeCase{7, 0xF0,
                                    "not a bank file: 7 bytes, a bank file has 20,800; it looks like a SysEx dump: "
                                    "use Sysex Bank Load"}));

TEST_F(NativeBankFileTest, AReadErrorIsCode16) {
    // A regular file that opens but cannot be read: the process's memory,
    // whose first page is never mapped.
    PatchBankData before;
    FillBank(before, 3);
    bank = before;
    const Result r = LoadBankFile(bank, "/proc/self/mem");
    EXPECT_EQ(r.step, "reading bank file ");
    // A read failure keeps two numbers apart: 16 in code and the system's EIO in errorNumber. For
    // a file that cannot be opened, code itself is the errno value, as the tests below check.
    EXPECT_EQ(r.code, 16);
    EXPECT_EQ(r.errorNumber, EIO);
    EXPECT_EQ(BankBytes(bank), BankBytes(before));
}

TEST_F(NativeBankFileTest, AFolderIsReportedAsAnOpenFailure) {
    const fs::path folder = TestWorkDir() / "folder.tnw";
    fs::create_directory(folder);
    const Result r = LoadBankFile(bank, folder.string());
    // On Linux a folder can be opened for reading and only the read fails with EISDIR. The loader
    // must still name opening as the failed step and leave opened false.
    EXPECT_EQ(r.step, "opening bank file");
    EXPECT_EQ(r.code, EISDIR);
    EXPECT_FALSE(r.opened);
    fs::remove(folder);
}

TEST_F(NativeBankFileTest, AMissingFileIsReportedWithItsErrorNumber) {
    const Result r = LoadBankFile(bank, (TestWorkDir() / "missing.tnw").string());
    EXPECT_EQ(r.step, "opening bank file");
    EXPECT_EQ(r.code, ENOENT);
    EXPECT_FALSE(r.opened);
}

TEST_F(NativeBankFileTest, SavingToAFolderWithoutWriteAccessReportsOpening) {
    const fs::path folder = TestWorkDir() / "locked";
    fs::create_directory(folder);
    // The ordinary user must be able to pass through the work directory. Otherwise the save would
    // fail there, also with EACCES, and the test would pass without ever trying the locked folder.
    fs::permissions(TestWorkDir(), fs::perms(0755));
    fs::permissions(folder, fs::perms(0555));
    Result r;
    {
        // The block ends the switch of user before the permissions are restored, and r is declared
        // outside it so that the result outlives the switch.
        AsOrdinaryUser user;
        r = SaveBankFile(bank, (folder / "bank.tnw").string());
    }
    fs::permissions(folder, fs::perms(0755));
    EXPECT_EQ(r.step, "opening bank file");
    EXPECT_EQ(r.code, EACCES);
    // An empty folder shows that no partly made file stayed behind.
    EXPECT_TRUE(fs::is_empty(folder));
    fs::remove(folder);
}

TEST_F(NativeBankFileTest, ASaveOnAFullDiskLeavesTheOldFile) {
    PatchBankData old;
    FillBank(old, 3);
    ASSERT_TRUE(SaveBankFile(old, file.string()).Ok());
    Result r;
    {
        // The limit lies below the 20,800 bytes of a bank, so the new file can never be completed.
        // It is set only after the old bank has been saved whole and is lifted before the result
        // is checked.
        DiskFullAt full(10000);
        r = SaveBankFile(bank, file.string());
    }
    EXPECT_EQ(r.step, "writing bank file ");
    EXPECT_EQ(r.code, 16);
    // The old bank is patterned and the new one is the initial bank, so even a partial overwrite
    // would change this comparison.
    EXPECT_EQ(ReadBytes(file), BankBytes(old));
}

}  // namespace
