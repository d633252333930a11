// Received messages: which are taken, what each logs, what reaches the bank
// and the display, and that a short message never overwrites a patch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/HexDump.h"
#include "patch/PatchImage.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysExPacking.h"
#include "testing/Capture.h"
#include "testing/TempDir.h"

namespace tw {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// A record that differs from the initial one in fields every layout carries.
PatchRecord Distinct(int n) {
    // Program 5 becomes "Sent 05" with QuadConfig 5, PreOutLevel 5 and MixMaster 94. PreOutLevel
    // and MixMaster differ for each n from 0 to 99, so a record stored in the wrong slot shows up.
    PatchRecord r{};
    std::snprintf(reinterpret_cast<char*>(r.Name), sizeof r.Name, "Sent %02d", n);
    r.QuadConfig = static_cast<std::uint8_t>(n % 8);
    r.PreOutLevel = static_cast<std::uint8_t>(n);
    r.MixMaster = static_cast<std::uint8_t>(99 - n);
    return r;
}

// The image buffer starts as zeros, so bytes that EncodeImage might not write have a fixed value.
// Packing turns its 128 bytes into 147 and also writes a log line, which matters to tests that
// check the whole log.
Bytes Packed(const PatchRecord& r) {
    std::uint8_t image[kPatchImageSize] = {};
    EncodeImage(r, image);
    Bytes packed(kPackedImageSize);
    EncodeToSysEx(image, kPatchImageSize, packed.data(), packed.size());
    return packed;
}

// The bytes are spelled out instead of taken from SysEx.h, so a changed constant there cannot
// change the messages along with the code under test.
Bytes Header(std::uint8_t model, std::uint8_t opcode, std::uint8_t program) {
    return {0xF0, 0x00, 0x00, 0x0E, model, opcode, program};
}

// 7 header bytes, 147 data bytes and the closing byte make 155. The 148 in the expected log lines
// is what follows the header, closing byte included.
Bytes ProgramDump(int program, std::uint8_t model = 0x07) {
    Bytes m = Header(model, 0x02, static_cast<std::uint8_t>(program));
    const Bytes data = Packed(Distinct(program));
    m.insert(m.end(), data.begin(), data.end());
    m.push_back(0xF7);
    return m;
}

// 7 header bytes, 100 * 147 data bytes and the closing byte make 14708, which is logged as 14701
// bytes after the header.
Bytes BankDump(std::uint8_t program = 101) {
    Bytes m = Header(0x07, 0x02, program);
    for (int n = 0; n < kBankSize; ++n) {
        const Bytes data = Packed(Distinct(n));
        m.insert(m.end(), data.begin(), data.end());
    }
    m.push_back(0xF7);
    return m;
}

// The record a dump of Distinct(n) decodes to in a fresh bank.
PatchRecord Received(int n) {
    // The record goes through the image and back instead of being compared with Distinct(n)
    // directly, because a field the image does not carry keeps the zero of the fresh bank. The
    // bank under test starts from the same zeros.
    PatchBankData fresh;
    std::memset(&fresh, 0, sizeof fresh);
    std::uint8_t image[kPatchImageSize] = {};
    EncodeImage(Distinct(n), image);
    DecodeImage(image, fresh[n]);
    return fresh[n];
}

// Compares raw bytes, padding included, which is why both banks are cleared with memset before
// anything is decoded into them.
bool Same(const PatchRecord& a, const PatchRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class ProcessSysExTest : public ::testing::Test {
protected:
    testing::CapturingLog log;
    PatchBankData bank;
    std::vector<StoredDump> stored;  // what each message stored

    // Tests also call this themselves to start again with a zeroed bank. It leaves log and stored
    // alone, so those are cleared separately where it matters.
    void SetUp() override { std::memset(&bank, 0, sizeof bank); }
    void Process(const Bytes& m) { stored.push_back(ProcessSysEx(bank, m.data(), m.size())); }
    // This is also true when stored is empty, so it means something only after a message has been
    // processed.
    bool NothingStored() const {
        return std::all_of(stored.begin(), stored.end(), [](const StoredDump& s) { return s == StoredDump{}; });
    }
    bool BankUntouched() {
        PatchBankData zero;
        std::memset(&zero, 0, sizeof zero);
        return std::memcmp(&bank, &zero, sizeof bank) == 0;
    }
};

TEST_F(ProcessSysExTest, ProgramDumpOfEitherModelReplacesItsSlotAndShowsIt) {
    for (std::uint8_t model : {std::uint8_t{0x07}, std::uint8_t{0x02}}) {
        SetUp();
        const Bytes dump = ProgramDump(5, model);
        // Cleared after the dump is built, because packing logs a line of its own that would
        // otherwise come before the expected three.
        log.lines.clear();
        stored.clear();
        Process(dump);
        EXPECT_EQ(log.lines, (Lines{"Sysex Process", "Sysex Code: 2   Prog: 5",
                                    "RX: Sysex quad patch, bytes: 148"}));
        EXPECT_TRUE(Same(bank[5], Received(5)));
        EXPECT_EQ(bank[5].PreOutLevel, 5);
        EXPECT_EQ(stored, (std::vector<StoredDump>{{StoredDump::Kind::Program, 5}}));
    }
}

TEST_F(ProcessSysExTest, BankDumpReplacesAllHundredSlotsAndShowsPatchZero) {
    // Program number 255 is taken as a bank dump just like 101.
    for (std::uint8_t program : {std::uint8_t{101}, std::uint8_t{255}}) {
        SetUp();
        const Bytes dump = BankDump(program);
        stored.clear();
        Process(dump);
        EXPECT_EQ(log.lines.back(), "RX: Sysex bank, bytes: 14701");
        for (int n = 0; n < kBankSize; ++n) EXPECT_TRUE(Same(bank[n], Received(n))) << n;
        EXPECT_EQ(stored, (std::vector<StoredDump>{{StoredDump::Kind::Bank, -1}}));
    }
}

TEST_F(ProcessSysExTest, EditBufferDumpIsOnlyLogged) {
    // The dump has its full length, so the number 100 alone keeps it out of the bank.
    Process(ProgramDump(100));
    EXPECT_EQ(log.lines.back(), "Data Dump Program: 100   Bytes: 148");
    EXPECT_TRUE(BankUntouched());
    EXPECT_TRUE(NothingStored());
}

TEST_F(ProcessSysExTest, RejectedMessagesLogWhyAndChangeNothing) {
    // The cases follow the order of the checks: start byte, maker, model, opcode, then length. For
    // the last two the first byte count is what follows the header, 0, while the "dropped" line
    // gives the whole message, 7.
    struct Case {
        Bytes message;
        Lines lines;
    } cases[] = {
        {{0xF1, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x05, 0xF7}, {"Sysex Process", "No Sysex start\n"}},
        {{0xF0, 0x00, 0x00, 0x0F, 0x07, 0x02, 0x05, 0xF7}, {"Sysex Process", "Not for Alesis\n"}},
        {{0xF0, 0x00, 0x00, 0x0E, 0x03, 0x02, 0x05, 0xF7},
         {"Sysex Process", "Not for Alesis Quad/QuadGT\n"}},
        {{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x01, 0x05, 0xF7}, {"Sysex Process", "Sysex Code: 1   Prog: 5"}},
        {{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x03, 0x65, 0xF7}, {"Sysex Process", "Sysex Code: 3   Prog: 101"}},
        {{}, {"Sysex Process", "RX: Sysex message too short, dropped, bytes: 0"}},
        {{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02},
         {"Sysex Process", "RX: Sysex message too short, dropped, bytes: 6"}},
        {{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x2F},
         {"Sysex Process", "Sysex Code: 2   Prog: 47", "RX: Sysex quad patch, bytes: 0",
          "RX: Sysex quad patch too short, dropped, bytes: 7"}},
        {{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x65},
         {"Sysex Process", "Sysex Code: 2   Prog: 101", "RX: Sysex bank, bytes: 0",
          "RX: Sysex bank too short, dropped, bytes: 7"}},
    };
    const std::uint8_t nothing = 0;  // a message of no bytes, not an absent one
    for (const Case& c : cases) {
        log.lines.clear();
        // data() of an empty vector may be null, and a null message is a different case that logs
        // nothing at all.
        stored.push_back(ProcessSysEx(bank, c.message.empty() ? &nothing : c.message.data(), c.message.size()));
        EXPECT_EQ(log.lines, c.lines);
        EXPECT_TRUE(BankUntouched());
    }
    EXPECT_TRUE(NothingStored());
}

TEST_F(ProcessSysExTest, TruncatedDumpsAreDroppedWhole) {
    Bytes program = ProgramDump(5);
    program.pop_back();  // 146 data bytes before the last byte
    Process(program);
    // All 147 data bytes are still present, but the last byte of a program dump is never counted
    // as data, so 154 bytes hold one too few.
    EXPECT_EQ(log.lines.back(), "RX: Sysex quad patch too short, dropped, bytes: 154");

    Bytes dump = BankDump();
    // Removing the closing byte and one data byte leaves 14699 of the 14700 data bytes.
    dump.erase(dump.end() - 2, dump.end());  // the last program lacks a data byte
    Process(dump);
    EXPECT_EQ(log.lines.back(), "RX: Sysex bank too short, dropped, bytes: 14706");
    EXPECT_TRUE(BankUntouched());
    EXPECT_TRUE(NothingStored());
}

TEST_F(ProcessSysExTest, LastByteIsLeftOutAndTrailingMessagesIgnored) {
    Bytes noEox = ProgramDump(5);
    // The closing byte's place is needed but not its value: with 0x00 instead of 0xF7 the patch is
    // stored all the same.
    noEox.back() = 0x00;
    Process(noEox);
    EXPECT_TRUE(Same(bank[5], Received(5)));

    // Several program dumps in one buffer: the first one decides.
    SetUp();
    Bytes several = ProgramDump(3);
    const Bytes second = ProgramDump(4);
    several.insert(several.end(), second.begin(), second.end());
    Process(several);
    EXPECT_TRUE(Same(bank[3], Received(3)));
    // The second dump would have set this level to 4.
    EXPECT_EQ(bank[4].PreOutLevel, 0);
}

TEST_F(ProcessSysExTest, BankWithoutItsClosingByteIsTaken) {
    Bytes m = BankDump();
    // The 14707 bytes left still hold all 14700 data bytes, which is enough for a bank, whereas a
    // program dump lacking its closing byte is dropped.
    m.pop_back();
    Process(m);
    EXPECT_TRUE(Same(bank[99], Received(99)));
}

// Each program stored leaves its packed and unpacked bytes in the hex dumps;
// a bank leaves its last program's.
TEST_F(ProcessSysExTest, StoredProgramsLeaveTheirBytesInTheHexDumps) {
    const std::filesystem::path folder = std::filesystem::current_path() / "dumps";
    SetHexDumpFolder(folder);
    for (const Bytes& dump : {ProgramDump(5), BankDump()}) {
        Process(dump);
        // Start of the last packed image, counted back from the closing byte: 155 - 1 - 147 = 7
        // for the program dump, and 14708 - 1 - 147 = 14560 for the bank, which is 7 + 99 * 147.
        const std::size_t last = dump.size() - 1 - kPackedImageSize;
        EXPECT_EQ(testing::ReadText(folder / "patch_in_sysex.txt"), testing::HexText(dump.data() + last, kPackedImageSize));
        std::uint8_t image[kPatchImageSize] = {};
        EncodeImage(Distinct(dump.size() == kProgramDumpSize ? 5 : 99), image);
        EXPECT_EQ(testing::ReadText(folder / "patch_inquadgt.txt"), testing::HexText(image, kPatchImageSize));
    }
    // The folder setting outlives this test, so it is replaced to keep later tests from writing
    // their dumps here.
    SetHexDumpFolder({});
}

TEST_F(ProcessSysExTest, AbsentMessageDoesNothing) {
    // 155 is the length of a complete program dump, so the null pointer alone is the reason
    // nothing happens; not even the "Sysex Process" line is logged.
    EXPECT_EQ(ProcessSysEx(bank, nullptr, 155), StoredDump{});
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace tw
