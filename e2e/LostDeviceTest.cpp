// The device going away under the editor over real MIDI: the simulator
// killed in the middle of a Bank Write (read back or not) and of a Bank
// Read, the JACK server stopped. Each is reported within about a second of
// the ports going, with what was done; the device is closed and named lost;
// the simulator started again under its name is opened again by itself.
#include <QMessageBox>
#include <QRegularExpression>

#include "app/device/DevicePlay.h"
#include "app/device/DeviceSession.h"
#include "e2e/EndToEnd.h"

using namespace tw::app;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Generous for a loaded machine: the goal of a second is the benchmark's.
constexpr auto kReportedWithin = 2s;

// On JACK's usual asynchronous server: a synchronous one holds a dead
// client's ports for some 5 s.
class LostDevice : public EndToEnd {
protected:
    tw::testing::JackServer::Mode ServerMode() const override { return tw::testing::JackServer::Mode::Asynchronous; }

    std::unique_ptr<tw::testing::ModalUser> errorUser;
    std::string errorShown;
    Clock::time_point lostAt{};
    std::unique_ptr<tw::testing::SimProcess> laterSim;
    std::optional<tw::testing::JackServer> laterServer;

    void SetUp() override {
        EndToEnd::SetUp();
        if (HasFatalFailure()) return;
        MainForm->TheDevice.Listen([this](DeviceEvent event) {
            if (event == DeviceEvent::Lost) lostAt = Clock::now();
        });
        errorUser = std::make_unique<tw::testing::ModalUser>([this](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {  // Bank Write's question
                if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
                return;
            }
            if (modal != FormError) return;
            errorShown = FormError->LabelError->Caption().toStdString();
            FormError->ButtonOk->click();
        });
    }
    void TearDown() override {
        errorUser.reset();
        EndToEnd::TearDown();
    }

    static QString StatusDevice() { return MainForm->statusBar()->findChild<QLabel*>("StatusDevice")->text(); }
    static bool Lost() { return StatusDevice() == "No device (lost tonewright-sim)"; }

    // Waits for the report of a transfer stopped by the loss; how long after
    // gone it came.
    Clock::duration ReportedAfter(Clock::time_point gone) {
        EXPECT_TRUE(RunUntil([this] { return !errorShown.empty(); })) << "no report";
        EXPECT_NE(lostAt, Clock::time_point{});
        return lostAt - gone;
    }

    // What a lost device leaves: closed, named lost, nothing more sent.
    void ExpectClosedAndNothingMoreSent() {
        EXPECT_TRUE(Lost()) << StatusDevice().toStdString();
        EXPECT_FALSE(MainForm->QuadBankWrite->isEnabled());
        EXPECT_FALSE(MainForm->QuadPatchRead->isEnabled());
        EXPECT_FALSE(MainForm->Close->Enabled());
        EXPECT_TRUE(MainForm->Open->Enabled());
        const QStringList lines = FormDebug->MemoLog->Lines();
        const qsizetype at = lines.indexOf("The MIDI device tonewright-sim went away");
        ASSERT_GE(at, 0);
        for (const QString& line : lines.mid(at)) EXPECT_FALSE(line.startsWith("TX")) << line.toStdString();
    }

    // The programs the simulator stored from the Bank Write.
    long Stored() const {
        const std::vector<std::string> lines = sim->Lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("program dump") != std::string::npos && line.find("stored in memory") != std::string::npos;
        });
    }

    static void BankWrite(bool verify) {
        MainForm->Transfers->DeviceVerifyWrites->setChecked(verify);
        MainForm->QuadBankWrite->click();
    }

    // The Bank Write's report: how many programs it says were written.
    static int WrittenIn(const std::string& report) {
        static const QRegularExpression pattern(
            "^Error \\[19\\] The MIDI device tonewright-sim went away during Bank Write, after program (\\d+) of 100: "
            "programs 0–(\\d+) were written$");
        const QRegularExpressionMatch match = pattern.match(QString::fromStdString(report));
        if (!match.hasMatch()) return -1;
        const int after = match.captured(1).toInt();
        return match.captured(2).toInt() == after - 1 ? after : -1;
    }
};

class WriteLost : public LostDevice, public ::testing::WithParamInterface<bool> {};

TEST_P(WriteLost, SimulatorKilledDuringBankWriteIsReportedAtOnce) {
    BankWrite(GetParam());
    ASSERT_TRUE(RunUntil([this] { return Stored() > 10; }));
    ASSERT_TRUE(sim->Kill());
    const Clock::time_point killed = Clock::now();
    const Clock::duration after = ReportedAfter(killed);
    RecordProperty("reported_after_ms", static_cast<int>(after / 1ms));
    EXPECT_LT(after, kReportedWithin);
    const int written = WrittenIn(errorShown);
    EXPECT_GE(written, Stored()) << errorShown;
    EXPECT_LT(written, 100) << errorShown;
    TFormTransfer* window = MainForm->Transfers->FormTransfer.Made();
    EXPECT_TRUE(window == nullptr || !window->Visible());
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
    const Clock::duration after = ReportedAfter(stopped);
    RecordProperty("reported_after_ms", static_cast<int>(after / 1ms));
    EXPECT_LT(after, kReportedWithin);
    EXPECT_GE(WrittenIn(errorShown), 11) << errorShown;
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
    const Clock::duration after = ReportedAfter(killed);
    RecordProperty("reported_after_ms", static_cast<int>(after / 1ms));
    EXPECT_LT(after, kReportedWithin);
    EXPECT_EQ(errorShown, "Error [19] The MIDI device tonewright-sim went away during Bank Read: no bank was received");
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
    ASSERT_TRUE(RunUntil(Lost));
    EXPECT_EQ(errorShown, "");  // nothing ran: nothing to report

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
