// A device whose ports go away while it is open, and come back, over a MIDI
// service of the test's own: the session notices on its own, ends what runs
// over the device with what was done, names the device lost, and opens it
// again when its ports return while Device > Reconnect Automatically is on.
// The device dialog's lists follow the ports while it is up.
#include <QMessageBox>
#include <QStatusBar>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/device/DevicePlay.h"
#include "app/settings/Settings.h"
#include "app/tests/MidiWindowsFixture.h"
#include "app/windows/Debug.h"
#include "midi/MidiCodes.h"

using namespace tw::app;

namespace {

using Names = std::vector<std::string>;

class DeviceLostTest : public MidiWindowsFixture {
protected:
    void SetUp() override {
        MidiWindowsFixture::SetUp();
        SetSettingValue("Device/WriteGapMs", 0);  // no more than the wire time between messages
    }
    void TearDown() override {
        errors.reset();
        confirm.reset();
        SetSettingValue("Device/WriteGapMs", 100);
        MidiWindowsFixture::TearDown();
    }

    // Runs the message loop for that long.
    static void RunFor(int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    static QString StatusDevice() { return MainForm->statusBar()->findChild<QLabel*>("StatusDevice")->text(); }
    static QString StatusText() { return MainForm->statusBar()->findChild<QLabel*>("StatusTransfer")->text(); }
    static QStringList Log() { return FormDebug->MemoLog->Lines(); }
    static bool Lost() { return StatusDevice() == "No device (lost tonewright-sim)"; }

    static bool DeviceCommandsClosed() {
        return !MainForm->QuadPatchRead->isEnabled() && !MainForm->QuadPatchWrite->isEnabled() &&
               !MainForm->QuadBankRead->isEnabled() && !MainForm->QuadBankWrite->isEnabled() &&
               MainForm->Open->Enabled() && !MainForm->Close->Enabled();
    }
    static bool DeviceCommandsOpen() {
        return MainForm->QuadPatchRead->isEnabled() && MainForm->QuadBankWrite->isEnabled() &&
               !MainForm->Open->Enabled() && MainForm->Close->Enabled();
    }

    // A Bank Write with no read-back under way, the device opened at start,
    // until at least sent messages have gone.
    void BankWriteUnderWay(std::size_t sent) {
        VerifyWrites(false);
        StartupOpeningTheDevice();
        ConfirmQuestions();
        MainForm->QuadBankWrite->click();
        ASSERT_TRUE(RunUntil([this, sent] { return service.Sent().size() >= sent; }));
    }
    // What the Bank Write says when the loss stopped it after n programs.
    static std::string BankWriteLost(std::size_t n) {
        return "Error [19] The MIDI device tonewright-sim went away during Bank Write, after program " +
               std::to_string(n) + " of 100: programs 0–" + std::to_string(n - 1) + " were written";
    }

    // Answers a command's question (Bank Write's) with OK from here on.
    void ConfirmQuestions() {
        confirm.emplace([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::Ok)->click();
        });
    }

    // The ports go; the error window that comes up is read and dismissed.
    void PortsGo(Names outs = {}, Names ins = {}) {
        ReadErrors();
        service.ChangePorts(std::move(outs), std::move(ins));
    }
    void ReadErrors() {
        errors = std::make_unique<tw::testing::ModalUser>([this](QWidget* modal) {
            if (modal != FormError) return;
            shown = FormError->LabelError->Caption();
            sentWhenShown = service.Sent().size();
            ++shownCount;
            FormError->ButtonOk->click();
        });
    }

    // Log lines after the one that says the device went away.
    static QStringList LinesAfterTheLoss() {
        const QStringList lines = Log();
        return lines.mid(lines.indexOf("The MIDI device tonewright-sim went away") + 1);
    }

    std::unique_ptr<tw::testing::ModalUser> errors;
    std::optional<tw::testing::ModalDriver> confirm;
    QString shown;
    int shownCount = 0;
    std::size_t sentWhenShown = 0;
};

struct PortsCase {
    const char* what;
    Names outs, ins;  // what stays listed
    bool lost;
};

class PortsGoing : public DeviceLostTest, public ::testing::WithParamInterface<PortsCase> {};

// Only the open pair's own ports count, each of the two.
TEST_P(PortsGoing, LosesThePairOnlyWhenOneOfItsPortsGoes) {
    service.ChangePorts({"tonewright-sim", "other"}, {"tonewright-sim", "other"});
    StartupOpeningTheDevice();
    ASSERT_TRUE(DeviceCommandsOpen());
    PortsGo(GetParam().outs, GetParam().ins);
    if (GetParam().lost) {
        ASSERT_TRUE(RunUntil(Lost)) << StatusDevice().toStdString();
        EXPECT_TRUE(DeviceCommandsClosed());
        EXPECT_TRUE(Log().contains("The MIDI device tonewright-sim went away"));
        EXPECT_EQ(service.openOut, -1);  // closed
        EXPECT_EQ(service.openIn, -1);
        EXPECT_EQ(shown, "");  // nothing ran over it: nothing to report
    } else {
        RunFor(300);
        EXPECT_EQ(StatusDevice(), "tonewright-sim");
        EXPECT_TRUE(DeviceCommandsOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ports, PortsGoing,
    ::testing::Values(PortsCase{"both", {"other"}, {"other"}, true},
                      PortsCase{"output", {"other"}, {"tonewright-sim", "other"}, true},
                      PortsCase{"input", {"tonewright-sim", "other"}, {"other"}, true},
                      PortsCase{"the service", {}, {}, true},
                      PortsCase{"another device", {"tonewright-sim"}, {"tonewright-sim"}, false}),
    [](const ::testing::TestParamInfo<PortsCase>& c) {
        std::string name = c.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The Bank Write stops at once, says how far it came, and nothing more is
// sent or logged as sent.
TEST_F(DeviceLostTest, BankWriteStopsAtOnceSayingWhatWasWritten) {
    ASSERT_NO_FATAL_FAILURE(BankWriteUnderWay(23));
    PortsGo();
    ASSERT_TRUE(RunUntil([this] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown.toStdString(), BankWriteLost(sentWhenShown));
    EXPECT_TRUE(Lost());
    EXPECT_EQ(StatusText(), "Bank Write: the device went away");
    EXPECT_FALSE(MainForm->Transfers->FormTransfer->Visible());
    EXPECT_TRUE(DeviceCommandsClosed());
    RunFor(300);
    EXPECT_EQ(service.Sent().size(), sentWhenShown);
    for (const QString& line : LinesAfterTheLoss()) EXPECT_FALSE(line.startsWith("TX")) << line.toStdString();
}

// A send that fails with the ports gone before the service told of it: the
// ports are looked at at once, and the failure is reported as the loss, once,
// the message that failed not counted as written.
TEST_F(DeviceLostTest, ASendFailingAsThePortsGoIsReportedAsTheLoss) {
    // The failure is looked at well before the next message is due.
    SetSettingValue("Device/WriteGapMs", 300);
    ASSERT_NO_FATAL_FAILURE(BankWriteUnderWay(3));
    ReadErrors();
    service.PortsGoUntold(tw::midi::MMSYSERR_NODRIVER);
    ASSERT_TRUE(RunUntil([this] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown.toStdString(), BankWriteLost(sentWhenShown));
    EXPECT_TRUE(Lost());
    EXPECT_EQ(StatusText(), "Bank Write: the device went away");
    RunFor(300);
    EXPECT_EQ(shownCount, 1);
    EXPECT_EQ(service.Sent().size(), sentWhenShown);
    EXPECT_TRUE(DeviceCommandsClosed());
}

struct AwaitingCase {
    const char* what;
    std::function<void()> command;
    std::size_t sent;  // messages out when the answer is awaited
    const char* report;
};

class LostAwaiting : public DeviceLostTest, public ::testing::WithParamInterface<AwaitingCase> {};

// Lost while the unit's answer is awaited: what was asked and not received.
TEST_P(LostAwaiting, ReportsWhatWasNotReceived) {
    StartupOpeningTheDevice();
    MainForm->Editor->QuadPatchNum->SetText("5");
    ConfirmQuestions();
    GetParam().command();
    ASSERT_TRUE(RunUntil([] { return MainForm->Transfers->Running().Awaiting(); }));
    EXPECT_EQ(service.Sent().size(), GetParam().sent);
    PortsGo();
    ASSERT_TRUE(RunUntil([this] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown.toStdString(), std::string("Error [19] The MIDI device tonewright-sim went away during ") +
                                       GetParam().report);
    EXPECT_FALSE(MainForm->Transfers->Running().Running());
    EXPECT_TRUE(Lost());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LostAwaiting,
    ::testing::Values(
        AwaitingCase{"BankRead", [] { MainForm->QuadBankRead->click(); }, 1, "Bank Read: no bank was received"},
        AwaitingCase{"PatchRead", [] { MainForm->QuadPatchRead->click(); }, 1,
                     "Patch Read 5: program 5 was not received"},
        AwaitingCase{"PatchWriteReadBack", [] { MainForm->QuadPatchWrite->click(); }, 2,
                     "Patch Write 5: program 5 was written, not read back"},
        AwaitingCase{"BankWriteReadBack", [] { MainForm->QuadBankWrite->click(); }, 101,
                     "Bank Write, after program 100 of 100: programs 0–99 were written, not read back"}),
    [](const ::testing::TestParamInfo<AwaitingCase>& c) { return std::string(c.param.what); });

// The ports come back under the same names: opened again and said so; the
// Bank Write that was stopped does not start again by itself.
TEST_F(DeviceLostTest, PortsComingBackReconnectWithoutRestartingTheTransfer) {
    ASSERT_NO_FATAL_FAILURE(BankWriteUnderWay(3));
    EXPECT_TRUE(MainForm->Play->DeviceReconnect->isChecked());  // on at first
    PortsGo();
    ASSERT_TRUE(RunUntil([this] { return !shown.isEmpty(); }));
    ASSERT_TRUE(Lost());
    RunFor(300);
    EXPECT_TRUE(Lost());  // waited for

    service.ChangePorts({"tonewright-sim"}, {"tonewright-sim"});
    ASSERT_TRUE(RunUntil([] { return StatusDevice() == "tonewright-sim"; }));
    EXPECT_EQ(StatusText(), "Reconnected to tonewright-sim");
    EXPECT_TRUE(Log().contains("Reconnected to tonewright-sim"));
    EXPECT_TRUE(DeviceCommandsOpen());
    EXPECT_EQ(service.openOut, 0);
    EXPECT_EQ(service.openIn, 0);
    RunFor(300);
    EXPECT_EQ(service.Sent().size(), sentWhenShown);
    EXPECT_FALSE(MainForm->Transfers->Running().Running());
}

// The ports come back while the user still reads the loss's error window,
// the loss found by a failed send (the session's port timer free to run
// meanwhile): opened again once the window is dismissed and the lost pair
// closed.
TEST_F(DeviceLostTest, PortsBackWhileTheLossIsShownReconnectOnceItIsDismissed) {
    SetSettingValue("Device/WriteGapMs", 300);
    ASSERT_NO_FATAL_FAILURE(BankWriteUnderWay(3));
    errors = std::make_unique<tw::testing::ModalUser>([this](QWidget* modal) {
        if (modal != FormError) return;
        shown = FormError->LabelError->Caption();
        service.ChangePorts({"tonewright-sim"}, {"tonewright-sim"});
        RunFor(300);  // still reading
        FormError->ButtonOk->click();
    });
    service.PortsGoUntold(tw::midi::MMSYSERR_NODRIVER);
    ASSERT_TRUE(RunUntil([this] { return !shown.isEmpty(); }));
    ASSERT_TRUE(RunUntil([] { return StatusDevice() == "tonewright-sim"; })) << StatusDevice().toStdString();
    EXPECT_EQ(StatusText(), "Reconnected to tonewright-sim");
    EXPECT_TRUE(DeviceCommandsOpen());
    EXPECT_EQ(service.openOut, 0);
    EXPECT_EQ(service.openIn, 0);
}

// An interface plugged in again comes back under other numbers: the same
// device all the same.
TEST_F(DeviceLostTest, AnInterfacePluggedInAgainUnderOtherNumbersReconnects) {
    service.ChangePorts({"UM-ONE:UM-ONE MIDI 1 20:0"}, {"UM-ONE:UM-ONE MIDI 1 20:0"});
    StartupOpeningTheDevice();
    ASSERT_EQ(StatusDevice(), "UM-ONE:UM-ONE MIDI 1 20:0");
    service.ChangePorts({}, {});
    ASSERT_TRUE(RunUntil([] { return StatusDevice() == "No device (lost UM-ONE:UM-ONE MIDI 1 20:0)"; }));
    service.ChangePorts({"Midi Through:Midi Through Port-0 14:0", "UM-ONE:UM-ONE MIDI 1 24:0"},
                        {"Midi Through:Midi Through Port-0 14:0", "UM-ONE:UM-ONE MIDI 1 24:0"});
    ASSERT_TRUE(RunUntil([] { return StatusDevice() == "UM-ONE:UM-ONE MIDI 1 24:0"; }));
    EXPECT_EQ(service.openOut, 1);
    EXPECT_EQ(service.openIn, 1);
}

// Unchecked, and remembered so: the device stays lost, and the user opens
// one through the dialog.
TEST_F(DeviceLostTest, WithoutReconnectTheLostDeviceStaysClosed) {
    StartupOpeningTheDevice();
    MainForm->Play->DeviceReconnect->Click();
    EXPECT_FALSE(MainForm->Play->DeviceReconnect->isChecked());
    EXPECT_FALSE(SettingValue("Device/Reconnect", true).toBool());
    PortsGo();
    ASSERT_TRUE(RunUntil(Lost));
    service.ChangePorts({"tonewright-sim"}, {"tonewright-sim"});
    RunFor(300);
    EXPECT_TRUE(Lost());
    EXPECT_TRUE(DeviceCommandsClosed());

    tw::testing::ModalDriver user([](QWidget*) { FormDevice->ButtonMidiDevOpen->click(); });
    MainForm->Open->Click();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(StatusDevice(), "tonewright-sim");
    EXPECT_TRUE(DeviceCommandsOpen());
}

// The user's own Close forgets the device: nothing is waited for.
TEST_F(DeviceLostTest, ADeviceClosedByTheUserIsNotReopened) {
    StartupOpeningTheDevice();
    MainForm->Close->Click();
    service.ChangePorts({}, {});
    RunFor(300);
    service.ChangePorts({"tonewright-sim"}, {"tonewright-sim"});
    RunFor(300);
    EXPECT_EQ(StatusDevice(), "No device");
    EXPECT_TRUE(DeviceCommandsClosed());
}

// While the dialog is up its lists follow the ports; the input chosen stays
// chosen while it is listed.
TEST_F(DeviceLostTest, TheDeviceDialogFollowsThePorts) {
    StartupCancellingTheDeviceDialog();
    QStringList entries, later;
    QString chosen;
    tw::testing::ModalDriver user([&](QWidget*) {
        const auto listed = [](const char* name) {
            return [name] { return FormDevice->ComboBoxInDevs->findText(name) >= 0; };
        };
        service.ChangePorts({"tonewright-sim", "new-synth"}, {"tonewright-sim", "new-synth"});
        if (RunUntil(listed("new-synth"))) {
            FormDevice->ComboBoxInDevs->setCurrentIndex(FormDevice->ComboBoxInDevs->findText("new-synth"));
            for (int i = 0; i < FormDevice->ComboBoxOutDevs->count(); ++i)
                entries << FormDevice->ComboBoxOutDevs->itemText(i);
            service.ChangePorts({"new-synth"}, {"new-synth", "keys"});
            RunUntil([&] { return !listed("tonewright-sim")() && listed("keys")(); });
            for (int i = 0; i < FormDevice->ComboBoxInDevs->count(); ++i)
                later << FormDevice->ComboBoxInDevs->itemText(i);
            chosen = FormDevice->ComboBoxInDevs->currentText();
        }
        FormDevice->ButtonMidiDevCancel->click();
    });
    MainForm->Open->Click();
    ASSERT_TRUE(user.Done());
    EXPECT_EQ(entries, (QStringList{"tonewright-sim", "new-synth"}));
    EXPECT_EQ(later, (QStringList{"new-synth", "keys"}));
    EXPECT_EQ(chosen, "new-synth");
    EXPECT_EQ(FormDevice->ComboBoxOutDevs->currentText(), "new-synth");
}

}  // namespace
