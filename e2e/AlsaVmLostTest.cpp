// The device going away under the editor over the ALSA sequencer, inside the
// ALSA tests' virtual machine (scripts/alsa-vm.sh): the simulator killed in
// the middle of a Bank Write (read back or not) and of a Bank Read. Each is
// reported once, as the loss, with what was done: the device closed and
// named lost in the status bar. The simulator started again under its name,
// with another client number, is opened again by itself.
#include "app/device/DevicePlay.h"
#include "e2e/LostDevice.h"
#include "midi/PortNames.h"

using namespace tw::app;

namespace {

using namespace std::chrono_literals;

// Generous for a loaded machine under software emulation: the goal of a
// second is the port watch's, and the time is printed for the reader.
constexpr auto kReportWait = 5s;

class LostOverAlsa : public LostDeviceFixture {
protected:
    bool OverAlsa() const override { return true; }
};

class WriteLostOverAlsa : public LostOverAlsa, public ::testing::WithParamInterface<bool> {};

TEST_P(WriteLostOverAlsa, SimulatorKilledDuringBankWriteIsReportedOnceAsTheLoss) {
    BankWrite(GetParam());
    ASSERT_TRUE(RunUntil([this] { return Stored() > 10; }));
    ASSERT_TRUE(sim->Kill());
    ReportedAfter(Clock::now(), kReportWait);
    ASSERT_EQ(errorsShown.size(), 1u) << errorsShown.back();
    const int written = WrittenIn(errorsShown[0]);
    EXPECT_GT(written, 10) << errorsShown[0];
    EXPECT_LT(written, 100) << errorsShown[0];
    EXPECT_EQ(StatusText(), "Bank Write: the device went away");
    ExpectClosedAndNothingMoreSent();
}

INSTANTIATE_TEST_SUITE_P(Verify, WriteLostOverAlsa, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& c) {
    return std::string(c.param ? "ReadBack" : "WithoutReadBack");
});

// A unit that answers no request: the Bank Read waits for the bank when the
// simulator dies.
class SilentLostOverAlsa : public LostOverAlsa {
protected:
    std::vector<std::string> SimArguments() const override { return {"--silent"}; }
};

TEST_F(SilentLostOverAlsa, SimulatorKilledDuringBankReadIsReportedOnceAsTheLoss) {
    MainForm->QuadBankRead->click();
    ASSERT_TRUE(sim->WaitFor("silent"));
    ASSERT_TRUE(MainForm->Transfers->Running().Running());
    ASSERT_TRUE(sim->Kill());
    ReportedAfter(Clock::now(), kReportWait);
    EXPECT_EQ(errorsShown, std::vector<std::string>{"Error [19] The MIDI device " + name +
                                                    " went away during Bank Read: no bank was received"});
    EXPECT_EQ(StatusText(), "Bank Read: the device went away");
    ExpectClosedAndNothingMoreSent();
}

// Started again, the simulator comes under another client number: opened
// again as the same device, and it works both ways; nothing is sent to it
// by itself.
TEST_F(LostOverAlsa, SimulatorStartedAgainIsReconnected) {
    ASSERT_TRUE(MainForm->Play->DeviceReconnect->isChecked());
    ASSERT_TRUE(sim->Kill());
    ASSERT_TRUE(RunUntil([this] { return Lost(); }, kReportWait)) << StatusDevice().toStdString();
    EXPECT_EQ(errorsShown, std::vector<std::string>{});  // nothing ran: nothing to report

    // Another client takes the number the simulator had, as another device
    // plugged in meanwhile would.
    tw::testing::SimProcess other({"--alsa", "--name", "another-unit"});
    ASSERT_TRUE(other.Ready()) << other.Error();
    sim = std::make_unique<tw::testing::SimProcess>(std::vector<std::string>{"--alsa"});
    ASSERT_TRUE(sim->Ready()) << sim->Error();
    ASSERT_TRUE(RunUntil([] { return tw::MidiInActive(); }, kReportWait)) << StatusDevice().toStdString();
    const std::string again = tw::MidiDeviceName();
    EXPECT_NE(again, name);
    EXPECT_EQ(tw::midi::StableName(again), tw::midi::StableName(name));
    EXPECT_EQ(StatusDevice().toStdString(), again);
    EXPECT_EQ(StatusText().toStdString(), "Reconnected to " + again);
    EXPECT_TRUE(LogHas(QString::fromStdString("Reconnected to " + again)));
    EXPECT_TRUE(MainForm->Close->Enabled());
    RunUntil([] { return false; }, 300ms);
    for (const std::string& line : sim->Lines()) EXPECT_EQ(line.find("RX"), std::string::npos) << line;

    sim->Command("send 61");
    EXPECT_TRUE(RunUntil([this] { return EditorImage(61) == sim->Memory(61); }));
    SelectPatchNumber(5);
    MainForm->QuadPatchWrite->click();
    EXPECT_TRUE(RunUntil([] { return StatusText() == "Patch Write 5: verified"; })) << StatusText().toStdString();
    EXPECT_EQ(sim->Memory(5), EditorImage(5));
    EXPECT_EQ(errorsShown, std::vector<std::string>{});
}

}  // namespace
