// tonewright-bank run as a script runs it: conversions between the three
// formats, the patch list, one patch's fields, and every way to fail.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/tests/BankImages.h"
#include "patch/Config.h"
#include "files/tests/FileConditions.h"
#include "testing/TempDir.h"
#include "tools/bank/tests/ToolRun.h"

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::testing;

namespace {

// The bank each source file reads into, worked out without the tool.
PatchBankData FilledBank() {
    // SetUp writes this bank to source.tnw and ConvertTest builds it again as the expected result,
    // so FillBank must give the same bank for the same number.
    PatchBankData bank;
    FillBank(bank, 11);
    return bank;
}

// The bank that source.bnk and source.ssx both stand for, since SetUp puts the same 100 test
// images into each. InitPatchBank runs first, so a field that DecodeImage leaves alone holds its
// initial value.
PatchBankData ImagesBank() {
    PatchBankData bank;
    InitPatchBank(bank);
    for (int n = 0; n < 100; ++n) DecodeImage(TestImage(n).data(), bank[n]);
    return bank;
}

// Each format's bytes for a bank, written out by hand.
std::vector<std::uint8_t> NativeBytes(const PatchBankData& bank) { return BankBytes(bank); }

// One image per patch, in patch order with nothing between them. Each image starts as zeros, so a
// byte that EncodeImage does not set is 0 in the expected file.
std::vector<std::uint8_t> UnitBytes(const PatchBankData& bank) {
    std::vector<std::uint8_t> bytes;
    for (int n = 0; n < 100; ++n) {
        std::vector<std::uint8_t> image(kPatchImageSize, 0);
        EncodeImage(bank[n], image.data());
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    return bytes;
}

// Seven header bytes, the packed images and the closing 0xF7. Each patch is packed on its own: 128
// bytes become 147 at seven bits a byte, with the last group padded, so the dump has 7 + 100 x 147
// + 1 = 14,708 bytes. Packing all 12,800 bytes in one go would give a shorter and different
// stream.
std::vector<std::uint8_t> DumpBytes(const PatchBankData& bank) {
    std::vector<std::uint8_t> bytes = {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x65};
    const std::vector<std::uint8_t> images = UnitBytes(bank);
    for (int n = 0; n < 100; ++n) {
        // Patch n takes the bytes from n x 128 up to the next multiple; patch 2 is bytes 256 to
        // 383.
        const std::vector<std::uint8_t> packed =
            Packed(std::vector<std::uint8_t>(images.begin() + n * 128, images.begin() + n * 128 + 128));
        bytes.insert(bytes.end(), packed.begin(), packed.end());
    }
    bytes.push_back(0xF7);
    return bytes;
}

class BankToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes("source.tnw", NativeBytes(FilledBank()));
        WriteBytes("source.bnk", TestImages());
        // Built from the raw test images and not with DumpBytes, so this input does not depend on
        // EncodeImage or DecodeImage.
        std::vector<std::uint8_t> dump = {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x65};
        for (int n = 0; n < 100; ++n) {
            const std::vector<std::uint8_t> packed = Packed(TestImage(n));
            dump.insert(dump.end(), packed.begin(), packed.end());
        }
        dump.push_back(0xF7);
        WriteBytes("source.ssx", dump);
    }
};

// The input must be one of the files SetUp writes. The output must start with "out.", because the
// test's name is cut at fixed positions.
struct ConvertCase {
    const char* in;
    const char* out;
};

class ConvertTest : public BankToolTest, public ::testing::WithParamInterface<ConvertCase> {};

// Works out the expected bytes from the two file names alone, then compares them with what the
// tool wrote. A conversion that succeeds prints nothing on either stream.
TEST_P(ConvertTest, WritesTheBankThatReadingTheInputGives) {
    const std::string in = GetParam().in, out = GetParam().out;
    // An input other than source.tnw is taken to hold the test images; a new source file with
    // other contents needs its own branch here.
    const PatchBankData bank = in == "source.tnw" ? FilledBank() : ImagesBank();
    // The extension is compared in lower case, so "out.BNK" gives ".bnk" and expects the unit's
    // format. The cast to unsigned char is needed because tolower is undefined for negative char
    // values.
    std::string ext = out.substr(out.rfind('.'));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::vector<std::uint8_t> expected =
        ext == ".tnw" ? NativeBytes(bank) : ext == ".bnk" ? UnitBytes(bank) : DumpBytes(bank);
    const ToolRun run = RunTool({"convert", in, out});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    const std::vector<std::uint8_t> written = ReadBytes(out);
    // The sizes are written as plain numbers so that a mistake shared by the tool and the helpers
    // above still shows. The last one covers .ssx and .syx alike, which both expect DumpBytes.
    EXPECT_EQ(written.size(), ext == ".tnw" ? 20800u : ext == ".bnk" ? 12800u : 14708u);
    EXPECT_EQ(written, expected);
    // FailTest expects no output under these names, so a file left here could make it fail if the
    // two ran in the same folder.
    fs::remove(out);
}

INSTANTIATE_TEST_SUITE_P(
    AllFormats, ConvertTest,
    ::testing::Values(ConvertCase{"source.tnw", "out.tnw"}, ConvertCase{"source.tnw", "out.bnk"},
                      ConvertCase{"source.tnw", "out.ssx"}, ConvertCase{"source.bnk", "out.tnw"},
                      ConvertCase{"source.bnk", "out.bnk"}, ConvertCase{"source.bnk", "out.syx"},
                      ConvertCase{"source.ssx", "out.tnw"}, ConvertCase{"source.ssx", "out.BNK"},
                      ConvertCase{"source.ssx", "out.ssx"}),
    [](const auto& p) {
        // Dropping the 7 characters of "source." and the 4 of "out." turns the first case into
        // "tnw_to_tnw". Names must differ within the suite and hold only letters, digits and
        // underscores.
        std::string name = std::string(p.param.in).substr(7) + "_to_" + std::string(p.param.out).substr(4);
        for (char& c : name)
            if (c == '.') c = '_';
        return name;
    });

TEST_F(BankToolTest, ANativeFileIsCopiedByteForByte) {
    EXPECT_EQ(RunTool({"convert", "source.tnw", "copy.tnw"}).status, 0);
    EXPECT_EQ(ReadBytes("copy.tnw"), ReadBytes("source.tnw"));
}

TEST_F(BankToolTest, WritesNoHexDumps) {
    // A folder of its own: packing the test's images dumps in the test's folder.
    const fs::path quiet = TestWorkDir() / "quiet";
    // The folder starts with only source.ssx in it, so whatever else the list below finds was put
    // there by the two runs.
    fs::create_directory(quiet);
    fs::copy_file("source.ssx", quiet / "source.ssx");
    fs::current_path(quiet);
    const int toBnk = RunTool({"convert", "source.ssx", "out.bnk"}).status;
    // Reads the file the first run wrote, so the pair covers reading and writing of both formats.
    const int toSsx = RunTool({"convert", "out.bnk", "out.ssx"}).status;
    // Goes back before the checks, because the current folder belongs to the whole process and
    // later relative names depend on it.
    fs::current_path(TestWorkDir());
    EXPECT_EQ(toBnk, 0);
    EXPECT_EQ(toSsx, 0);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(quiet)) names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted before they are compared.
    // tool.out and tool.err belong in the list: RunTool sends the tool's output there.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"out.bnk", "out.ssx", "source.ssx", "tool.err", "tool.out"}));
}

TEST_F(BankToolTest, InfoListsTheFormatAndEveryPatch) {
    PatchBankData bank;
    InitPatchBank(bank);
    // strcpy does not check the length, so the text and its terminator must fit in Name. The
    // listing stops at the terminator, whatever Name held behind it.
    std::strcpy(reinterpret_cast<char*>(bank[5].Name), "Lead");
    bank[5].QuadConfig = 3;
    bank[9].QuadConfig = 12;
    bank[99].QuadConfig = 7;
    WriteBytes("list.tnw", BankBytes(bank));
    const ToolRun run = RunTool({"info", "list.tnw"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[0], "Format: native bank file");
    EXPECT_EQ(lines[1], "00  Patch-00        Eq-Pitch-Delay-Reverb");
    EXPECT_EQ(lines[6], "05  Lead            5 Band Eq-Pitch-Delay");
    EXPECT_EQ(lines[10], "09  Patch-09        unknown configuration 12");
    EXPECT_EQ(lines[100], "99  Patch-99        Sampling");
    EXPECT_EQ(Lines(RunTool({"info", "source.bnk"}).out)[0], "Format: Quadraverb GT bank file");
    EXPECT_EQ(Lines(RunTool({"info", "source.ssx"}).out)[0], "Format: raw SysEx dump");
}

// With --raw the stored numbers are printed: QuadConfig is 2 here, where ShowTest expects the
// configuration's name. The checked positions pin the order of the fields, and an array takes one
// line, so eight TapDelay values do not shift what follows. The values cover a negative number,
// one too big for a byte, and 255.
TEST_F(BankToolTest, ShowPrintsEveryFieldOfOnePatchInTheRecordsOrder) {
    PatchBankData bank;
    InitPatchBank(bank);
    PatchRecord& r = bank[7];
    std::strcpy(reinterpret_cast<char*>(r.Name), "Crunch");
    r.QuadConfig = 2;
    r.EqFreq1 = 1000;
    r.GEQ_16Hz = -14;
    for (int i = 0; i < 8; ++i) r.TapDelay[i] = static_cast<std::uint8_t>(i + 1);
    r.LeslieParams[3] = 255;
    WriteBytes("show.tnw", BankBytes(bank));
    const ToolRun run = RunTool({"show", "--raw", "show.tnw", "7"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 98u);
    EXPECT_EQ(lines[0], "Name = Crunch");
    EXPECT_EQ(lines[1], "QuadConfig = 2");
    EXPECT_EQ(lines[12], "EqFreq1 = 1000");
    EXPECT_EQ(lines[26], "GEQ_16Hz = -14");
    EXPECT_EQ(lines[52], "TapDelay = 1 2 3 4 5 6 7 8");
    EXPECT_EQ(lines[97], "LeslieParams = 0 0 0 255");
}

// Status 1 goes with a single line that names the problem, status 2 with the usage text, after a
// line on the cause where there is one. The field what becomes the test's name, so it must be
// unique and hold only letters and digits.
struct FailCase {
    const char* what;
    std::vector<std::string> args;
    int status;
    const char* errStart;  // the first line of standard error begins with this
};

class FailTest : public BankToolTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FailTest, SaysSoAndWritesNothing) {
    // The two short files miss their format's size by exactly one byte, the closest a wrong length
    // can come.
    WriteBytes("short.tnw", std::vector<std::uint8_t>(20799, 1));
    WriteBytes("short.bnk", std::vector<std::uint8_t>(12799, 1));
    WriteBytes("empty.ssx", {});
    // Framed like a whole message, with the header of source.ssx except for the seventh byte: 100
    // here, 0x65 (101) there. The tool must refuse it.
    WriteBytes("program100.ssx", {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 100, 0xF7});
    // The contents are those of source.bnk, so only the name can be the reason for the refusal.
    WriteBytes("bank.txt", TestImages());
    fs::create_directories("folder.tnw");
    const FailCase& c = GetParam();
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with(c.errStart)) << run.err;
    // A status other than 1 takes the usage branch, so a case with a new status needs a branch of
    // its own.
    if (c.status == 1) {
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    } else {
        EXPECT_NE(run.err.find("usage: tonewright-bank convert IN OUT"), std::string::npos);
    }
    for (const char* out : {"out.tnw", "out.bnk", "out.ssx", "out.txt"}) EXPECT_FALSE(fs::exists(out)) << out;
}

// An unknown format is status 1 for the input (bank.txt) but 2 for the output (out.txt). "7x"
// shows that the whole argument must be a number, not just its start, and --raw is refused for a
// command other than show.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailTest,
    ::testing::Values(
        FailCase{"Missing", {"convert", "missing.tnw", "out.bnk"}, 1,
                 "tonewright-bank: missing.tnw: cannot open: No such file or directory"},
        FailCase{"ShortNative", {"convert", "short.tnw", "out.bnk"}, 1,
                 "tonewright-bank: short.tnw: not a bank file: 20,799 bytes, a bank file has 20,800"},
        FailCase{"ShortUnit", {"info", "short.bnk"}, 1,
                 "tonewright-bank: short.bnk: not a QuadGT bank file: 12,799 bytes, a QuadGT bank file has 12,800 bytes"},
        FailCase{"EmptySysEx", {"convert", "empty.ssx", "out.tnw"}, 1,
                 "tonewright-bank: empty.ssx: not a Quadraverb GT program or bank dump"},
        FailCase{"EditBufferDump", {"show", "program100.ssx", "0"}, 1,
                 "tonewright-bank: program100.ssx: not a Quadraverb GT program or bank dump"},
        FailCase{"UnknownInput", {"convert", "bank.txt", "out.tnw"}, 1,
                 "tonewright-bank: bank.txt: unknown format"},
        FailCase{"Unreadable", {"info", "folder.tnw"}, 1, "tonewright-bank: folder.tnw: cannot open: Is a directory"},
        FailCase{"NoArguments", {}, 2, "usage: "},
        FailCase{"UnknownCommand", {"merge", "a.tnw", "b.tnw"}, 2, "tonewright-bank: unknown command: merge\nusage: "},
        FailCase{"UnknownOption", {"--merge"}, 2, "tonewright-bank: unknown option: --merge\nusage: "},
        FailCase{"UnknownOptionOfACommand", {"info", "-x", "source.tnw"}, 2,
                 "tonewright-bank: unknown option: -x\nusage: "},
        FailCase{"RawOnlyForShow", {"diff", "--raw", "source.tnw", "source.tnw"}, 2,
                 "tonewright-bank: unknown option: --raw\nusage: "},
        FailCase{"DiffOfOneFile", {"diff", "source.tnw"}, 2, "usage: "},
        FailCase{"MissingOutput", {"convert", "source.tnw"}, 2, "usage: "},
        FailCase{"UnknownOutput", {"convert", "source.tnw", "out.txt"}, 2,
                 "tonewright-bank: out.txt: unknown format"},
        FailCase{"PatchBeyond99", {"show", "source.tnw", "100"}, 2,
                 "tonewright-bank: 100: not a patch number (0 to 99)"},
        FailCase{"PatchNotANumber", {"show", "source.tnw", "7x"}, 2,
                 "tonewright-bank: 7x: not a patch number (0 to 99)"}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(BankToolTest, AFullDiskLeavesTheOldOutputWhole) {
    // As long as a native bank but filled with one value, so both a partly written and a fully
    // converted file would differ from it.
    const std::vector<std::uint8_t> old(20800, 0x33);
    WriteBytes("kept.tnw", old);
    // Declared outside the block so that the result outlives the limit, which ends with the block.
    ToolRun run;
    {
        // The new file needs 20,800 bytes, so writing it has to fail after some of it is out.
        DiskFullAt full(8192);  // the tool inherits the limit
        run = RunTool({"convert", "source.bnk", "kept.tnw"});
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tonewright-bank: kept.tnw: cannot write: File too large\n");
    EXPECT_EQ(ReadBytes("kept.tnw"), old);
    // A failed write must not leave a temporary file beside the old output either.
    for (const auto& entry : fs::directory_iterator(TestWorkDir()))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
}

}  // namespace

// One patch of each configuration, its values worked out by hand from the
// editor's transforms: the pre-delay and chorus bars show one more than
// stored, an EQ gain is (stored - 280) x 0.05 dB, radio groups show their
// item's caption; the lines a configuration does not show are absent.
struct ShowCase {
    // config is also used as an index into kConfigNames, so it must be a configuration that has a
    // name.
    const char* what;
    std::uint8_t config;
    std::vector<std::string> lines;       // among the lines shown
    std::vector<std::string> notShown;    // no line begins with "<control> ="
};

class ShowTest : public BankToolTest, public ::testing::WithParamInterface<ShowCase> {};

// The stored values are the same for every case and only QuadConfig changes, so a control that
// appears, disappears or reads differently does so because of the configuration.
TEST_P(ShowTest, PrintsWhatTheEditorShowsForTheConfiguration) {
    PatchBankData bank;
    InitPatchBank(bank);
    PatchRecord& r = bank[3];
    std::strcpy(reinterpret_cast<char*>(r.Name), "Crunch");
    r.QuadConfig = GetParam().config;
    r.PreTone = 2;
    r.PreComp = 3;
    r.PreOutLevel = 55;
    r.ReverbType = 4;
    r.ReverbPreDelay = 9;
    // Stored 4 shows as PitchSpeed = 4 in configurations 0 and 3, but as ChorusSpeed = 5 in
    // configuration 4, where the chorus bar adds one.
    r.PitchSpeed = 4;
    // (300 - 280) x 0.05 = 1 and (250 - 280) x 0.05 = -1.5. Configuration 3 shows these gains
    // under its Eq5 names.
    r.EqAmp1 = 300;
    r.EqAmp2 = 250;
    r.EqMode = 1;
    // The same stored 3 must read Multitap in configuration 3 and Mono in the others that show
    // DelayMode.
    r.DelayMode = 3;
    r.TapVol[1] = 7;
    r.GEQ_16Hz = -14;
    r.RingModSS = 150;
    // Three neighbouring values, so that a mix-up of the levels shows. MixPitch appears as
    // "MixPitch = 44" in configuration 0 and as "Reson. = 44" in configuration 6.
    r.MixLeslie = 42;
    r.MixRingMod = 43;
    r.MixPitch = 44;
    WriteBytes("show.tnw", BankBytes(bank));
    const ToolRun run = RunTool({"show", "show.tnw", "3"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Name = Crunch");
    EXPECT_EQ(lines[1], std::string("QuadConfig = ") + kConfigNames[GetParam().config]);
    // The whole line must match, but its place is free; only the first two lines have a fixed
    // position.
    for (const std::string& line : GetParam().lines)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << run.out;
    // The " =" ends the name, so "Leslie" does not also rule out a longer control name that begins
    // with it.
    for (const std::string& control : GetParam().notShown)
        for (const std::string& line : lines) EXPECT_FALSE(line.starts_with(control + " =")) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, ShowTest,
    ::testing::Values(
        ShowCase{"EqPitchDelayReverb", 0,
                 {"PreTone = Bright", "PreComp = 3", "PreOutLevel = 55", "ReverbType = Reverse",
                  "ReverbPreDelay = 10", "PitchSpeed = 4", "EqAmp1 = 1", "EqAmp2 = -1.5",
                  "Eq3Mode = Eq/Resonator", "DelayMode = Mono", "MixPitch = 44"},
                 {"ChorusSpeed", "RingModSS", "GEQ_16Hz", "Eq5Amp1", "TapVol", "DelayRight", "Leslie"}},
        ShowCase{"LeslieDelayReverb", 1, {"Leslie = 42", "DelayMode = Mono", "ReverbPreDelay = 10"},
                 {"PitchSpeed", "MixPitch", "EqAmp1", "Eq3Mode"}},
        ShowCase{"GraphicEqDelay", 2, {"GEQ_16Hz = -14", "DelayMode = Mono", "MixMaster = 0"},
                 {"ReverbType", "ReverbPreDelay", "EqAmp1", "Eq5Amp1"}},
        ShowCase{"FiveBandEqPitchDelay", 3,
                 {"Eq5Amp1 = 1", "Eq5Amp3 = -1.5", "DelayMode = Multitap", "TapVol = 0 7 0 0 0 0 0 0",
                  "PitchSpeed = 4"},
                 {"ReverbType", "DelayLeft", "EqAmp1", "GEQ_16Hz"}},
        ShowCase{"ThreeBandEqReverb", 4,
                 {"ChorusSpeed = 5", "EqAmp1 = 1", "ReverbPreDelay = 10", "ReverbInput2 = In0"},
                 {"ReverbInput1", "ReverbInMix", "DelayMode", "Eq3Mode", "PitchSpeed", "MixPitch"}},
        ShowCase{"RingModDelayReverb", 5, {"RingModSS = 150", "RingMod = 43", "DelayMode = Mono"},
                 {"PitchSpeed", "ChorusSpeed", "EqAmp1"}},
        ShowCase{"ResonatorDelayReverb", 6, {"Reson. = 44", "ReverbType = Reverse", "DelayMode = Mono"},
                 {"MixPitch", "PitchSpeed", "EqAmp1"}},
        ShowCase{"Sampling", 7, {"PreComp = 3", "MixDirect = 0", "DelayMode = Mono"},
                 {"PreOutLevel", "MixMaster", "ReverbType", "PitchSpeed", "EqAmp1", "GEQ_16Hz"}}),
    [](const auto& p) { return std::string(p.param.what); });

// Patches come in number order, each with its changed controls indented below, and equal patches
// are left out. Values pass through the same transforms as in show: a pre-delay of 0 and 19 reads
// 1 -> 20. Finding differences is still exit status 0.
TEST_F(BankToolTest, DiffListsThePatchesThatDifferWithTheirShownValues) {
    PatchBankData a;
    InitPatchBank(a);
    PatchBankData b = a;
    b[4].PreComp = 5;                // shown as it is
    b[4].ReverbPreDelay = 19;        // shown one more
    b[61].PreTone = 1;               // shown by caption
    WriteBytes("a.tnw", BankBytes(a));
    WriteBytes("b.tnw", BankBytes(b));
    const ToolRun run = RunTool({"diff", "a.tnw", "b.tnw"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{
                                  "04  Patch-04",
                                  "  PreComp: 0 -> 5",
                                  "  ReverbPreDelay: 1 -> 20",
                                  "61  Patch-61",
                                  "  PreTone: Flat -> Presence",
                              }));
    // A bank compared with itself prints nothing at all.
    EXPECT_EQ(RunTool({"diff", "a.tnw", "a.tnw"}).out, "");
}

TEST_F(BankToolTest, VersionIsPrinted) {
    const ToolRun run = RunTool({"--version"});
    EXPECT_EQ(run.status, 0);
    // TW_VERSION has to be a string literal, since the compiler joins it with its neighbours.
    EXPECT_EQ(run.out, "tonewright-bank " TW_VERSION "\n");
}
