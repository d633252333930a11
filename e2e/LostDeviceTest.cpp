// The device going away under the editor over real MIDI: the simulator
// killed in the middle of a Bank Write (read back or not) and of a Bank
// Read, the JACK server stopped. Each is reported within about a second of
// the ports going, with what was done; the device is closed and named lost;
// the simulator started again under its name is opened again by itself.
#include "app/device/DevicePlay.h"
#include "e2e/LostDevice.h"

using namespace tw::app;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Generous for a loaded machine: the goal of a second is the benchmark's.
constexpr auto kReportedWithin = 2s;

// On JACK's usual asynchronous server: a synchronous one holds a dead
// client's ports for some 5 s.
class LostDevice : public LostDeviceFixture {
protected:
    tw::testing::JackServer::Mode ServerMode() const override { return tw::testing::JackServer::Mode::Asynchronous; }

    std::unique_ptr<tw::testing::SimProcess> laterSim;
    std::optional<tw::testing::JackServer> laterServer;
};

class WriteLost : public LostDevice, public ::testing::WithParamInterface<bool> {};

TEST_P(WriteLost, SimulatorKilledDuringBankWriteIsReportedAtOnce) {
    BankWrite(GetParam());
    ASSERT_TRUE(RunUntil([this] { return Stored() > 10; }));
    ASSERT_TRUE(sim->Kill());
    const Clock::time_point killed = Clock::now();
    EXPECT_LT(ReportedAfter(killed), kReportedWithin);
    const int written = WrittenIn(Shown());
    EXPECT_GE(written, Stored()) << Shown();
    EXPECT_LT(written, 100) << Shown();
    ExpectClosedAndNothingMoreSent();
}

INSTANTIATE_TEST_SUITE_P(Verify, WriteLost, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& c) {
                             return std::string(c.param ? "ReadBack" : "WithoutReadBack");
                         });

TEST_F(LostDevice, JackServerStoppedDuringBankWriteIsReportedAtOnce) {
    BankWrite(true);
    ASSERT_TRUE(RunUntil([this] { return Stored() > 10; }));
    server->Kill();
    const Clock::time_point stopped = Clock::now();
    EXPECT_LT(ReportedAfter(stopped), kReportedWithin);
    EXPECT_GE(WrittenIn(Shown()), 11) << Shown();
    ExpectClosedAndNothingMoreSent();

    // A server and a simulator again: the device comes back by itself.
    laterServer.emplace("tw-test-", ServerMode());
    ASSERT_TRUE(laterServer->Ready()) << laterServer->Error();
    laterSim = std::make_unique<tw::testing::SimProcess>();
    ASSERT_TRUE(laterSim->Ready()) << laterSim->Error();
    EXPECT_TRUE(RunUntil([] { return StatusDevice() == "tonewright-sim"; })) << StatusDevice().toStdString();
}

// A unit that answers no request: the Bank Read waits for the bank when the
// simulator dies.
class SilentLost : public LostDevice {
protected:
    std::vector<std::string> SimArguments() const override { return {"--silent"}; }
};

TEST_F(SilentLost, SimulatorKilledDuringBankReadIsReportedAtOnce) {
    MainForm->QuadBankRead->click();
    ASSERT_TRUE(sim->WaitFor("silent"));
    ASSERT_TRUE(MainForm->Transfers->Running().Running());
    ASSERT_TRUE(sim->Kill());
    const Clock::time_point killed = Clock::now();
    EXPECT_LT(ReportedAfter(killed), kReportedWithin);
    EXPECT_EQ(Shown(), "Error [19] The MIDI device tonewright-sim went away during Bank Read: no bank was received");
    EXPECT_EQ(StatusText(), "Bank Read: the device went away");
    ExpectClosedAndNothingMoreSent();
}

// Started again under its name, the simulator is opened again and works
// both ways; nothing is sent to it by itself. On the synchronous server,
// which loses nothing on a loaded machine (the loss is told once its ports
// go, some 5 s after the kill).
class Reconnect : public LostDevice {
protected:
    tw::testing::JackServer::Mode ServerMode() const override { return tw::testing::JackServer::Mode::Synchronous; }
};

TEST_F(Reconnect, SimulatorStartedAgainIsReconnected) {
    ASSERT_TRUE(MainForm->Play->DeviceReconnect->isChecked());
    ASSERT_TRUE(sim->Kill());
    ASSERT_TRUE(RunUntil([this] { return Lost(); }));
    EXPECT_EQ(Shown(), "");  // nothing ran: nothing to report

    laterSim = std::make_unique<tw::testing::SimProcess>();
    ASSERT_TRUE(laterSim->Ready()) << laterSim->Error();
    ASSERT_TRUE(RunUntil([] { return StatusDevice() == "tonewright-sim"; })) << StatusDevice().toStdString();
    EXPECT_EQ(StatusText(), "Reconnected to tonewright-sim");
    EXPECT_TRUE(LogHas("Reconnected to tonewright-sim"));
    EXPECT_TRUE(MainForm->Close->Enabled());
    RunUntil([] { return false; }, 300ms);
    for (const std::string& line : laterSim->Lines()) EXPECT_EQ(line.find("RX"), std::string::npos) << line;

    laterSim->Command("send 61");
    EXPECT_TRUE(RunUntil([this] { return EditorImage(61) == laterSim->Memory(61); }));
    SelectPatchNumber(5);
    MainForm->QuadPatchWrite->click();
    EXPECT_TRUE(RunUntil([] { return StatusText() == "Patch Write 5: verified"; })) << StatusText().toStdString();
    EXPECT_EQ(laterSim->Memory(5), EditorImage(5));
}

}  // namespace
