// The unit's bank file: 100 images decoded into the bank from a file of
// exactly 12,800 bytes; a file of any other size is refused with its size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "common/HexDump.h"
#include "files/QuadGtBankFile.h"
#include "files/tests/BankImages.h"
#include "files/tests/FileConditions.h"
#include "testing/Capture.h"
#include "testing/TempDir.h"

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::testing;

namespace {

// Loading leaves traces outside the bank: a log line, which log captures, and a hex dump file.
// SetUp and TearDown redirect the dump and clear it away, so that each test sees only what its own
// load produced.
class QuadGtBankFileTest : public ::testing::Test {
protected:
    fs::path file = TestWorkDir() / "bank.bnk";
    PatchBankData bank;
    CapturingLog log;
    // The dumps in the working directory, where the checks read them.
    void SetUp() override {
        InitPatchBank(bank);
        SetHexDumpFolder(fs::current_path());
    }
    void TearDown() override {
        SetHexDumpFolder({});
        fs::remove(file);
        // The refusal tests take the absence of this file as proof that nothing was decoded, so a
        // dump left by an earlier test would make them fail.
        fs::remove("patch_inquadgt.txt");
    }

    // Entry n as decoding image n into an initial record gives it.
    static PatchRecord Decoded(int n) {
        PatchBankData initial;
        InitPatchBank(initial);
        // The image is decoded over an initial record because its 128 bytes cannot set all 208 of
        // the record, and the comparison below covers every byte, including those decoding leaves
        // alone.
        DecodeImage(TestImage(n).data(), initial[n]);
        return initial[n];
    }
    void ExpectTestImagesLoaded() {
        EXPECT_EQ(NameOf(bank[0]), "Image-00");
        EXPECT_EQ(NameOf(bank[99]), "Image-99");
        for (int n = 0; n < 100; ++n) {
            const PatchRecord expected = Decoded(n);
            EXPECT_EQ(std::memcmp(&bank[n], &expected, sizeof expected), 0) << n;
        }
    }
};

TEST_F(QuadGtBankFileTest, FillsAllHundredEntriesAndDumpsTheLastImage) {
    WriteBytes(file, TestImages());
    const Result r = LoadQuadGtFile(bank, file.string());
    EXPECT_TRUE(r.Ok()) << r.step;
    ExpectTestImagesLoaded();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Loaded QuadGT"});
    // Each decode rewrites the dump, so it ends with program 99's image.
    const std::vector<std::uint8_t> last = TestImage(99);
    std::string hex;
    // Two hex digits, a space and the terminator fill the four bytes. The precision in the format
    // keeps leading zeros, so 0x0A becomes "0A ".
    char pair[4];
    for (std::uint8_t b : last) {
        std::snprintf(pair, sizeof pair, "%2.2X ", b);
        hex += pair;
    }
    EXPECT_EQ(ReadText("patch_inquadgt.txt"), hex);
}

// bytes is the size of the file on disk, which may be far larger than what the test holds in
// memory.
struct WrongSize {
    std::uintmax_t bytes;
    const char* sizeText;  // as the refusal gives it
};

class WrongSizeQuadGtFileTest : public QuadGtBankFileTest, public ::testing::WithParamInterface<WrongSize> {};

TEST_P(WrongSizeQuadGtFileTest, IsRefusedWithItsSizeAndDecodesNothing) {
    std::vector<std::uint8_t> images = TestImages();
    // At most 12,801 bytes are built in memory. For 12,799 the last image loses a byte, for 12,801
    // one byte of 0x42 is added, and for 600 MB the same 12,801 bytes are written first and the
    // file is then stretched.
    images.resize(std::min<std::uintmax_t>(GetParam().bytes, images.size() + 1), 0x42);
    WriteBytes(file, images);
    // images.size() is by now the number of bytes written, so the condition holds only for the 600
    // MB case.
    if (GetParam().bytes > images.size()) {  // sparse: costs no disk
        ASSERT_EQ(truncate(file.c_str(), static_cast<off_t>(GetParam().bytes)), 0);
    }
    PatchBankData before;
    FillBank(before, 4);
    bank = before;
    const Result r = LoadQuadGtFile(bank, file.string());
    EXPECT_EQ(r.step, "reading QuadGT file ");
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(DescribeFailure(r, "x.bnk"), std::string("reading QuadGT file: not a QuadGT bank file: ") +
                                              GetParam().sizeText + ", a QuadGT bank file has 12,800 bytes: x.bnk");
    EXPECT_EQ(BankBytes(bank), BankBytes(before));
    // "Loaded QuadGT" may appear only once the size has been accepted.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(fs::exists("patch_inquadgt.txt"));
}

// 128 bytes are one complete image and still no bank. The last size, 600 x 1,048,576, also checks
// the grouping of digits in the message.
INSTANTIATE_TEST_SUITE_P(Sizes, WrongSizeQuadGtFileTest,
                         ::testing::Values(WrongSize{0, "0 bytes"}, WrongSize{128, "128 bytes"},
                                           WrongSize{12799, "12,799 bytes"}, WrongSize{12801, "12,801 bytes"},
                                           WrongSize{600ull * 1024 * 1024, "629,145,600 bytes"}));

TEST_F(QuadGtBankFileTest, AMissingFileIsReportedWithItsErrorNumber) {
    const Result r = LoadQuadGtFile(bank, (TestWorkDir() / "missing.bnk").string());
    EXPECT_EQ(r.step, "opening QuadGT file");
    EXPECT_EQ(r.code, ENOENT);
    EXPECT_FALSE(r.opened);
}

TEST_F(QuadGtBankFileTest, SavedImagesAreEncodedIntoZeroFilledBuffers) {
    PatchBankData filled;
    FillBank(filled, 5);
    ASSERT_TRUE(SaveQuadGtFile(filled, file.string()).Ok());
    std::vector<std::uint8_t> expected;
    for (int n = 0; n < 100; ++n) {
        // The buffer is declared inside the loop so that each image starts from zeros. With one
        // buffer for all, whatever EncodeImage does not write would keep the previous image's
        // bytes.
        std::uint8_t image[kPatchImageSize] = {};
        EncodeImage(filled[n], image);
        expected.insert(expected.end(), image, image + sizeof image);
    }
    EXPECT_EQ(ReadBytes(file), expected);
    // The initial bank's patch 3 carries its name in bytes 106 to 119.
    ASSERT_TRUE(SaveQuadGtFile(bank, file.string()).Ok());
    const std::vector<std::uint8_t> saved = ReadBytes(file);
    // Image 3 starts at 384, so the name begins at 490; the range ends at byte 114 of the image
    // because "Patch-03" has eight characters.
    EXPECT_EQ(std::string(saved.begin() + 128 * 3 + 106, saved.begin() + 128 * 3 + 114), "Patch-03");
}

}  // namespace
