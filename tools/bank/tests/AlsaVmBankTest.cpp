// tonewright-bank against the simulator on the ALSA sequencer, inside the
// ALSA tests' virtual machine (scripts/alsa-vm.sh): the devices listed, a
// Bank Read and a verified Bank Write, the device named without its numbers.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "patch/PatchImage.h"
#include "sysex/Messages.h"
#include "testing/SimProcess.h"
#include "testing/TempDir.h"
#include "tools/sim/BankFile.h"
#include "tools/sim/Patterns.h"

namespace {

using tw::testing::SimProcess;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// The tool where the test runs: TW_BANK_TOOL in the virtual machine.
ToolRun RunTool(const std::string& args) {
    const char* tool = std::getenv("TW_BANK_TOOL");
    const std::string command = std::string(tool ? tool : TW_BANK_TOOL) + " " + args + " >tool.out 2>tool.err";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, tw::testing::ReadText("tool.out"),
            tw::testing::ReadText("tool.err")};
}

TEST(BankToolOverAlsa, ReadsAndWritesTheSimulatorsBank) {
    SimProcess sim({"--alsa"});
    ASSERT_TRUE(sim.Ready()) << sim.Error();
    const ToolRun devices = RunTool("devices");
    ASSERT_EQ(devices.status, 0) << devices.err;
    EXPECT_NE(devices.out.find("tonewright-sim:tonewright-sim 1"), std::string::npos) << devices.out;

    const tw::PatchBankData bank = tw::sim::BuiltInPatterns();
    const ToolRun read = RunTool("read tonewright-sim:tonewright-sim read.syx");
    ASSERT_EQ(read.status, 0) << read.err;
    const std::vector<std::uint8_t> dump = tw::BankDumpMessage(bank);
    EXPECT_EQ(tw::testing::ReadText("read.syx"), std::string(dump.begin(), dump.end()));

    tw::PatchBankData reversed;
    for (int n = 0; n < tw::kBankSize; ++n) reversed[n] = bank[tw::kBankSize - 1 - n];
    std::string error;
    ASSERT_TRUE(tw::sim::WriteBankFile("write.tnw", reversed, error)) << error;
    const ToolRun write = RunTool("write tonewright-sim:tonewright-sim write.tnw --yes");
    ASSERT_EQ(write.status, 0) << write.err;
    for (int n = 0; n < tw::kBankSize; ++n) {
        SimProcess::Image image{};
        tw::EncodeImage(reversed[n], image.data());
        EXPECT_EQ(sim.Memory(n), image) << "memory " << n;
    }
}

}  // namespace
