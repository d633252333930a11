// Writes that land in the simulator's memories and are read back, and a
// unit that answers wrongly, late or not at all: each reported by program.
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <cstring>

#include "app/device/DeviceTransfers.h"
#include "app/windows/Error.h"
#include "app/settings/Settings.h"
#include "app/device/Transfer.h"
#include "common/Log.h"
#include "e2e/EndToEnd.h"

using namespace tw::app;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Forwards every line to the log window and notes when each program dump
// was handed to the device.
class DumpTimes : public tw::LogSink {
public:
    // Puts itself in the window's place as the log's sink, so each line passes through here first.
    // The window is only borrowed and must outlive this object, whose destructor makes it the sink
    // again.
    explicit DumpTimes(tw::LogSink* window) : window_(window) { tw::SetLogSink(this); }
    ~DumpTimes() override { tw::SetLogSink(window_); }

    std::vector<Clock::time_point> sent;

    void LogLine(std::string_view text) override { window_->LogLine(text); }
    void LogBytes(std::string_view caption, int count, const std::uint8_t* bytes) override {
        // The time is taken before the line goes on to the window, so the window's own work does
        // not shift it. Other traffic is forwarded but not counted.
        if (caption.starts_with("TX 155")) sent.push_back(Clock::now());
        window_->LogBytes(caption, count, bytes);
    }

private:
    tw::LogSink* window_;
};

class WriteEndToEnd : public EndToEnd {
protected:
    void TearDown() override {
        // TearDown runs even when an ASSERT has ended the test early, so a gap of 50 ms does not
        // reach later tests.
        SetSettingValue("Device/WriteGapMs", 100);
        EndToEnd::TearDown();
    }

    static QString Outcome() { return MainForm->statusBar()->findChild<QLabel*>("StatusTransfer")->text(); }

    // Bank Write, its question answered with Ok.
    static void BankWrite() {
        // The driver must exist before the click, because the question is modal and the click does
        // not return until it is answered.
        tw::testing::ModalDriver user([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::Ok)->click();
        });
        MainForm->QuadBankWrite->click();
    }

};

TEST_F(WriteEndToEnd, BankWriteStopsWhenAskedThenLandsAllHundredPacedAndVerified) {
    SetSettingValue("Device/WriteGapMs", 50);
    DumpTimes times(FormDebug);
    TFormTransfer& window = *MainForm->Transfers->FormTransfer;

    BankWrite();
    EXPECT_TRUE(window.Visible());
    ASSERT_TRUE(RunUntil([&] { return times.sent.size() >= 3; }));
    // Programs count from 0, so with three dumps sent the last is program 2. One arg() fills both
    // places marked %1.
    EXPECT_EQ(window.LabelTransfer->Caption(), QString("Writing program %1 to memory %1").arg(times.sent.size() - 1));
    window.ButtonTransferStop->click();
    // Counted after the stop: with 3 dumps sent, the outcome must read programs 0–2 written and
    // 3–99 not.
    const std::size_t stoppedAt = times.sent.size();
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(Outcome(), QString("Bank Write: stopped: programs 0–%1 written; %2–99 not").arg(stoppedAt - 1).arg(stoppedAt));
    // A condition that is never true keeps events running for the full 300 ms, time enough for a
    // further dump to show if the stop had not held.
    RunUntil([] { return false; }, 300ms);
    EXPECT_EQ(times.sent.size(), stoppedAt);

    times.sent.clear();
    BankWrite();
    // Waits for the end of the transfer, not for its success, so a failed write shows its own
    // outcome in the next check instead of a timeout.
    ASSERT_TRUE(RunUntil([] { return !MainForm->Transfers->Running().Running(); }, 60s));
    EXPECT_EQ(Outcome(), "Bank Write: verified");
    EXPECT_FALSE(window.Visible());
    ASSERT_EQ(times.sent.size(), 100u);
    for (std::size_t i = 1; i < times.sent.size(); ++i)
        EXPECT_GE(times.sent[i] - times.sent[i - 1], tw::WireTime(155) + 50ms) << "before program " << i;
    for (int n = 0; n < 100; ++n) EXPECT_EQ(sim->Memory(n), EditorImage(n)) << "memory " << n;
    EXPECT_TRUE(LogHas("Bank Write: verified"));
    EXPECT_FALSE(LogHas("RX: Sysex bank, bytes: 14701"));  // compared, never stored
}

TEST_F(WriteEndToEnd, AUnitThatAnswersWronglyLateOrNotIsReported) {
    SelectPatchNumber(12);
    const tw::PatchRecord written = Records()[12];
    Simulator("corrupt");
    EXPECT_EQ(ErrorFrom(MainForm->QuadPatchWrite),
              "Error [74] Patch Write 12: program 12 as read back from the unit differs from what was written");
    EXPECT_EQ(sim->Memory(12), EditorImage(12));  // the write itself landed
    // The whole record is compared with the copy taken before the write: the differing read-back
    // must not reach the editor's bank.
    EXPECT_EQ(std::memcmp(&Records()[12], &written, sizeof written), 0);

    Simulator("drop 1");
    EXPECT_EQ(ErrorFrom(MainForm->QuadPatchWrite),
              "Error [110] No answer from the unit to the read-back of program 12 within 2.0 s");
    EXPECT_TRUE(LogHas("***ERROR: No answer from the unit to the read-back of program 12 within 2.0 s"));

    SelectPatchNumber(7);
    Simulator("silent on");
    const Clock::time_point asked = Clock::now();
    EXPECT_EQ(ErrorFrom(MainForm->QuadPatchRead),
              "Error [110] No answer from the unit to the request for program 7 within 2.0 s");
    EXPECT_GE(Clock::now() - asked, tw::WireTime(155) + tw::kAnswerPatience);
    EXPECT_EQ(Outcome(), "Patch Read 7: no answer");

    // An answer after the bound is stored as any dump from the unit.
    Simulator("silent off");
    // 2500 ms is beyond the 2.0 s bound, so the error comes first and the dump about half a second
    // later.
    Simulator("late 2500");
    EXPECT_EQ(ErrorFrom(MainForm->QuadPatchRead),
              "Error [110] No answer from the unit to the request for program 7 within 2.0 s");
    ASSERT_TRUE(RunUntil([] { return EditorName(7) == "Sim 07 Cfg 7"; }));
    EXPECT_EQ(EditorImage(7), sim->Memory(7));
}

}  // namespace
