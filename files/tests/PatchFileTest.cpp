// A single patch in a file: the program dump the unit sends, and nothing
// else taken for one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "files/PatchFile.h"
#include "files/tests/FileConditions.h"
#include "patch/PatchImage.h"
#include "sysex/Messages.h"
#include "testing/TempDir.h"

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::testing;

namespace {

// The bank is filled with patterned bytes, so that its entries can serve both as patches to save
// and as targets whose contents a load has to replace.
class PatchFileTest : public ::testing::Test {
protected:
    fs::path file = TestWorkDir() / "patch.syx";
    PatchBankData bank;
    void SetUp() override { FillBank(bank, 7); }
    void TearDown() override { fs::remove(file); }

    // Records are compared through their images because a record has 208 bytes and an image only
    // 128: a load cannot bring back what the image does not carry. The vector starts as zeros, so
    // anything EncodeImage leaves unwritten is equal on both sides.
    static std::vector<std::uint8_t> Image(const PatchRecord& record) {
        std::vector<std::uint8_t> image(kPatchImageSize);
        EncodeImage(record, image.data());
        return image;
    }
};

TEST_F(PatchFileTest, SaveWritesTheUnitsDumpAndLoadTakesItBack) {
    // The number 42 goes into the dump's header and is independent of the entry the record comes
    // from, here 3.
    ASSERT_TRUE(SavePatchFile(bank[3], 42, file.string()).Ok());
    const std::vector<std::uint8_t> saved = ReadBytes(file);
    EXPECT_EQ(saved, ProgramDumpMessage(42, bank[3]));
    // 7 header bytes, 147 packed bytes and the closing 0xF7 make 155. The 128 image bytes are
    // 1,024 bits, which need 147 bytes of 7 bits.
    EXPECT_EQ(saved.size(), 155u);

    // The target starts as another entry, so a load that did nothing would fail the comparison.
    PatchRecord loaded = bank[60];
    ASSERT_TRUE(LoadPatchFile(loaded, file.string()).Ok());
    EXPECT_EQ(Image(loaded), Image(bank[3]));
    ASSERT_TRUE(SavePatchFile(loaded, 42, file.string()).Ok());
    EXPECT_EQ(ReadBytes(file), saved);
}

// Any memory, the edit buffer, and the other model's dumps load alike.
TEST_F(PatchFileTest, DumpsOfEitherModelToAnyMemoryOrTheEditBufferLoad) {
    for (const auto& [model, program] : {std::pair{0x07, 0}, {0x07, 99}, {0x07, 100}, {0x02, 17}}) {
        std::vector<std::uint8_t> dump = ProgramDumpMessage(static_cast<std::uint8_t>(program), bank[5]);
        // The model is byte 4, right after F0 00 00 0E; the program number in byte 6 is already
        // set by ProgramDumpMessage.
        dump[4] = static_cast<std::uint8_t>(model);
        WriteBytes(file, dump);
        PatchRecord loaded = bank[0];
        EXPECT_TRUE(LoadPatchFile(loaded, file.string()).Ok()) << model << " " << program;
        EXPECT_EQ(Image(loaded), Image(bank[5])) << model << " " << program;
    }
}

TEST_F(PatchFileTest, WhatIsNotOneProgramDumpIsRefusedAndChangesNothing) {
    // Number 101 is the one a bank dump carries in its header, so this message has the length of a
    // program dump but not a program's number.
    std::vector<std::uint8_t> request = ProgramDumpMessage(101, bank[5]);
    std::vector<std::uint8_t> eightBit = ProgramDumpMessage(5, bank[5]);
    // Index 20 lies within the packed data, which runs from 7 to 153. SysEx data bytes must have
    // the top bit clear.
    eightBit[20] = 0x80;
    // Several cases have the right length of 155 bytes, so that only a check of the contents can
    // refuse them; the others fail by length.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"text", std::vector<std::uint8_t>(155, 'a')},
        {"bank dump", BankDumpMessage(bank)},
        {"dump with a byte more", [&] {
             auto d = ProgramDumpMessage(5, bank[5]);
             d.push_back(0xF7);
             return d;
         }()},
        {"bank number", request},
        {"8-bit data", eightBit},
    };
    for (const auto& [what, bytes] : cases) {
        WriteBytes(file, bytes);
        PatchRecord record = bank[9];
        const Result r = LoadPatchFile(record, file.string());
        EXPECT_EQ(r.step, "reading patch file ") << what;
        EXPECT_EQ(DescribeFailure(r, "x.syx"), "reading patch file: the file is not one program dump: x.syx") << what;
        // Here the whole record is compared, not just its image: a refused file may not touch the
        // reserved bytes either.
        EXPECT_EQ(std::memcmp(&record, &bank[9], sizeof record), 0) << what;
    }
}

TEST_F(PatchFileTest, AGigabyteFileIsRefusedAfterReadingItsStart) {
    WriteBytes(file, ProgramDumpMessage(5, bank[5]));
    // Growing the file appends zeros and leaves the valid 155-byte dump at its start. The refusal
    // must therefore come from noticing that more bytes follow.
    ASSERT_EQ(truncate(file.c_str(), off_t{1} << 30), 0);
    PatchRecord record = bank[9];
    EXPECT_EQ(LoadPatchFile(record, file.string()).step, "reading patch file ");
    EXPECT_EQ(std::memcmp(&record, &bank[9], sizeof record), 0);
}

TEST_F(PatchFileTest, AMissingFileNamesTheSystemsReasonAndTheFile) {
    PatchRecord record = bank[9];
    const Result r = LoadPatchFile(record, "/nowhere/p.syx");
    EXPECT_EQ(r.code, ENOENT);
    EXPECT_EQ(DescribeFailure(r, "/nowhere/p.syx"), "opening patch file: No such file or directory: /nowhere/p.syx");
}

}  // namespace
