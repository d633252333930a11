// The device going away under the editor over the ALSA sequencer, inside the
// ALSA tests' virtual machine (scripts/alsa-vm.sh): the simulator killed in
// the middle of a Bank Write (read back or not) and of a Bank Read. Each is
// reported once, as the loss, with what was done: the device closed and
// named lost in the status bar. The simulator started again under its name,
// with another client number, is opened again by itself.
#include <QMessageBox>
#include <QRegularExpression>
#include <cstdio>

#include "app/device/DevicePlay.h"
#include "e2e/EndToEnd.h"
#include "midi/PortNames.h"

using namespace tw::app;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Generous for a loaded machine under software emulation: the goal of a
// second is the port watch's, and the time is printed for the reader.
constexpr auto kReportWait = 5s;

class LostOverAlsa : public EndToEnd {
protected:
    bool OverAlsa() const override { return true; }

    std::unique_ptr<tw::testing::ModalUser> user;
    std::vector<std::string> errorsShown;
    Clock::time_point shownAt{};
    std::string name;  // the simulator's pair, as the output lists it

    void SetUp() override {
        EndToEnd::SetUp();
        if (HasFatalFailure()) return;
        name = tw::MidiDeviceName();
        user = std::make_unique<tw::testing::ModalUser>([this](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {  // Bank Write's question
                if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
                return;
            }
            if (modal != FormError) return;
            if (errorsShown.empty()) shownAt = Clock::now();
            errorsShown.push_back(FormError->LabelError->Caption().toStdString());
            FormError->ButtonOk->click();
        });
    }
    void TearDown() override {
        user.reset();
        EndToEnd::TearDown();
    }

    static QString StatusDevice() { return MainForm->statusBar()->findChild<QLabel*>("StatusDevice")->text(); }
    bool Lost() const { return StatusDevice() == QString::fromStdString("No device (lost " + name + ")"); }

    // Kills the simulator and waits for what the user is shown: the one
    // error window, then a moment for any other to follow.
    void KillAndAwaitTheReport() {
        ASSERT_TRUE(sim->Kill());
        const Clock::time_point killed = Clock::now();
        ASSERT_TRUE(RunUntil([this] { return !errorsShown.empty(); }, kReportWait)) << "no report";
        const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(shownAt - killed);
        std::printf("%s: reported %lld ms after the kill\n",
                    ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                    static_cast<long long>(after.count()));
        RunUntil([] { return false; }, 500ms);
    }

    // What a lost device leaves: closed, named lost, the loss logged once,
    // and after it nothing logged as sent and no error but those shown.
    void ExpectClosedAndNothingMoreSent() {
        EXPECT_TRUE(Lost()) << StatusDevice().toStdString();
        EXPECT_FALSE(MainForm->QuadBankWrite->isEnabled());
        EXPECT_FALSE(MainForm->QuadPatchRead->isEnabled());
        EXPECT_FALSE(MainForm->Close->Enabled());
        EXPECT_TRUE(MainForm->Open->Enabled());
        EXPECT_FALSE(MainForm->Transfers->FormTransfer->Visible());
        const QStringList lines = FormDebug->MemoLog->Lines();
        const QString loss = QString::fromStdString("The MIDI device " + name + " went away");
        EXPECT_EQ(lines.count(loss), 1);
        QStringList errors, shown;
        for (const QString& line : lines.mid(lines.indexOf(loss))) {
            EXPECT_FALSE(line.startsWith("TX")) << line.toStdString();
            if (line.startsWith("***ERROR")) errors << line;
        }
        for (const std::string& error : errorsShown)
            shown << "***ERROR: " + QString::fromStdString(error).section("] ", 1);
        EXPECT_EQ(errors, shown);
    }

    // The programs the simulator stored from the Bank Write.
    long Stored() const {
        const std::vector<std::string> lines = sim->Lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("program dump") != std::string::npos && line.find("stored in memory") != std::string::npos;
        });
    }

    // How many programs the Bank Write's report says were written; -1 when
    // it is not that report.
    int WrittenIn(const std::string& report) const {
        const QRegularExpression pattern(
            "^Error \\[19\\] " +
            QRegularExpression::escape(QString::fromStdString("The MIDI device " + name + " went away")) +
            " during Bank Write, after program (\\d+) of 100: programs 0–(\\d+) were written$");
        const QRegularExpressionMatch match = pattern.match(QString::fromStdString(report));
        if (!match.hasMatch()) return -1;
        const int after = match.captured(1).toInt();
        return match.captured(2).toInt() == after - 1 ? after : -1;
    }
};

class WriteLostOverAlsa : public LostOverAlsa, public ::testing::WithParamInterface<bool> {};

TEST_P(WriteLostOverAlsa, SimulatorKilledDuringBankWriteIsReportedOnceAsTheLoss) {
    MainForm->Transfers->DeviceVerifyWrites->setChecked(GetParam());
    MainForm->QuadBankWrite->click();
    ASSERT_TRUE(RunUntil([this] { return Stored() > 10; }));
    KillAndAwaitTheReport();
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
    KillAndAwaitTheReport();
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
