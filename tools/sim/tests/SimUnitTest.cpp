// The simulator's unit side, in-process: what each message the editor sends
// does to the memories, and what goes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "sysex/Messages.h"
#include "tools/sim/BankFile.h"
#include "tools/sim/Patterns.h"
#include "tools/sim/SimUnit.h"

namespace tw::sim {
namespace {

// An image of 128 bytes 0xFF travels as 146 bytes 0x7F and one 0x60.
Message PackedAllOnes() {
    // The image has 1024 bits and 146 bytes of 7 bits carry 1022 of them. The last two fill the
    // top of the 7-bit final byte: 1100000 in binary, 0x60.
    Message data(146, 0x7F);
    data.push_back(0x60);
    return data;
}

// Wraps data in header and F7 without checking its length, so the same helper builds valid dumps
// and ones that are too short. Program 100 addresses the edit buffer and 101 the whole bank.
Message Dump(std::uint8_t model, std::uint8_t program, const Message& data) {
    Message m{0xF0, 0x00, 0x00, 0x0E, model, 0x02, program};
    m.insert(m.end(), data.begin(), data.end());
    m.push_back(0xF7);
    return m;
}


// The unpacked counterpart of PackedAllOnes: what a memory must hold once that data is stored.
Image AllOnes() {
    Image image;
    image.fill(0xFF);
    return image;
}

// Each test gets a fresh unit filled with the built-in patterns, so nothing stored in one test
// reaches another. Receive is called directly and returns the printed line and the replies, so no
// waiting is needed.
class SimUnitTest : public ::testing::Test {
protected:
    SimUnit unit{BuiltInPatterns()};
};

TEST_F(SimUnitTest, ProgramDumpIsStoredInItsMemoryOnly) {
    // The neighbours on both sides would show a dump stored one place off. Memory 100 is the edit
    // buffer, which a dump to a numbered memory must leave alone.
    const Image before4 = unit.Memory(4);
    const Image before6 = unit.Memory(6);
    const Image beforeEdit = unit.Memory(100);
    const Outcome o = unit.Receive(Dump(0x07, 5, PackedAllOnes()));
    EXPECT_EQ(o.line, "RX 155 bytes, program dump 5, stored in memory 5");
    EXPECT_TRUE(o.replies.empty());
    EXPECT_EQ(unit.Memory(5), AllOnes());
    EXPECT_EQ(unit.Memory(4), before4);
    EXPECT_EQ(unit.Memory(6), before6);
    EXPECT_EQ(unit.Memory(100), beforeEdit);
}

TEST_F(SimUnitTest, QuadraverbModelByteIsAcceptedToo) {
    // Model byte 0x02 in place of 0x07, and program 99, the highest memory, so the upper end of
    // the range is tried too.
    unit.Receive(Dump(0x02, 99, PackedAllOnes()));
    EXPECT_EQ(unit.Memory(99), AllOnes());
}

TEST_F(SimUnitTest, DumpToTheEditBufferChangesNoMemory) {
    // The bank covers memories 0 to 99 without the edit buffer, so comparing it before and after
    // shows whether the dump leaked into a memory.
    PatchBankData before = unit.Bank();
    const Outcome o = unit.Receive(Dump(0x07, 100, PackedAllOnes()));
    EXPECT_EQ(o.line, "RX 155 bytes, program dump 100, stored in the edit buffer");
    EXPECT_EQ(unit.Memory(100), AllOnes());
    const PatchBankData after = unit.Bank();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

TEST_F(SimUnitTest, RequestIsAnsweredWithTheStoredProgram) {
    // A known image is stored first so that the whole expected answer can be built with Dump. The
    // match also covers the repacking, down to the zero spare bits in the final 0x60.
    unit.Receive(Dump(0x07, 5, PackedAllOnes()));
    const Outcome o = unit.Receive(DataRequestMessage(5));
    EXPECT_EQ(o.line, "RX 8 bytes, data request 5: F0 00 00 0E 07 03 05 F7");
    ASSERT_EQ(o.replies.size(), 1u);
    EXPECT_EQ(o.replies[0].bytes, Dump(0x07, 5, PackedAllOnes()));
    EXPECT_EQ(o.replies[0].label, "program dump 5");
}

TEST_F(SimUnitTest, EditBufferRequestIsAnsweredWithProgram100) {
    unit.Receive(Dump(0x07, 100, PackedAllOnes()));
    // The answer must carry 100 in its program byte, so that its receiver can tell the edit buffer
    // from a memory.
    const Outcome o = unit.Receive(DataRequestMessage(100));
    ASSERT_EQ(o.replies.size(), 1u);
    EXPECT_EQ(o.replies[0].bytes, Dump(0x07, 100, PackedAllOnes()));
}

TEST_F(SimUnitTest, BankRequestIsAnsweredWithEveryProgramInOrder) {
    // Changes one program first, so the bank is checked against the memories as they are now and
    // not just the start patterns.
    unit.Receive(Dump(0x07, 0, PackedAllOnes()));
    const Outcome o = unit.Receive(DataRequestMessage(101));
    EXPECT_EQ(o.line, "RX 8 bytes, data request 101 (bank): F0 00 00 0E 07 03 65 F7");
    ASSERT_EQ(o.replies.size(), 1u);
    const Message& bank = o.replies[0].bytes;
    ASSERT_EQ(bank.size(), 14708u);
    EXPECT_EQ(Message(bank.begin(), bank.begin() + 7),
              (Message{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x65}));
    EXPECT_EQ(bank.back(), 0xF7);
    // Program i's 147 bytes in the bank are those of its own dump.
    for (int i : {0, 1, 50, 99}) {
        const Message single = unit.ProgramDump(i).bytes;
        // Leaves out the 7 header bytes and the F7 of the single dump, so 147 bytes are compared.
        // For program 50 they start at 7 + 7350 = 7357 in the bank.
        EXPECT_TRUE(std::equal(single.begin() + 7, single.end() - 1, bank.begin() + 7 + 147 * i))
            << "program " << i;
    }
}

TEST_F(SimUnitTest, RequestBeyondTheBankIsIgnored) {
    // 102, 0x66 on the wire, is the first number past the bank request 101.
    const Outcome o = unit.Receive(DataRequestMessage(102));
    EXPECT_EQ(o.line, "RX 8 bytes, data request 102, no such program, ignored: F0 00 00 0E 07 03 66 F7");
    EXPECT_TRUE(o.replies.empty());
}

TEST_F(SimUnitTest, EditCommandsAreRecordedInOrder) {
    // The two messages differ only in the byte after the opcode. That byte and the next are what
    // Edits keeps: 0 0 here and 1 0 below.
    const Outcome prog = unit.Receive({0xF0, 0x00, 0x00, 0x0E, 0x07, 0x01, 0x00, 0x00, 0x05, 0x00, 0x00, 0xF7});
    const Outcome midi = unit.Receive({0xF0, 0x00, 0x00, 0x0E, 0x07, 0x01, 0x01, 0x00, 0x05, 0x00, 0x00, 0xF7});
    EXPECT_EQ(prog.line, "RX 12 bytes, edit command 0 0: F0 00 00 0E 07 01 00 00 05 00 00 F7");
    EXPECT_EQ(midi.line, "RX 12 bytes, edit command 1 0: F0 00 00 0E 07 01 01 00 05 00 00 F7");
    ASSERT_EQ(unit.Edits().size(), 2u);
    EXPECT_EQ(unit.Edits()[0], (std::array<std::uint8_t, 2>{0, 0}));
    EXPECT_EQ(unit.Edits()[1], (std::array<std::uint8_t, 2>{1, 0}));
}

// One message the unit must not act on: what names the test, and line is the complete text
// expected from Receive, compared exactly.
struct Ignored {
    const char* what;
    Message message;
    const char* line;
};

// The fixture already derives from Test, so the parameter comes through WithParamInterface.
// TestWithParam would bring in a second Test base.
class SimUnitIgnores : public SimUnitTest, public ::testing::WithParamInterface<Ignored> {};

TEST_P(SimUnitIgnores, MessageChangesNothing) {
    const PatchBankData before = unit.Bank();
    const Image editBefore = unit.Memory(100);
    const Outcome o = unit.Receive(GetParam().message);
    EXPECT_EQ(o.line, GetParam().line);
    EXPECT_TRUE(o.replies.empty());
    // The unit is new for each case, so an entry here could only come from the message under test,
    // such as the edit command that is too short.
    EXPECT_TRUE(unit.Edits().empty());
    const PatchBankData after = unit.Bank();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(unit.Memory(100), editBefore);
}

Message ShortDump() {
    Message m = Dump(0x07, 3, PackedAllOnes());
    // The last byte is F7, so the one before it goes. The message stays properly ended at 154
    // bytes and is wrong in length only.
    m.erase(m.end() - 2);  // 146 data bytes
    return m;
}

Message ShortBank() {
    // 14699 data bytes, one too few. With header and F7 that makes 14707, and the whole bank must
    // be refused, not just its last program.
    Message data(100 * 147 - 1, 0x7F);
    return Dump(0x07, 101, data);
}

// The cases go up to the edges of the checks. Six bytes end before the program number and aren't
// recognised at all; a seventh makes it a dump for program 3 without data. Lines for dumps leave
// the bytes out, while the others print the message in full.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimUnitIgnores,
    ::testing::Values(
        Ignored{"note", {0x90, 0x40, 0x7F}, "RX 3 bytes, short message: 90 40 7F"},
        Ignored{"other maker", {0xF0, 0x00, 0x00, 0x0F, 0x07, 0x03, 0x01, 0xF7},
                "RX 8 bytes, not a Quadraverb message, ignored: F0 00 00 0F 07 03 01 F7"},
        Ignored{"other model", {0xF0, 0x00, 0x00, 0x0E, 0x05, 0x03, 0x01, 0xF7},
                "RX 8 bytes, not a Quadraverb message, ignored: F0 00 00 0E 05 03 01 F7"},
        Ignored{"header cut", {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02},
                "RX 6 bytes, not a Quadraverb message, ignored: F0 00 00 0E 07 02"},
        Ignored{"bare header", {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x03},
                "RX 7 bytes, program dump 3 too short, ignored"},
        Ignored{"short dump", ShortDump(), "RX 154 bytes, program dump 3 too short, ignored"},
        Ignored{"short bank", ShortBank(), "RX 14707 bytes, bank dump too short, ignored"},
        Ignored{"short edit", {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x01, 0x00, 0x00, 0xF7},
                "RX 9 bytes, edit command too short, ignored: F0 00 00 0E 07 01 00 00 F7"},
        Ignored{"unknown opcode", {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x09, 0x00, 0xF7},
                "RX 8 bytes, opcode 9, ignored: F0 00 00 0E 07 09 00 F7"}),
    [](const ::testing::TestParamInfo<Ignored>& p) {
        std::string name = p.param.what;
        // GoogleTest allows only letters, digits and underscores in test names, so "other maker"
        // becomes other_maker. The names must also differ from one another.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(SimUnitTest, BankDumpReceivedFillsEveryMemory) {
    Message data;
    for (int i = 0; i < 100; ++i) {
        const Message one = PackedAllOnes();
        data.insert(data.end(), one.begin(), one.end());
    }
    const Outcome o = unit.Receive(Dump(0x07, 101, data));
    EXPECT_EQ(o.line, "RX 14708 bytes, bank dump, stored in memories 0 to 99");
    // All hundred are checked, since a slip in the 147-byte step between programs would spoil
    // later memories while the first still looked right.
    for (int n = 0; n < 100; ++n) EXPECT_EQ(unit.Memory(n), AllOnes()) << n;
}

TEST(SimPatterns, EveryConfigurationInTurnWithItsName) {
    const PatchBankData bank = BuiltInPatterns();
    struct Case {
        int program;
        int config;
        const char* name;
    };
    // The configuration is the program number modulo 8: 13 gives 5, and 99 = 12 * 8 + 3 gives 3.
    // The name repeats both numbers.
    for (const Case& c : {Case{0, 0, "Sim 00 Cfg 0"}, Case{7, 7, "Sim 07 Cfg 7"},
                          Case{13, 5, "Sim 13 Cfg 5"}, Case{99, 3, "Sim 99 Cfg 3"}}) {
        EXPECT_EQ(bank[c.program].QuadConfig, c.config) << c.program;
        EXPECT_STREQ(reinterpret_cast<const char*>(bank[c.program].Name), c.name);
    }
    for (int n = 0; n < 100; ++n) {
        // Multitap belongs to the five-band configuration alone.
        EXPECT_TRUE(bank[n].DelayMode < 3 || bank[n].QuadConfig == 3) << n;
        // Compares each pair once. With no two programs alike, a program stored or sent in
        // another's place can't pass unnoticed.
        for (int m = 0; m < n; ++m)
            EXPECT_NE(std::memcmp(&bank[n], &bank[m], sizeof bank[n]), 0) << n << " " << m;
    }
}

TEST(SimBankFile, WrittenBankReadsBackByteForByte) {
    const PatchBankData bank = BuiltInPatterns();
    std::string error;
    ASSERT_TRUE(WriteBankFile("bank.tnw", bank, error)) << error;
    // 208 bytes for each of the 100 programs, against 128 for an image, so the file is not just
    // the images in a row.
    EXPECT_EQ(std::filesystem::file_size("bank.tnw"), 20800u);
    PatchBankData read;
    ASSERT_TRUE(ReadBankFile("bank.tnw", read, error)) << error;
    EXPECT_EQ(std::memcmp(&bank, &read, sizeof bank), 0);
}

TEST(SimBankFile, ShortOrMissingFileIsRefusedAndTheBankKept) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read. It is one byte shorter than a bank.
    std::ofstream("short.tnw", std::ios::binary) << std::string(20799, 'x');
    PatchBankData bank = BuiltInPatterns();
    const PatchBankData before = bank;
    std::string error;
    EXPECT_FALSE(ReadBankFile("short.tnw", bank, error));
    EXPECT_EQ(error, "short.tnw holds 20799 bytes, a bank needs 20800");
    EXPECT_FALSE(ReadBankFile("missing.tnw", bank, error));
    EXPECT_EQ(error, "cannot open missing.tnw");
    // Checked after both failures: a refused read must leave the caller's bank untouched, even
    // when the file exists and holds data.
    EXPECT_EQ(std::memcmp(&bank, &before, sizeof bank), 0);
}

TEST(SimBankFile, UnwritableFileIsReported) {
    std::string error;
    // Opening a file for writing doesn't create its directory, so this fails whatever permissions
    // the test runs with.
    EXPECT_FALSE(WriteBankFile("no-such-dir/bank.tnw", BuiltInPatterns(), error));
    EXPECT_EQ(error, "cannot write no-such-dir/bank.tnw");
}

}  // namespace
}  // namespace tw::sim
