#pragma once
// The device going away under the editor over real MIDI (a JACK server of
// the test's, or the ALSA sequencer), as the user sees it: every error
// window is read and dismissed as it comes (Bank Write's question answered),
// and what the windows show of the loss is checked.
#include <QMessageBox>
#include <QRegularExpression>
#include <cstdio>

#include "app/device/DeviceSession.h"
#include "e2e/EndToEnd.h"

class LostDeviceFixture : public EndToEnd {
protected:
    using Clock = std::chrono::steady_clock;

    std::unique_ptr<tw::testing::ModalUser> errorUser;
    std::vector<std::string> errorsShown;  // the error windows' texts, in order
    Clock::time_point shownAt{};           // when the first came up
    std::string name;                      // the simulator's pair, as the output lists it

    void SetUp() override {
        EndToEnd::SetUp();
        if (HasFatalFailure()) return;
        name = tw::MidiDeviceName();
        errorUser = std::make_unique<tw::testing::ModalUser>([this](QWidget* modal) {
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
        errorUser.reset();
        EndToEnd::TearDown();
    }

    // The first error window's text; "" while none came.
    std::string Shown() const { return errorsShown.empty() ? std::string() : errorsShown.front(); }

    static QString StatusDevice() { return MainForm->statusBar()->findChild<QLabel*>("StatusDevice")->text(); }
    bool Lost() const { return StatusDevice() == QString::fromStdString("No device (lost " + name + ")"); }

    // Waits for the first error window after the device went, and a moment
    // for any other to follow; how long after gone it came up, recorded
    // and printed.
    Clock::duration ReportedAfter(Clock::time_point gone, std::chrono::milliseconds wait = kWait) {
        EXPECT_TRUE(RunUntil([this] { return !errorsShown.empty(); }, wait)) << "no report";
        RunUntil([] { return false; }, std::chrono::milliseconds(500));
        const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(shownAt - gone);
        RecordProperty("reported_after_ms", static_cast<int>(after.count()));
        std::printf("%s: reported %lld ms after the device went\n",
                    ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                    static_cast<long long>(after.count()));
        return after;
    }

    // What a lost device leaves: closed, named lost, the transfer window
    // gone, the loss logged once, and after it nothing logged as sent and no
    // error but those shown.
    void ExpectClosedAndNothingMoreSent() {
        EXPECT_TRUE(Lost()) << StatusDevice().toStdString();
        EXPECT_FALSE(MainForm->QuadBankWrite->isEnabled());
        EXPECT_FALSE(MainForm->QuadPatchRead->isEnabled());
        EXPECT_FALSE(MainForm->Close->Enabled());
        EXPECT_TRUE(MainForm->Open->Enabled());
        tw::app::TFormTransfer* window = MainForm->Transfers->FormTransfer.Made();
        EXPECT_TRUE(window == nullptr || !window->Visible());
        const QStringList lines = FormDebug->MemoLog->Lines();
        const QString loss = QString::fromStdString("The MIDI device " + name + " went away");
        ASSERT_EQ(lines.count(loss), 1);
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

    static void BankWrite(bool verify) {
        MainForm->Transfers->DeviceVerifyWrites->setChecked(verify);
        MainForm->QuadBankWrite->click();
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
