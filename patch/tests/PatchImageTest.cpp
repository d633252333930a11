// The codec's edge cases: one byte or field at a time, against values worked
// out by hand from the unit's program layout.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/HexDump.h"
#include "sysex/SysExPacking.h"
#include "patch/PatchBank.h"
#include "patch/PatchImage.h"
#include "testing/TempDir.h"

namespace tw {
namespace {

using Image = std::array<std::uint8_t, kPatchImageSize>;
// The initial name "Patch-07" that one test expects comes from this number, so changing it means
// changing that test too.
constexpr std::uint8_t kProgram = 7;
// A byte the encoder does not write still holds this value afterwards, which is how the "leaves
// byte" cases tell an untouched byte from a written zero.
constexpr std::uint8_t kFill = 0xA5;  // caller's contents of the image buffer

// Every test gets its own fixture object, so each starts from a freshly initialised bank. Encode
// and Decode both work on slot kProgram, the record Rec() hands out, so a test sets fields through
// Rec(), encodes, changes the image or the record, decodes and looks at Rec() again.
class PatchImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitPatchBank(PatchBank);
        // Files left in the working directory by an earlier run would make the exists() checks
        // fail. Removing a file that is absent is not an error.
        std::filesystem::remove("patch_outquadgt.txt");
        std::filesystem::remove("patch_inquadgt.txt");
    }
    PatchBankData PatchBank;
    // This returns a reference, so what a test sets here is what Encode reads and what Decode
    // overwrites.
    PatchRecord& Rec() { return PatchBank[kProgram]; }
    Image Encode() {
        Image image;
        image.fill(kFill);
        // EXPECT is needed here because gtest's ASSERT macros return without a value and cannot be
        // used in a function that returns an image.
        EXPECT_EQ(EncodePatchImage(PatchBank, kProgram, image.data()), 0);
        return image;
    }
    void Decode(const Image& image) { EXPECT_EQ(DecodePatchImage(PatchBank, kProgram, image.data()), 0); }
};

TEST_F(PatchImageTest, ProgramAbove99TouchesNothing) {
    // 100 is the first number past the bank and 255 the largest the parameter can hold. The loop
    // variable is an int so that a failure message prints a number and not a character.
    for (int program : {100, 101, 255}) {
        // Bank, image and source each get a different pattern, so a stray write in either
        // direction shows in the comparison with its copy.
        std::memset(&PatchBank, 0x5A, sizeof PatchBank);
        const PatchBankData bankBefore = PatchBank;
        Image image;
        image.fill(kFill);
        const Image imageBefore = image;
        EXPECT_EQ(EncodePatchImage(PatchBank, static_cast<std::uint8_t>(program), image.data()), 1);
        EXPECT_EQ(image, imageBefore);
        Image source;
        source.fill(0x11);
        EXPECT_EQ(DecodePatchImage(PatchBank, static_cast<std::uint8_t>(program), source.data()), 1);
        EXPECT_EQ(std::memcmp(&PatchBank, &bankBefore, sizeof PatchBank), 0);
        EXPECT_FALSE(std::filesystem::exists("patch_outquadgt.txt")) << program;
        EXPECT_FALSE(std::filesystem::exists("patch_inquadgt.txt")) << program;
    }
}

// 99 is the last valid slot, so this is the accepting side of the limit that the test above checks
// from the rejecting side.
TEST_F(PatchImageTest, Program99IsConverted) {
    PatchBank[99].PreOutLevel = 42;
    Image image;
    EXPECT_EQ(EncodePatchImage(PatchBank, 99, image.data()), 0);
    EXPECT_EQ(image[127], 42);
    // The record still holds 42 from the encoding step, so a decoder that stored nothing would
    // pass unless the byte changed.
    image[127] = 43;
    EXPECT_EQ(DecodePatchImage(PatchBank, 99, image.data()), 0);
    EXPECT_EQ(PatchBank[99].PreOutLevel, 43);
}

// One record setting, the image byte it lands in and that byte's value.
struct EncodeCase {
    const char* what;
    // The lambdas in the table capture nothing, which is what lets them convert to plain function
    // pointers.
    void (*set)(PatchRecord&);
    int byte;
    std::uint8_t expected;
};

// Graphic EQ bands are stored plus 14 and not clamped: -14 gives 0, 14 gives 28 and 127 gives 141.
// Mixes with offset 99 work alike, so 120 gives 219, while DelayInMix -99 is stored as 256 - 99 =
// 157. Packed bytes are masked and shifted: PreComp 9 keeps its low three bits, 1, and lands as
// 0x10; resonator B4 5 with PitchInput 1 gives 5 * 2 + 1 = 0x0B. Expected values for shared bytes
// count on the neighbouring fields being zero after InitPatchBank.
const EncodeCase kEncodeCases[] = {
    {"graphic EQ lowest band -14", [](PatchRecord& r) { r.QuadConfig = 2; r.GEQ_16Hz = -14; }, 1, 0},
    {"graphic EQ highest band 14", [](PatchRecord& r) { r.QuadConfig = 2; r.GEQ_16KHz = 14; }, 11, 28},
    {"graphic EQ band out of range", [](PatchRecord& r) { r.QuadConfig = 2; r.GEQ_1KHz = 127; }, 7, 141},
    {"graphic EQ leaves byte 0", [](PatchRecord& r) { r.QuadConfig = 2; }, 0, kFill},
    {"graphic EQ leaves byte 12", [](PatchRecord& r) { r.QuadConfig = 2; }, 12, kFill},
    {"EqFreq3 high byte", [](PatchRecord& r) { r.EqFreq3 = 18000; }, 9, 0x46},
    {"EqFreq3 low byte", [](PatchRecord& r) { r.EqFreq3 = 18000; }, 10, 0x50},
    {"EqFreq3 in configuration 3 with resonators",
     [](PatchRecord& r) { r.QuadConfig = 3; r.EqMode = 1; r.EqFreq3 = 18000; }, 9, 0x46},
    {"EqFreq3 in configuration 0 with EqMode 2",
     [](PatchRecord& r) { r.EqMode = 2; r.EqFreq3 = 18000; }, 10, 0x50},
    {"resonator C1 replaces EqFreq3",
     [](PatchRecord& r) { r.EqMode = 1; r.EqFreq3 = 18000; r.EqResonatorC[1] = 7; }, 9, 7},
    {"tap 1 delay low byte", [](PatchRecord& r) { r.TapDelay[0] = 57; }, 13, 57},
    {"tap 1 delay high byte", [](PatchRecord& r) { r.TapDelay[0] = 57; }, 24, 0},
    {"tap 1 delay in configuration 6", [](PatchRecord& r) { r.QuadConfig = 6; r.TapDelay[0] = 57; }, 13, 57},
    {"Leslie in byte 13", [](PatchRecord& r) { r.QuadConfig = 1; r.TapDelay[0] = 57; r.LeslieParams[3] = 3; }, 13, 3},
    {"Leslie leaves byte 24", [](PatchRecord& r) { r.QuadConfig = 1; }, 24, kFill},
    {"sampling leaves byte 13", [](PatchRecord& r) { r.QuadConfig = 7; r.TapDelay[0] = 57; }, 13, kFill},
    {"sampling leaves byte 50", [](PatchRecord& r) { r.QuadConfig = 7; r.ReverbType = 3; }, 50, kFill},
    {"sampling value in byte 24", [](PatchRecord& r) { r.QuadConfig = 7; r.SamplingParams[0] = 77; }, 24, 77},
    {"PreComp masked to 3 bits", [](PatchRecord& r) { r.PreComp = 9; }, 124, 0x10},
    {"EqMode 1, PreComp 7, PreDist 15", [](PatchRecord& r) { r.EqMode = 1; r.PreComp = 7; r.PreDist = 15; }, 124, 0xFF},
    {"PreDist masked to 4 bits", [](PatchRecord& r) { r.PreDist = 0x1F; }, 124, 0x0F},
    {"byte 125 fields", [](PatchRecord& r) { r.MixModType = 2; r.EffectLoopIn = 1; r.CabSim = 1; r.PreTone = 2; }, 125, 0xA9},
    {"byte 125 masks", [](PatchRecord& r) { r.MixModType = 7; r.BassBoost = 3; }, 125, 0xD0},
    {"byte 126 fields", [](PatchRecord& r) { r.PreOd = 7; r.PreGate = 17; }, 126, 0xF1},
    {"PreGate masked to 5 bits", [](PatchRecord& r) { r.PreGate = 0x3F; }, 126, 0x1F},
    {"PitchInput and resonator B4", [](PatchRecord& r) { r.PitchInput = 1; r.EqResonatorB[3] = 5; }, 27, 0x0B},
    {"GEQPreset above 7 bits", [](PatchRecord& r) { r.PitchWave = 2; r.GEQPreset = 0x85; }, 28, 0x0A},
    {"DelayInput and resonator B5", [](PatchRecord& r) { r.DelayInput = 1; r.EqResonatorB[4] = 0x7F; }, 40, 0xFF},
    {"DelayInMix two's complement", [](PatchRecord& r) { r.DelayInMix = -99; }, 41, 157},
    {"ReverbInMix offset 99", [](PatchRecord& r) { r.ReverbInMix = -99; }, 54, 0},
    {"ReverbPreMix offset 99", [](PatchRecord& r) { r.ReverbPreMix = 99; }, 56, 198},
    {"ReverbInMix outside its range", [](PatchRecord& r) { r.ReverbInMix = 120; }, 54, 219},
    {"RingModSS high byte", [](PatchRecord& r) { r.RingModSS = 299; }, 66, 1},
    {"RingModSS low byte", [](PatchRecord& r) { r.RingModSS = 299; }, 67, 43},
    {"PrePostEq 1 sets bit 0", [](PatchRecord& r) { r.PrePostEq = 1; r.MixDirect = 99; }, 69, 199},
    {"PrePostEq 2 leaves bit 0 clear", [](PatchRecord& r) { r.PrePostEq = 2; r.MixDirect = 1; }, 69, 2},
    {"MixPostEq with PrePostEq 1", [](PatchRecord& r) { r.PrePostEq = 1; r.MixPreEq = 10; r.MixPostEq = 20; }, 70, 20},
    {"MixPreEq with PrePostEq 0", [](PatchRecord& r) { r.MixPreEq = 10; r.MixPostEq = 20; }, 70, 10},
    {"MixLeslie in configuration 1", [](PatchRecord& r) { r.QuadConfig = 1; r.MixPitch = 1; r.MixLeslie = 2; }, 72, 2},
    {"MixRingMod in configuration 5", [](PatchRecord& r) { r.QuadConfig = 5; r.MixPitch = 1; r.MixRingMod = 3; }, 72, 3},
    {"MixPitch in configuration 6", [](PatchRecord& r) { r.QuadConfig = 6; r.MixPitch = 1; r.MixLeslie = 2; }, 72, 1},
    {"resonator B1 in configuration 5", [](PatchRecord& r) { r.QuadConfig = 5; r.MixReverb = 9; r.EqResonatorB[0] = 4; }, 74, 4},
    {"RingModOutMix in configuration 5", [](PatchRecord& r) { r.QuadConfig = 5; r.RingModOutMix = -1; }, 120, 98},
    {"resonator B2 outside configuration 5", [](PatchRecord& r) { r.EqResonatorB[1] = 6; }, 120, 6},
    {"tap 8 delay", [](PatchRecord& r) { r.TapDelay[7] = 99; }, 76, 99},
    {"resonator in byte 75", [](PatchRecord& r) { r.QuadConfig = 6; r.ResonatorParams[0] = 8; }, 75, 8},
    {"multitap tap 2 pan", [](PatchRecord& r) { r.QuadConfig = 3; r.DelayMode = 3; r.TapPan[1] = 12; }, 42, 12},
    {"multitap tap 3 delay high byte", [](PatchRecord& r) { r.QuadConfig = 3; r.DelayMode = 3; r.TapDelay[2] = 12; }, 44, 0},
    {"DelayLeft high byte", [](PatchRecord& r) { r.DelayMode = 2; r.DelayLeft = 0x1234; }, 42, 0x12},
    {"DelayMode 5 leaves byte 42", [](PatchRecord& r) { r.DelayMode = 5; r.DelayLeft = 0x1234; }, 42, kFill},
    {"DelayMode 5 leaves byte 47", [](PatchRecord& r) { r.DelayMode = 5; r.DelayRightFBack = 1; }, 47, kFill},
    {"name byte 13", [](PatchRecord& r) { r.Name[13] = 'Z'; }, 119, 'Z'},
    {"config above 7 uses the common layout", [](PatchRecord& r) { r.QuadConfig = 9; r.EqFreq1 = 0x0102; }, 0, 1},
};

TEST_F(PatchImageTest, EncodesFieldsIntoTheirBytes) {
    for (const EncodeCase& c : kEncodeCases) {
        // The bank is reset for each row, because a QuadConfig or EqMode left by the previous row
        // would select another layout and move or hide the byte under test.
        InitPatchBank(PatchBank);
        c.set(Rec());
        const Image image = Encode();
        // A failed EXPECT does not stop the loop, so one run reports every bad row by its label.
        EXPECT_EQ(image[c.byte], c.expected) << c.what;
    }
}

// These helpers work on a bare image, so no bank and no fixture are needed. 18000 is 70 * 256 +
// 80, or 0x46 then 0x50.
TEST(ImageWords, HighByteFirstAndSplit) {
    Image image{};
    PutU16BE(18000, image.data(), 9);
    EXPECT_EQ(image[9], 0x46);
    EXPECT_EQ(image[10], 0x50);
    EXPECT_EQ(GetU16BE(image.data(), 9), 18000);
    // The split form takes the index of the low byte first and that of the high byte second, the
    // reverse of the order PutU16BE writes. 0x0139 therefore puts 0x39 at 13 and 0x01 at 24.
    PutU16Split(0x0139, image.data(), 13, 24);
    EXPECT_EQ(image[13], 0x39);
    EXPECT_EQ(image[24], 0x01);
    EXPECT_EQ(GetU16Split(image.data(), 13, 24), 0x0139);
}

// Each slot's amplitude sits three bytes after the one before, from byte 82 for slot 0 to byte 103
// for slot 7. It is stored plus 99, so the signed range -99 to 99 becomes 0 to 198.
TEST_F(PatchImageTest, ModAmpOffsetInEverySlot) {
    for (int k = 0; k < kSlots; ++k) {
        for (auto [amp, expected] : {std::pair{-99, 0}, {99, 198}, {0, 99}}) {
            InitPatchBank(PatchBank);
            Rec().ModAmp[k] = static_cast<std::int8_t>(amp);
            const Image image = Encode();
            EXPECT_EQ(image[82 + 3 * k], expected) << "slot " << k << " amp " << amp;
            // 1 is none of the amplitudes tried, so the check below passes only if the decoder
            // really stores the value.
            Rec().ModAmp[k] = 1;
            Decode(image);
            EXPECT_EQ(Rec().ModAmp[k], amp) << "slot " << k;
        }
    }
}

// The name field takes bytes 106 to 119. Eight letters end at byte 113, and the six bytes after
// them must be written as zeros, since skipped ones would still show kFill.
TEST_F(PatchImageTest, InitialNameEncodesWithZeroFill) {
    const Image image = Encode();
    // The length is given because the string must not depend on a terminator inside the image.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[106]), 8), "Patch-07");
    for (int i = 114; i < 120; ++i) EXPECT_EQ(image[i], 0) << i;
}

// Fourteen letters fill the image's name field completely, leaving no room there for a terminator.
// The record has a fifteenth byte, Name[14], and the decoder has to clear it itself.
TEST_F(PatchImageTest, FourteenLetterNameDecodesTerminated) {
    Image image = Encode();
    std::memcpy(&image[106], "ABCDEFGHIJKLMN", 14);
    // A non-zero byte is planted where the terminator belongs. If it survived, the string built
    // below would run on past the fourteen letters.
    Rec().Name[14] = 'x';
    Decode(image);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Rec().Name)), "ABCDEFGHIJKLMN");
    EXPECT_EQ(Rec().Name[14], 0);
}

// An image built by encoding a record with set, then changed by patch before
// decoding into a record prepared by prepare; check looks at the result.
struct DecodeCase {
    const char* what;
    void (*set)(PatchRecord&);
    void (*patch)(Image&);
    // Runs after the bank has been reset and just before decoding, so the values it plants are the
    // ones a skipped field must still have afterwards.
    void (*prepare)(PatchRecord&);
    bool (*check)(const PatchRecord&);
};

// Serves both as set and as prepare, leaving the record as InitPatchBank made it.
void Nothing(PatchRecord&) {}
void NoPatch(Image&) {}
// Marks the whole record, so a field the decoder skips reads 0x3C, or 0x3C3C when it is 16 bits
// wide. QuadConfig and DelayMode are overwritten as well, so the decoder must take them from the
// image to pick the right layout.
void Scribble(PatchRecord& r) { std::memset(&r, 0x3C, sizeof r); }

// Most rows undo an encoding by hand. Byte 24 set to 1 would make tap 1's delay 0x0139, but the
// record keeps only the low byte, 57. Bytes 0xFF and 0xFE at 4 and 5 join high byte first to
// 0xFFFE. Nothing is clamped on the way in: a speed of 250 or a configuration of 200 is stored as
// it stands.
const DecodeCase kDecodeCases[] = {
    {"tap 1 delay drops its high byte", [](PatchRecord& r) { r.TapDelay[0] = 57; },
     [](Image& i) { i[24] = 1; }, Nothing,
     [](const PatchRecord& r) { return r.TapDelay[0] == 57; }},
    {"byte 124 all ones", Nothing, [](Image& i) { i[124] = 0xFF; }, Nothing,
     [](const PatchRecord& r) { return r.EqMode == 1 && r.PreComp == 7 && r.PreDist == 15; }},
    {"byte 27 = 0x0B", Nothing, [](Image& i) { i[27] = 0x0B; }, Nothing,
     [](const PatchRecord& r) { return r.PitchInput == 1 && r.EqResonatorB[3] == 5; }},
    {"byte 125 fields", Nothing, [](Image& i) { i[125] = 0xA9; }, Nothing,
     [](const PatchRecord& r) {
         // 0xA9 is 0x80 + 0x20 + 0x08 + 0x01. The four non-zero fields account for one of these
         // bits each, and BassBoost must come out as 0.
         return r.MixModType == 2 && r.EffectLoopIn == 1 && r.BassBoost == 0 && r.PreTone == 2 &&
                r.CabSim == 1;
     }},
    {"byte 126 fields", Nothing, [](Image& i) { i[126] = 0xF1; }, Nothing,
     [](const PatchRecord& r) { return r.PreOd == 7 && r.PreGate == 17; }},
    {"post EQ mix", [](PatchRecord& r) { r.PrePostEq = 1; r.MixPostEq = 20; }, NoPatch,
     [](PatchRecord& r) { r.PrePostEq = 0; r.MixPreEq = 33; r.MixPostEq = 44; },
     [](const PatchRecord& r) { return r.PrePostEq == 1 && r.MixPostEq == 20 && r.MixPreEq == 33; }},
    {"pre EQ mix", [](PatchRecord& r) { r.MixPreEq = 20; }, NoPatch,
     [](PatchRecord& r) { r.PrePostEq = 1; r.MixPreEq = 33; r.MixPostEq = 44; },
     [](const PatchRecord& r) { return r.PrePostEq == 0 && r.MixPreEq == 20 && r.MixPostEq == 44; }},
    {"DelayMode 5 reads nothing from bytes 42-47", [](PatchRecord& r) { r.DelayMode = 5; },
     [](Image& i) { for (int b = 42; b <= 47; ++b) i[b] = 0x77; }, Scribble,
     [](const PatchRecord& r) {
         // The tap fields are checked too because the multitap layout uses the same six bytes for
         // tap 2's pan and feedback and tap 3's delay, volume and pan. Had any byte been read, a
         // 0x77 would have replaced a 0x3C.
         return r.DelayMode == 5 && r.DelayLeft == 0x3C3C && r.DelayRight == 0x3C3C &&
                r.DelayLeftFBack == 0x3C && r.DelayRightFBack == 0x3C && r.TapPan[1] == 0x3C &&
                r.TapPan[2] == 0x3C && r.TapFeedback[1] == 0x3C && r.TapDelay[2] == 0x3C &&
                r.TapVol[2] == 0x3C;
     }},
    {"stereo delay times", [](PatchRecord& r) { r.DelayMode = 1; r.DelayLeft = 139; r.DelayRight = 0x0203; },
     NoPatch, Scribble,
     [](const PatchRecord& r) { return r.DelayLeft == 139 && r.DelayRight == 0x0203; }},
    {"sampling decodes ReverbType from byte 50", [](PatchRecord& r) { r.QuadConfig = 7; },
     [](Image& i) { i[50] = 4; }, Scribble,
     [](const PatchRecord& r) { return r.ReverbType == 4; }},
    {"configuration 3 leaves ReverbType", [](PatchRecord& r) { r.QuadConfig = 3; },
     [](Image& i) { i[50] = 4; }, Scribble,
     [](const PatchRecord& r) { return r.ReverbType == 0x3C && r.TapDelay[3] == 4; }},
    {"configuration 5 sets resonator B1 from byte 74", [](PatchRecord& r) { r.QuadConfig = 5; },
     [](Image& i) { i[74] = 9; }, Scribble,
     [](const PatchRecord& r) { return r.EqResonatorB[0] == 9 && r.MixReverb == 0x3C; }},
    {"configuration 5 ring modulator mixes", [](PatchRecord& r) { r.QuadConfig = 5; },
     [](Image& i) { i[120] = 0; i[121] = 198; }, Scribble,
     [](const PatchRecord& r) {
         // The offset of 99 is taken off again: 0 gives -99 and 198 gives 99. In the common layout
         // byte 120 belongs to resonator B2, so the resonators must keep their marks here.
         return r.RingModOutMix == -99 && r.RingModInMix == 99 && r.EqResonatorB[1] == 0x3C &&
                r.EqResonatorB[2] == 0x3C;
     }},
    {"byte 120 gives resonator B2 its final value", [](PatchRecord& r) { r.EqMode = 1; },
     [](Image& i) { i[10] = 5; i[120] = 9; }, Nothing,
     [](const PatchRecord& r) { return r.EqResonatorB[1] == 9; }},
    {"values outside the control ranges are kept", Nothing,
     [](Image& i) { i[29] = 250; i[127] = 255; i[4] = 0xFF; i[5] = 0xFE; }, Nothing,
     [](const PatchRecord& r) { return r.PitchSpeed == 250 && r.PreOutLevel == 255 && r.EqFreq2 == 0xFFFE; }},
    {"configuration above 7 is stored and uses the common layout", Nothing,
     [](Image& i) { i[68] = 200; i[74] = 61; i[72] = 62; }, Nothing,
     [](const PatchRecord& r) { return r.QuadConfig == 200 && r.MixReverb == 61 && r.MixPitch == 62; }},
};

// The order of steps matters: set shapes the record that is encoded, patch alters the image, and
// only then is the target record prepared and decoded into.
TEST_F(PatchImageTest, DecodesBytesIntoTheirFields) {
    for (const DecodeCase& c : kDecodeCases) {
        InitPatchBank(PatchBank);
        c.set(Rec());
        Image image = Encode();
        c.patch(image);
        // This drops what set stored, so those values can reach check only by way of the image.
        InitPatchBank(PatchBank);
        c.prepare(Rec());
        Decode(image);
        EXPECT_TRUE(c.check(Rec())) << c.what;
    }
}

// Tap 7's feedback has no byte in the image, so decoding can neither restore nor change it. The
// other 31 tap values must survive the trip.
TEST_F(PatchImageTest, MultitapRoundTripRestoresAllTapsButTap7Feedback) {
    PatchRecord& r = Rec();
    r.QuadConfig = 3;
    r.DelayMode = 3;
    // Each group of values has its own range, 10 to 17, 20 to 27, 30 to 37 and 40 to 47, so two
    // fields or taps that were swapped would not compare equal.
    for (int t = 0; t < kSlots; ++t) {
        r.TapDelay[t] = static_cast<std::uint8_t>(10 + t);
        r.TapVol[t] = static_cast<std::uint8_t>(20 + t);
        r.TapPan[t] = static_cast<std::uint8_t>(30 + t);
        r.TapFeedback[t] = static_cast<std::uint8_t>(40 + t);
    }
    // r refers to the record in the bank, which is cleared and decoded into below, so the
    // comparison needs a copy taken now.
    const PatchRecord original = r;
    const Image image = Encode();
    for (int t = 0; t < kSlots; ++t) r.TapDelay[t] = r.TapVol[t] = r.TapPan[t] = r.TapFeedback[t] = 0;
    // Encoding saw 46 here. Finding 77 after decoding shows that the decoder left the field alone.
    r.TapFeedback[6] = 77;
    Decode(image);
    for (int t = 0; t < kSlots; ++t) {
        EXPECT_EQ(r.TapDelay[t], original.TapDelay[t]) << "tap " << t + 1;
        EXPECT_EQ(r.TapVol[t], original.TapVol[t]) << "tap " << t + 1;
        EXPECT_EQ(r.TapPan[t], original.TapPan[t]) << "tap " << t + 1;
        EXPECT_EQ(r.TapFeedback[t], t == 6 ? 77 : original.TapFeedback[t]) << "tap " << t + 1;
    }
}

// The round trip would also pass if encoder and decoder agreed on wrong positions, so this test
// pins each byte. Tap 1 alone has its delay bytes far apart, at 13 and 24; for the others the high
// byte comes directly before the low one.
TEST_F(PatchImageTest, MultitapTapsSitInTheirBytes) {
    // Tap: delay low byte, its high byte, volume, pan, feedback (-1: none).
    const int taps[kSlots][5] = {
        {13, 24, 25, 31, 34}, {36, 35, 38, 42, 43}, {45, 44, 46, 47, 48}, {50, 49, 51, 52, 53},
        {55, 54, 56, 57, 58}, {60, 59, 61, 62, 63}, {65, 64, 66, 67, -1}, {76, 75, 77, 78, 79},
    };
    PatchRecord& r = Rec();
    r.QuadConfig = 3;
    r.DelayMode = 3;
    for (int t = 0; t < kSlots; ++t) {
        r.TapDelay[t] = static_cast<std::uint8_t>(110 + t);
        r.TapVol[t] = static_cast<std::uint8_t>(120 + t);
        r.TapPan[t] = static_cast<std::uint8_t>(130 + t);
        r.TapFeedback[t] = static_cast<std::uint8_t>(140 + t);
    }
    const Image image = Encode();
    for (int t = 0; t < kSlots; ++t) {
        EXPECT_EQ(image[taps[t][0]], 110 + t) << "tap " << t + 1;
        // A tap delay fits in one byte, so its high byte is zero, but it has to be written: a
        // skipped byte would hold kFill.
        EXPECT_EQ(image[taps[t][1]], 0) << "tap " << t + 1;
        EXPECT_EQ(image[taps[t][2]], 120 + t) << "tap " << t + 1;
        EXPECT_EQ(image[taps[t][3]], 130 + t) << "tap " << t + 1;
        // The guard keeps tap 7's -1 from being used as an index.
        if (taps[t][4] >= 0) {
            EXPECT_EQ(image[taps[t][4]], 140 + t) << "tap " << t + 1;
        }
    }
}

// The conversions are pure: even with a dump folder set, they write no file.
TEST_F(PatchImageTest, ConvertingWritesNoDumpFile) {
    // The folder must not exist before the test, because the last check takes its presence as a
    // sign that something was dumped.
    const std::filesystem::path folder = std::filesystem::current_path() / "dumps";
    SetHexDumpFolder(folder);
    Rec().PreOutLevel = 12;
    const Image image = Encode();
    // Clearing the field means that the 12 checked below can only have come from the image.
    Rec().PreOutLevel = 0;
    Decode(image);
    // Packing spreads the 8-bit image over 7-bit bytes: 128 bytes are 1024 bits, which need 147
    // bytes.
    std::uint8_t packed[kPackedImageSize];
    EncodeToSysEx(image.data(), image.size(), packed, sizeof packed);
    Image unpacked;
    DecodeFromSysEx(packed, sizeof packed, unpacked.data(), unpacked.size());
    // The folder setting outlives the fixture, so it is cleared here to keep later tests in the
    // same process from running with it.
    SetHexDumpFolder({});
    EXPECT_EQ(Rec().PreOutLevel, 12);
    EXPECT_EQ(unpacked, image);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace tw
