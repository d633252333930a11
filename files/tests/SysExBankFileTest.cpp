// The raw SysEx bank file: the file's message takes the road of received
// SysEx into the bank; the bank dump written is the one the unit sends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "files/SysExBankFile.h"
#include "files/tests/BankImages.h"
#include "files/tests/FileConditions.h"
#include "testing/Capture.h"
#include "testing/TempDir.h"

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::testing;

namespace {

// The last two bytes are the code 2 and the number 101 (0x65), which the log shows as "Sysex Code:
// 2   Prog: 101".
const std::vector<std::uint8_t> kBankHeader = {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x65};

// stored starts with its default value, which is also what the tests expect when a message is not
// decoded.
class SysExBankFileTest : public ::testing::Test {
protected:
    fs::path file = TestWorkDir() / "bank.ssx";
    PatchBankData bank;
    CapturingLog log;
    StoredDump stored;
    void SetUp() override { InitPatchBank(bank); }
    void TearDown() override { fs::remove(file); }

    // The starting record is passed in because an image does not cover a whole record: bytes that
    // decoding leaves alone must keep their earlier values.
    static PatchRecord Decoded(const PatchRecord& initial, int n) {
        PatchRecord r = initial;
        DecodeImage(TestImage(n).data(), r);
        return r;
    }
};

TEST_F(SysExBankFileTest, ABankDumpFillsAllHundredEntriesAndShowsPatch0) {
    const std::vector<std::uint8_t> dump = BankDump();
    // 7 header bytes, 100 x 147 packed bytes and the closing 0xF7 make 14,708.
    ASSERT_EQ(dump.size(), 14708u);
    WriteBytes(file, dump);
    log.lines.clear();  // packing the test's images logs too
    // The copy has to be taken before the load, for it is the base onto which the expected records
    // are decoded.
    PatchBankData initial = bank;
    const Result r = LoadSysExFile(bank, file.string(), stored);
    EXPECT_TRUE(r.Ok()) << r.step;
    for (int n = 0; n < 100; ++n) {
        const PatchRecord expected = Decoded(initial[n], n);
        EXPECT_EQ(std::memcmp(&bank[n], &expected, sizeof expected), 0) << n;
    }
    EXPECT_EQ(NameOf(bank[42]), "Image-42");
    // The size is asserted first because the next lines index the log. Only its beginning is fixed
    // here; further lines are allowed.
    ASSERT_GE(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "Loaded SYSEX");
    EXPECT_EQ(log.lines[1], "Sysex Process");
    EXPECT_EQ(log.lines[2], "Sysex Code: 2   Prog: 101");
    // A bank dump has no single program to name, so the number is -1.
    EXPECT_EQ(stored, (StoredDump{StoredDump::Kind::Bank, -1}));
}

TEST_F(SysExBankFileTest, ASingleProgramReplacesOnlyItsEntryAndShowsIt) {
    // The seventh byte is the program number and picks the entry directly, counted from 0: 37 goes
    // to bank[37].
    std::vector<std::uint8_t> dump = {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 37};
    const std::vector<std::uint8_t> packed = Packed(TestImage(37));
    dump.insert(dump.end(), packed.begin(), packed.end());
    dump.push_back(0xF7);
    WriteBytes(file, dump);
    PatchBankData initial = bank;
    EXPECT_TRUE(LoadSysExFile(bank, file.string(), stored).Ok());
    for (int n = 0; n < 100; ++n) {
        // The 99 other entries are compared as well, so that a write to a wrong or additional
        // entry is found.
        const PatchRecord expected = n == 37 ? Decoded(initial[n], n) : initial[n];
        EXPECT_EQ(std::memcmp(&bank[n], &expected, sizeof expected), 0) << n;
    }
    EXPECT_EQ(NameOf(bank[37]), "Image-37");
    EXPECT_EQ(stored, (StoredDump{StoredDump::Kind::Program, 37}));
}

// Bytes that are read without error but hold nothing to decode; log is the complete list of lines
// expected, not just its start.
struct UndecodedCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> log;
};

class UndecodedSysExTest : public SysExBankFileTest, public ::testing::WithParamInterface<UndecodedCase> {};

TEST_P(UndecodedSysExTest, IsLoggedAfterLoadedAndChangesNothing) {
    WriteBytes(file, GetParam().bytes);
    log.lines.clear();
    PatchBankData before;
    FillBank(before, 6);
    bank = before;
    // The load still reports Ok, because its result covers only access to the file. A caller has
    // to look at stored to learn that the bank did not change.
    EXPECT_TRUE(LoadSysExFile(bank, file.string(), stored).Ok());
    EXPECT_EQ(log.lines, GetParam().log);
    EXPECT_EQ(BankBytes(bank), BankBytes(before));
    EXPECT_EQ(stored, StoredDump{});
}

// The two byte counts in the log measure different things. For the cut bank, 3 counts what follows
// the 7-byte header, 0xF7 included, and 10 the whole message; for the bare program header they are
// 0 and 7. That header is long enough to pass the first length check and be recognised before it
// is dropped.
INSTANTIATE_TEST_SUITE_P(
    Files, UndecodedSysExTest,
    ::testing::Values(
        UndecodedCase{"Empty", {}, {"Loaded SYSEX", "Sysex Process", "RX: Sysex message too short, dropped, bytes: 0"}},
        UndecodedCase{"NoStartByte",
                      {0x00, 0x00, 0x0E, 0x07, 0x02, 0x65, 0x01, 0x02},
                      {"Loaded SYSEX", "Sysex Process", "No Sysex start\n"}},
        UndecodedCase{"ProgramHeaderOnly",
                      {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x05},
                      {"Loaded SYSEX", "Sysex Process", "Sysex Code: 2   Prog: 5", "RX: Sysex quad patch, bytes: 0",
                       "RX: Sysex quad patch too short, dropped, bytes: 7"}},
        UndecodedCase{"BankCutShort",
                      {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x65, 0x01, 0x02, 0xF7},
                      {"Loaded SYSEX", "Sysex Process", "Sysex Code: 2   Prog: 101", "RX: Sysex bank, bytes: 3",
                       "RX: Sysex bank too short, dropped, bytes: 10"}}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(SysExBankFileTest, AFileOfHundredsOfMegabytesReadsOnlyTheDump) {
    WriteBytes(file, BankDump());
    // BankDump packs the test's images again, and that logs lines of its own.
    log.lines.clear();
    // The file now holds a complete dump followed by zeros. Loading stops at the size of a bank
    // dump, so the zeros never reach the decoder; unlike a patch file, a longer SysEx file is
    // accepted.
    ASSERT_EQ(truncate(file.c_str(), 600L * 1024 * 1024), 0);  // sparse: costs no disk
    EXPECT_TRUE(LoadSysExFile(bank, file.string(), stored).Ok());
    EXPECT_EQ(NameOf(bank[99]), "Image-99");
    EXPECT_EQ(stored, (StoredDump{StoredDump::Kind::Bank, -1}));
}

TEST_F(SysExBankFileTest, AMissingFileIsReportedWithItsErrorNumber) {
    log.lines.clear();
    const Result r = LoadSysExFile(bank, (TestWorkDir() / "missing.ssx").string(), stored);
    EXPECT_EQ(r.step, "opening SysEx file");
    EXPECT_EQ(r.code, ENOENT);
    EXPECT_FALSE(r.opened);
    // "Loaded SYSEX" is logged only after a successful read, so a failed open leaves the log
    // empty.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SysExBankFileTest, TheSavedBankIsOneDumpOfThePackedImages) {
    PatchBankData filled;
    FillBank(filled, 7);
    ASSERT_TRUE(SaveSysExFile(filled, file.string()).Ok());
    std::vector<std::uint8_t> expected = kBankHeader;
    for (int n = 0; n < 100; ++n) {
        // Each image starts from zeros, so that whatever EncodeImage leaves unwritten is packed as
        // zero, as the saved dump must have it.
        std::vector<std::uint8_t> image(kPatchImageSize, 0);
        EncodeImage(filled[n], image.data());
        const std::vector<std::uint8_t> packed = Packed(image);
        expected.insert(expected.end(), packed.begin(), packed.end());
    }
    expected.push_back(0xF7);
    // One comparison of the whole file covers the header, the order of the programs, the packing
    // and the end byte, and shows that nothing follows it.
    EXPECT_EQ(ReadBytes(file), expected);
}

}  // namespace
