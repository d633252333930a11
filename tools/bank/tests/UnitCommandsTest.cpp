// tonewright-bank's commands for the unit, run as a script runs them against
// the unit simulator on a private JACK server: each transfer done, and each
// way it fails (no answer, a read-back that differs, a device that goes away,
// a Bank Write not confirmed) with its line and a non-zero status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "files/tests/BankImages.h"
#include "patch/PatchImage.h"
#include "testing/ChildProcess.h"
#include "testing/JackServer.h"
#include "testing/SimProcess.h"
#include "testing/TempDir.h"
#include "tools/bank/BankFormat.h"

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::testing;

namespace {

// status is -1 when std::system's result is no normal exit. A crash or a tool that cannot be
// started therefore never looks like the 0, 1 or 2 the tests expect.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// The tool's path comes first, as argv[0]. RunTool and the test that starts a ChildProcess both
// build their command here, so they run the same program.
std::vector<std::string> ToolArgv(const std::vector<std::string>& args) {
    std::vector<std::string> argv{TW_BANK_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

ToolRun RunTool(const std::vector<std::string>& args) {
    std::string command;
    // The single quotes keep an argument with spaces, such as "UM-ONE:UM-ONE MIDI 1 20:0", one
    // word for the shell. An argument with a single quote in it would end the quoting early, so
    // the tests must pass none.
    for (const std::string& a : ToolArgv(args)) command += "'" + a + "' ";
    // The next run overwrites both files, so their text is read into the result before this
    // function returns.
    command += ">tool.out 2>tool.err";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText("tool.out"), ReadText("tool.err")};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before a tool started afterwards opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Encodes a record to the unit's byte form, so that a patch read from a file can be compared with
// the simulator's memory byte for byte.
SimProcess::Image ImageOf(const PatchRecord& record) {
    SimProcess::Image image{};
    EncodeImage(record, image.data());
    return image;
}

// A patch file of the test image n, as a dump to memory n.
void WritePatchFile(const std::string& path, int n) {
    // Seven header bytes, the last of them the program number, so the packed image starts at
    // offset 7.
    std::vector<std::uint8_t> dump = {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, static_cast<std::uint8_t>(n)};
    const std::vector<std::uint8_t> packed = Packed(TestImage(n));
    dump.insert(dump.end(), packed.begin(), packed.end());
    dump.push_back(0xF7);
    WriteBytes(path, dump);
}

// The image the unit is sent for image n of a file: the fields a patch
// keeps, as the editor encodes them.
SimProcess::Image SentImage(int n) {
    // Comparing the unit's memory with TestImage(n) itself would fail wherever the image holds
    // something that a PatchRecord does not keep.
    PatchRecord record{};
    DecodeImage(TestImage(n).data(), record);
    return ImageOf(record);
}

// Gives each test its own server and simulator, since gtest builds a new fixture object for each.
// sim is declared after server and so is destroyed first, while the server it is a client of still
// runs.
class UnitCommandsTest : public ::testing::Test {
protected:
    JackServer server;
    std::unique_ptr<SimProcess> sim;

    void SetUp() override {
        ASSERT_TRUE(server.Ready()) << server.Error();
        StartSim({});
    }

    void StartSim(const std::vector<std::string>& args) {
        // The old simulator must end before the new one starts. Assignment alone would build the
        // new one first, and JackLink::Open refuses a client name that is still taken.
        sim.reset();
        sim = std::make_unique<SimProcess>(args);
        ASSERT_TRUE(sim->Ready()) << sim->Error();
    }
};

TEST_F(UnitCommandsTest, DevicesListsTheSimulator) {
    const ToolRun run = RunTool({"devices"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The whole output is compared, so a second device or a stray line fails the test too.
    EXPECT_EQ(run.out, "tonewright-sim\n");
    EXPECT_EQ(run.err, "");
}

class ReadIntoEachFormat : public UnitCommandsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReadIntoEachFormat, TheUnitsBankIsWrittenInTheExtensionsFormat) {
    const std::string path = std::string("backup.") + GetParam();
    const ToolRun run = RunTool({"read", "tonewright-sim", path});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("received the bank, written to " + path), std::string::npos) << run.err;
    PatchBankData bank;
    std::string problem;
    // The file is read back in the format its path stands for, then each record is encoded again
    // to compare it with the simulator's own memory. 0 and 99 are the two ends of the bank.
    ASSERT_TRUE(bank::ReadBank(bank::FormatOf(path), path, bank, problem)) << problem;
    for (int n : {0, 42, 99}) EXPECT_EQ(ImageOf(bank[n]), sim->Memory(n)) << n;
}

INSTANTIATE_TEST_SUITE_P(Formats, ReadIntoEachFormat, ::testing::Values("tnw", "syx", "bnk"));

TEST_F(UnitCommandsTest, ReadPatchWritesTheProgramAsOneDump) {
    const ToolRun run = RunTool({"read-patch", "tonewright-sim", "42", "p42.syx"});
    ASSERT_EQ(run.status, 0) << run.err;
    // 7 header bytes, 147 of packed image and the closing byte make 155.
    ASSERT_EQ(fs::file_size("p42.syx"), 155u);
    const std::string bytes = ReadText("p42.syx");
    EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 42);
    SimProcess::Image image{};
    DecodeFromSysEx(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 7, kPackedImageSize, image.data(),
                    image.size());
    EXPECT_EQ(image, sim->Memory(42));
}

TEST_F(UnitCommandsTest, WriteStoresEveryProgramAndVerifiesIt) {
    WriteBytes("bank.syx", BankDump());
    const ToolRun run = RunTool({"write", "tonewright-sim", "bank.syx", "--yes"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Programs are numbered from 0 but counted from 1, so the last line pairs 99 with 100 of 100.
    EXPECT_NE(run.err.find("sent program 99 (100 of 100)"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("reading back the bank"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("verified: the unit holds what was written"), std::string::npos) << run.err;
    // Looks into the simulator itself, so the test does not rest on the tool's own word that the
    // bank was verified.
    for (int n : {0, 57, 99}) EXPECT_EQ(sim->Memory(n), SentImage(n)) << n;
}

TEST_F(UnitCommandsTest, WriteWithoutYesRefusesAndSendsNothing) {
    WriteBytes("bank.syx", BankDump());
    const ToolRun run = RunTool({"write", "tonewright-sim", "bank.syx"});
    // A refusal to start gives 2, while a transfer that was tried and failed gives 1, as
    // FailsWithItsReason expects.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("it writes only when given --yes"), std::string::npos) << run.err;
    sim->Command("edits");  // a line after anything it received
    // Waiting for this answer makes the search below conclusive: a missing RX line then means that
    // nothing came, not that it has yet to be printed.
    ASSERT_TRUE(sim->WaitFor("edits: 0"));
    for (const std::string& line : sim->Lines()) EXPECT_EQ(line.find("RX"), std::string::npos) << line;
}

TEST_F(UnitCommandsTest, WritePatchStoresTheProgramAndVerifiesIt) {
    WritePatchFile("p.syx", 5);
    const ToolRun run = RunTool({"write-patch", "tonewright-sim", "17", "p.syx"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("verified: the unit holds what was written"), std::string::npos) << run.err;
    // The file's dump carries number 5 and the command says 17. Image 5 in memory 17 shows that
    // the command's number decides where the patch goes.
    EXPECT_EQ(sim->Memory(17), SentImage(5));
}

// One way to fail: the simulator's options, the tool's arguments and a text its standard error
// must contain. name becomes part of the gtest name, so it may hold only letters, digits and
// underscores.
struct FailureCase {
    const char* name;
    std::vector<std::string> simArgs;
    std::vector<std::string> args;
    const char* says;
};

class FailsWithItsReason : public UnitCommandsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailsWithItsReason, ExitsNonZeroWithOneLine) {
    const FailureCase& c = GetParam();
    // Replaces the simulator that SetUp started without faults by one with this case's options.
    StartSim(c.simArgs);
    WritePatchFile("p.syx", 1);
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // These are the names the two reading cases give as their output, so a failed read must leave
    // no file behind. The writing case names neither.
    EXPECT_FALSE(fs::exists("out.tnw"));
    EXPECT_FALSE(fs::exists("out.syx"));
}

// In ReadBackDiffers the patch arrives intact, and --corrupt changes one byte of the first dump
// the simulator sends, which is the read-back. NoSuchDevice runs against a simulator without
// faults, so only the name can make it fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailsWithItsReason,
    ::testing::Values(
        FailureCase{"NoAnswer",
                    {"--silent"},
                    {"read-patch", "tonewright-sim", "7", "out.syx"},
                    "tonewright-sim: no answer from the unit to the request for program 7 within 2.0 s"},
        FailureCase{"ReadBackDiffers",
                    {"--corrupt"},
                    {"write-patch", "tonewright-sim", "3", "p.syx"},
                    "tonewright-sim: program 3 as read back from the unit differs from what was written"},
        FailureCase{"NoSuchDevice",
                    {},
                    {"read", "UM-ONE:UM-ONE MIDI 1 20:0", "out.tnw"},
                    "UM-ONE:UM-ONE MIDI 1 20:0: cannot be opened: no such device is listed"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(UnitCommandsTest, ADeviceThatGoesAwayMidWriteEndsIt) {
    WriteBytes("bank.syx", BankDump());
    // RunTool would block until the tool ends, but the simulator has to be killed while the tool
    // still writes. The log file can be polled meanwhile.
    ChildProcess tool(ToolArgv({"write", "tonewright-sim", "bank.syx", "--yes"}),
                      {.pipeInput = false, .pipeOutput = false, .logFile = "tool.err"});
    const auto deadline = std::chrono::steady_clock::now() + SimProcess::kWait;
    // The space after the 9 matters: "sent program 9 (10 of 100)" matches, while "sent program 90"
    // does not. At that point 90 programs are still to be sent.
    while (ReadText("tool.err").find("sent program 9 ") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(sim->Kill()) << ReadText("tool.err");
    // Uses the same deadline as the wait above, so both waits together last no longer than kWait.
    while (tool.Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Checked before Status() is decoded, since a tool still running has no exit status yet.
    ASSERT_FALSE(tool.Running()) << "still writing: " << ReadText("tool.err");
    EXPECT_TRUE(WIFEXITED(tool.Status()) && WEXITSTATUS(tool.Status()) == 1) << tool.Status();
    EXPECT_NE(ReadText("tool.err").find("tonewright-sim: the device went away"), std::string::npos)
        << ReadText("tool.err");
}

}  // namespace
