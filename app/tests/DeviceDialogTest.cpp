// The device dialog at start and from Device > Open, Device > Close, the end
// of the program, and the receive path's two timers, over a MIDI service of
// the test's own.
#include <QAbstractItemView>
#include <QComboBox>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "app/windows/Debug.h"
#include "app/tests/MidiWindowsFixture.h"
#include "common/Display.h"
#include "files/tests/BankImages.h"
#include "forms/Application.h"
#include "patch/PatchImage.h"
#include "sysex/SysExPacking.h"

using namespace tw::app;

using tw::forms::Application;
using tw::testing::ModalDriver;

namespace {

// A program dump whose patch is named "Sent NN".
std::vector<std::uint8_t> ProgramDump(int program) {
    // The record starts zeroed, so the fields not set here are the same for each program. The name
    // is seven characters for a one- or two-digit program: 3 gives "Sent 03", the text that the
    // receive test looks for in the bank and in the editor.
    tw::PatchRecord record{};
    std::snprintf(reinterpret_cast<char*>(record.Name), sizeof record.Name, "Sent %02d", program);
    std::uint8_t image[tw::kPatchImageSize] = {};
    tw::EncodeImage(record, image);
    // F0 opens a SysEx message and the program number is the last of the seven header bytes, which
    // is why the packed image goes in at offset 7. The bytes between F0 and F7 must have their top
    // bit clear, so a program has to stay below 128.
    std::vector<std::uint8_t> message{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, static_cast<std::uint8_t>(program)};
    // The room is made before the encoder runs, as it writes through a bare pointer and cannot
    // grow the vector. The closing F7 is added only afterwards, since push_back may move the
    // storage.
    message.resize(message.size() + tw::kPackedImageSize);
    tw::EncodeToSysEx(image, tw::kPatchImageSize, message.data() + 7, tw::kPackedImageSize);
    message.push_back(0xF7);
    return message;
}

QStringList Entries(const QComboBox* box) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
    return entries;
}

bool DeviceCommandsEnabled() {
    // Takes one read and one write button for the four; DeviceCommandsTest checks each of them.
    // The two menu items are opposites: Open can be chosen only while nothing is open.
    return MainForm->QuadPatchRead->isEnabled() && MainForm->QuadBankWrite->isEnabled() &&
           !MainForm->Open->Enabled() && MainForm->Close->Enabled();
}

bool DeviceCommandsDisabled() {
    // This is not the negation of DeviceCommandsEnabled: with the controls switched only in part
    // both return false, so such a state passes neither check.
    return !MainForm->QuadPatchRead->isEnabled() && !MainForm->QuadPatchWrite->isEnabled() &&
           !MainForm->QuadBankRead->isEnabled() && !MainForm->QuadBankWrite->isEnabled() &&
           MainForm->Open->Enabled() && !MainForm->Close->Enabled();
}

}  // namespace

using DeviceDialogTest = MidiWindowsFixture;

enum class DeviceOp { Enable, Disable };

class DeviceCommandsTest : public MidiWindowsFixture, public ::testing::WithParamInterface<DeviceOp> {};

TEST_P(DeviceCommandsTest, TheDeviceSwitchesItsControlsAndLeavesTheFileCommandsEnabled) {
    // Serves both as the choice of the last step and as the expected state: the device buttons and
    // Close are compared with open, the Open item with its opposite.
    const bool open = GetParam() == DeviceOp::Enable;
    // Start from the opposite state so that every control has to change.
    tw::ListDevices();  // as the dialog lists them before Open
    if (open) {
        MainForm->TheDevice.Close();
        ASSERT_TRUE(MainForm->TheDevice.Open("tonewright-sim"));
    } else {
        // An assertion rather than an expectation: if the device did not open here, the controls
        // could be disabled already and the case would pass without Close having switched
        // anything.
        ASSERT_TRUE(MainForm->TheDevice.Open("tonewright-sim"));
        MainForm->TheDevice.Close();
    }
    for (auto* button : {MainForm->QuadPatchRead, MainForm->QuadPatchWrite, MainForm->QuadBankRead,
                         MainForm->QuadBankWrite})
        EXPECT_EQ(button->isEnabled(), open) << button->objectName().toStdString();
    EXPECT_EQ(MainForm->Open->Enabled(), !open);
    EXPECT_EQ(MainForm->Close->Enabled(), open);
    // Expected to be enabled in both cases, so these are held against true and not against open.
    for (auto* button : {MainForm->QuadPatchLoad, MainForm->QuadPatchSave, MainForm->QuadPatchAudition, MainForm->QuadProgWrite, MainForm->QuadMidiWrite,
                         MainForm->SysexBankLoad, MainForm->RawQuadGtBankLoad, MainForm->QuadBankLoad,
                         MainForm->QuadBankSave})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ops, DeviceCommandsTest, ::testing::Values(DeviceOp::Enable, DeviceOp::Disable));

TEST_F(DeviceDialogTest, TheDialogIsDesignedAsItsForm) {
    EXPECT_EQ(FormDevice->Caption(), "MIDI Device");
    // Wide enough for the usual ALSA names whole, with a row for the output.
    EXPECT_EQ(FormDevice->Width(), 425);
    EXPECT_EQ(FormDevice->Height(), 194);
    EXPECT_EQ(FormDevice->LabelInDevName->Caption(), "MIDI Input Device");
    EXPECT_EQ(FormDevice->LabelOutDevName->Caption(), "MIDI Output Device");
    EXPECT_EQ(FormDevice->LabelMidiDevError->Caption(), "");  // no error to show
    EXPECT_EQ(FormDevice->ButtonMidiDevOpen->Caption(), "Open");
    EXPECT_EQ(FormDevice->ButtonMidiDevCancel->Caption(), "Cancel");
    // A list to choose from, not a box to type in.
    EXPECT_FALSE(FormDevice->ComboBoxInDevs->isEditable());
    EXPECT_EQ(FormDevice->ComboBoxInDevs->placeholderText(), "No MIDI devices found");
    EXPECT_FALSE(FormDevice->ComboBoxOutDevs->isEditable());
    EXPECT_EQ(FormDevice->ComboBoxOutDevs->placeholderText(), "No MIDI devices found");
}

TEST_F(DeviceDialogTest, StartupEndsWithTheDialogBeforeTheMainWindowShows) {
    FormDebug->Show();
    // These start at values that the checks below reject, so the test also fails if the dialog
    // never comes up.
    bool mainWindowHidden = false;
    QStringList offered;
    int selected = -1;
    // The driver must exist before Startup is called, because Startup does not return until the
    // dialog is answered. What the dialog shows is copied out here and compared after it has
    // closed.
    ModalDriver user([&](QWidget* modal) {
        if (modal != FormDevice) return;
        mainWindowHidden = !MainForm->Visible();
        for (int i = 0; i < FormDevice->ComboBoxInDevs->count(); ++i)
            offered << FormDevice->ComboBoxInDevs->itemText(i);
        selected = FormDevice->ComboBoxInDevs->ItemIndex();
        FormDevice->ButtonMidiDevCancel->click();
    });
    MainForm->Startup();
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(mainWindowHidden);
    EXPECT_EQ(offered, QStringList{"tonewright-sim"});
    EXPECT_EQ(selected, 0);
    const QStringList lines = FormDebug->MemoLog->Lines();
    // Four lines are checked at the start and two at the end. With at least six in the log the two
    // slices cannot overlap; what is logged between them is left open.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"Create", "FormError create", "Starting...", "MIDI Init done"}));
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{"Device tonewright-sim", "Devices 1"}));
    // Cancelled: nothing opened.
    EXPECT_TRUE(DeviceCommandsDisabled());
    // The service's openOut and openIn hold the index of the open port in its own lists, and -1
    // while none is open.
    EXPECT_EQ(service.openOut, -1);
    EXPECT_EQ(service.openIn, -1);
}

TEST_F(DeviceDialogTest, OpenOpensTheChosenPairAndEnablesTheCommands) {
    StartupOpeningTheDevice();
    EXPECT_EQ(service.openOut, 0);
    EXPECT_EQ(service.openIn, 0);
    EXPECT_TRUE(DeviceCommandsEnabled());
    const QStringList lines = FormDebug->MemoLog->Lines();
    EXPECT_EQ(lines.mid(lines.size() - 3),
              (QStringList{"Opening tonewright-sim", "OPEN: 0", "Midi devices succesfully opened"}));
}

TEST_F(DeviceDialogTest, OpenWithNoDeviceReportsAndLeavesTheCommandsDisabled) {
    // Emptied before Startup, which is when the dialog gets its list.
    service.outPorts.clear();
    service.inPorts.clear();
    QString error;
    ModalDriver user([&](QWidget* modal) {
        if (modal == FormDevice) {
            // The error window comes up from inside the dialog's handler.
            ModalDriver reader([&](QWidget* inner) {
                if (inner != FormError) return;
                error = FormError->LabelError->Caption();
                FormError->ButtonOk->click();
            });
            // The click does not return until the error window has been dismissed, so the inner
            // driver has to be alive before it and stay so during it. Clicking first would leave
            // nobody to press OK.
            FormDevice->ButtonMidiDevOpen->click();
        }
    });
    MainForm->Startup();
    EXPECT_EQ(error, "Error [1] opening Midi device: no such device is listed");
    EXPECT_TRUE(DeviceCommandsDisabled());
    // The last six log lines tell the whole attempt. The code 1 logged after "OPEN:" is the one
    // shown in brackets in the error window; a successful open logs 0.
    EXPECT_EQ(FormDebug->MemoLog->Lines().mid(FormDebug->MemoLog->Lines().size() - 6),
              (QStringList{"Devices 0", "Opening ", "***ERROR: Open, no MIDI device available",
                           "***ERROR: Can't open MIDI input device", "OPEN: 1",
                           "***ERROR: opening Midi device: no such device is listed"}));
}

TEST_F(DeviceDialogTest, DeviceOpenListsAfreshAfterACancelledStart) {
    StartupCancellingTheDeviceDialog();
    // The two lists are in opposite order, so that an output's index cannot pass for an input's.
    // The dialog lists the names in the order of the outputs; its entry 1, tonewright-sim, must
    // open output 1 but input 0.
    service.outPorts = {"UM-ONE", "tonewright-sim"};
    service.inPorts = {"tonewright-sim", "UM-ONE"};
    QStringList offered;
    ModalDriver user([&](QWidget*) {
        for (int i = 0; i < FormDevice->ComboBoxInDevs->count(); ++i)
            offered << FormDevice->ComboBoxInDevs->itemText(i);
        FormDevice->ComboBoxInDevs->setCurrentIndex(1);
        FormDevice->ButtonMidiDevOpen->click();
    });
    MainForm->Open->Click();
    EXPECT_EQ(offered, (QStringList{"UM-ONE", "tonewright-sim"}));
    EXPECT_EQ(service.openOut, 1);
    EXPECT_EQ(service.openIn, 0);
    EXPECT_TRUE(DeviceCommandsEnabled());
}

TEST_F(DeviceDialogTest, TextTypedIntoTheListIsNotADevice) {
    StartupCancellingTheDeviceDialog();
    ModalDriver user([&](QWidget*) {
        // A QComboBox that is not editable has no line edit, so this call changes nothing and the
        // entry selected before is the one that Open takes.
        FormDevice->ComboBoxInDevs->setEditText("UM-ONE");
        FormDevice->ButtonMidiDevOpen->click();
    });
    MainForm->Open->Click();
    const QStringList lines = FormDebug->MemoLog->Lines();
    EXPECT_EQ(lines.mid(lines.size() - 3),
              (QStringList{"Opening tonewright-sim", "OPEN: 0", "Midi devices succesfully opened"}));
}

TEST_F(DeviceDialogTest, DeviceCloseClosesThePairAndReportsNothing) {
    StartupOpeningTheDevice();
    EXPECT_EQ(ErrorShownBy(MainForm->Close), "");
    EXPECT_EQ(service.openOut, -1);
    EXPECT_EQ(service.openIn, -1);
    EXPECT_TRUE(DeviceCommandsDisabled());
}

// The two ways for the user to end the program: the menu command, and closing the main window.
enum class EndBy { FileExit, CloseButton };

class EndWithDevicesOpenTest : public MidiWindowsFixture, public ::testing::WithParamInterface<EndBy> {};

TEST_P(EndWithDevicesOpenTest, ClosesTheDevicesFirst) {
    StartupOpeningTheDevice();
    // Queued before Run, as Run blocks: the timer fires once the message loop is turning, and
    // ending the program from there lets Run return to the checks.
    QTimer::singleShot(0, [] {
        if (GetParam() == EndBy::FileExit)
            MainForm->MenuFileExit->Click();
        else
            MainForm->close();
    });
    Application::Run(*MainForm);
    EXPECT_FALSE(tw::MidiInActive());
    EXPECT_EQ(service.openOut, -1);
    EXPECT_EQ(service.openIn, -1);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndWithDevicesOpenTest, ::testing::Values(EndBy::FileExit, EndBy::CloseButton));

// Unasked, it is stored and the view stays where it is.
TEST_F(DeviceDialogTest, AReceivedProgramIsStoredAtATickOfTheReceiveTimer) {
    StartupOpeningTheDevice();
    service.Deliver(ProgramDump(3));
    // Deliver only hands the message in. The bank changes when the receive timer next ticks, so
    // the message loop has to run before the name can be looked at.
    ASSERT_TRUE(RunUntil([] { return tw::testing::NameOf(MainForm->Bank[3]) == "Sent 03"; }));
    // Program 0 is still the one in view although program 3 was received; ShowPatch then brings up
    // the stored one.
    EXPECT_EQ(MainForm->Editor->QuadPatchNum->Text(), "0");
    MainForm->Editor->ShowPatch(3);
    EXPECT_EQ(MainForm->Editor->EditQuadPatchName->Text().left(7), "Sent 03");
}

TEST_F(DeviceDialogTest, TheCounterLineFollowsTheInput) {
    StartupOpeningTheDevice();
    // The counts are read first and the expectation built from them, so the test does not depend
    // on what was counted earlier. From 4, 1 and 0, the note-on below must give 5, 1 and 0.
    const tw::MidiCounts before = tw::GetMidiCounts();
    service.Deliver({0x90, 0x3C, 0x64});
    const QString expected = QString("  Msg Count: %1  Sysex Count: %2  Other Count: %3")
                                 .arg(before.msg + 1)
                                 .arg(before.sysex)
                                 .arg(before.other);
    // Only the end of the line is compared, since it begins with the tick number, which depends on
    // how long the loop has run.
    EXPECT_TRUE(RunUntil([&] { return FormDebug->LabelCounter->Caption().endsWith(expected); }));
}

TEST_F(DeviceDialogTest, TheFirstCounterLineIsTickZero) {
    // "LabelCounter" is the caption until the first tick writes over it, so the first different
    // text is that of the first tick.
    ASSERT_TRUE(RunUntil([] { return FormDebug->LabelCounter->Caption() != "LabelCounter"; }));
    EXPECT_TRUE(FormDebug->LabelCounter->Caption().startsWith("0  Msg Count: "));
}

// A report of the MIDI thread waits while an error window is up, so that
// one error window never comes up over another.
TEST_F(DeviceDialogTest, ReportsOfTheMidiThreadWaitForTheErrorWindow) {
    StartupCancellingTheDeviceDialog();
    // Reported before the first window opens, so it is already waiting during all of the ticks
    // counted below.
    tw::ReportFromMidiThread(tw::MidiReport::Kind::Error, 2, "no memory left to queue data");
    std::vector<QString> shown;
    bool secondWhileUp = false;
    int ticksWhileUp = 0;
    QMetaObject::Connection ticks;
    ModalDriver user([&](QWidget*) {
        shown.push_back(FormError->LabelError->Caption());
        // Let the receive timer tick a few times under the first window.
        ticks = QObject::connect(MainForm->TimerProcess, &QTimer::timeout, FormError, [&] {
            // A caption that changes while the first window is up would mean that the waiting
            // report had been shown over it.
            if (FormError->LabelError->Caption() != shown.front()) secondWhileUp = true;
            // Ticks one and two return here; the third goes on to dismiss the window.
            if (++ticksWhileUp < 3) return;
            // Disconnected before the click, or later ticks would go on counting and press OK
            // again, and the count would not stay at three.
            QObject::disconnect(ticks);
            FormError->ButtonOk->click();
        });
    });
    // Returns only when the window is dismissed, so the count is final when it is checked.
    tw::ShowError(7, "sending SYSEX to Midi output device");
    EXPECT_EQ(ticksWhileUp, 3);
    EXPECT_FALSE(secondWhileUp);
    // Set up only after the first window has closed, so it can meet no window but the report's.
    // The report was made first but is shown second.
    ModalDriver second([&](QWidget*) {
        shown.push_back(FormError->LabelError->Caption());
        FormError->ButtonOk->click();
    });
    ASSERT_TRUE(RunUntil([&] { return second.Done(); }));
    EXPECT_EQ(shown, (std::vector<QString>{"Error [7] sending SYSEX to Midi output device",
                                           "Error [2] no memory left to queue data"}));
}

// A program's virtual ports are named apart ("keys:in", "synth:out"): the
// inputs without an output of their name are listed after the pairs, and the
// output is chosen apart and remembered with the input.
TEST_F(DeviceDialogTest, AnInputAndAnOutputOfDifferentNamesOpenAndAreRemembered) {
    // Only tonewright-sim is in both lists, as output 0 and input 1. As pairs are listed first,
    // the dialog's input entry 1 is keys:in, the service's input 0, and the expected indexes below
    // follow the service's lists, not the dialog's.
    service.outPorts = {"tonewright-sim", "synth:out"};
    service.inPorts = {"keys:in", "tonewright-sim"};
    StartupCancellingTheDeviceDialog();
    QStringList ins, outs;
    ModalDriver user([&](QWidget*) {
        ins = Entries(FormDevice->ComboBoxInDevs);
        outs = Entries(FormDevice->ComboBoxOutDevs);
        EXPECT_EQ(FormDevice->ComboBoxOutDevs->currentText(), "tonewright-sim");
        FormDevice->ComboBoxInDevs->setCurrentIndex(1);  // keys:in: the output stays
        EXPECT_EQ(FormDevice->ComboBoxOutDevs->currentText(), "tonewright-sim");
        FormDevice->ComboBoxOutDevs->setCurrentIndex(1);
        FormDevice->ButtonMidiDevOpen->click();
    });
    MainForm->Open->Click();
    EXPECT_EQ(ins, (QStringList{"tonewright-sim", "keys:in"}));
    EXPECT_EQ(outs, (QStringList{"tonewright-sim", "synth:out"}));
    EXPECT_EQ(service.openIn, 0);
    EXPECT_EQ(service.openOut, 1);
    EXPECT_TRUE(DeviceCommandsEnabled());
    EXPECT_EQ(tw::MidiInDeviceName(), "keys:in");
    EXPECT_EQ(tw::MidiDeviceName(), "synth:out");
    const QStringList lines = FormDebug->MemoLog->Lines();
    // With two different names the log gives both, where a pair is logged by its one name.
    EXPECT_EQ(lines.mid(lines.size() - 3),
              (QStringList{"Opening keys:in and synth:out", "OPEN: 0", "Midi devices succesfully opened"}));

    // Closed first, because the Open item is disabled while a device is open.
    MainForm->Close->Click();
    QString inShown, outShown, outAfterPair;
    ModalDriver again([&](QWidget*) {
        inShown = FormDevice->ComboBoxInDevs->currentText();
        outShown = FormDevice->ComboBoxOutDevs->currentText();
        FormDevice->ComboBoxInDevs->setCurrentIndex(0);  // a pair: its output follows
        outAfterPair = FormDevice->ComboBoxOutDevs->currentText();
        FormDevice->ButtonMidiDevCancel->click();
    });
    MainForm->Open->Click();
    EXPECT_EQ(inShown, "keys:in");
    EXPECT_EQ(outShown, "synth:out");
    EXPECT_EQ(outAfterPair, "tonewright-sim");
}

// ALSA's names carry the client's number, which changes when the interface
// is plugged in again: the pair opened last is still the one selected.
TEST_F(DeviceDialogTest, ThePairOpenedLastIsSelectedWhenPluggedInAgain) {
    service.outPorts = service.inPorts = {"Midi Through:Midi Through Port-0 14:0", "UM-ONE:UM-ONE MIDI 1 20:0"};
    ModalDriver user([&](QWidget*) {
        FormDevice->ComboBoxInDevs->setCurrentIndex(1);
        FormDevice->ButtonMidiDevOpen->click();
    });
    MainForm->Startup();
    // An assertion, as the rest has meaning only if the second pair, and not the first in the
    // list, was the one opened.
    ASSERT_EQ(tw::MidiDeviceName(), "UM-ONE:UM-ONE MIDI 1 20:0");
    MainForm->Close->Click();
    // Only the client's number differs, 20 to 24. The pair stays second in the list, so falling
    // back on the first entry would show Midi Through and fail the checks.
    service.outPorts = service.inPorts = {"Midi Through:Midi Through Port-0 14:0", "UM-ONE:UM-ONE MIDI 1 24:0"};
    QString inShown, outShown;
    ModalDriver again([&](QWidget*) {
        inShown = FormDevice->ComboBoxInDevs->currentText();
        outShown = FormDevice->ComboBoxOutDevs->currentText();
        // Opens without touching either list, so index 1 is reached below only if the dialog
        // selected the pair itself.
        FormDevice->ButtonMidiDevOpen->click();
    });
    MainForm->Open->Click();
    EXPECT_EQ(inShown, "UM-ONE:UM-ONE MIDI 1 24:0");
    EXPECT_EQ(outShown, "UM-ONE:UM-ONE MIDI 1 24:0");
    EXPECT_EQ(service.openIn, 1);
    EXPECT_EQ(service.openOut, 1);
}

// A name too long for the box: its start and end shown, the whole of it the
// tooltip; the open list as wide as the name.
TEST_F(DeviceDialogTest, ALongNameIsElidedInTheMiddleWithTheWholeNameAsItsTip) {
    const std::string longName = "Scarlett 18i20 USB:Scarlett 18i20 USB MIDI 1 with a long port name 24:0";
    service.outPorts = service.inPorts = {"tonewright-sim", longName};
    QString shortShown, longShown, tip, itemTip;
    int listWidth = 0, nameWidth = 0;
    ModalDriver user([&](QWidget*) {
        DeviceNameBox* box = FormDevice->ComboBoxInDevs;
        // Read while entry 0 is current: a name that fits is shown whole, with no ellipsis.
        shortShown = box->ShownText();
        box->setCurrentIndex(1);
        longShown = box->ShownText();
        tip = box->toolTip();
        itemTip = box->itemData(1, Qt::ToolTipRole).toString();
        listWidth = box->view()->minimumWidth();
        // Measured in the box's own font, so the comparison with the list's width holds whatever
        // font the test runs with.
        nameWidth = box->fontMetrics().horizontalAdvance(QString::fromStdString(longName));
        FormDevice->ButtonMidiDevOpen->click();
    });
    MainForm->Startup();
    const QString whole = QString::fromStdString(longName);
    EXPECT_EQ(shortShown, "tonewright-sim");
    EXPECT_TRUE(longShown.startsWith("Scarlett")) << longShown.toStdString();
    EXPECT_TRUE(longShown.endsWith("24:0")) << longShown.toStdString();
    // U+2026 is the single ellipsis character, not three dots. With the start and the end checked
    // above, it shows that the cut lies in the middle, which keeps the client's number readable.
    EXPECT_TRUE(longShown.contains(QChar(0x2026))) << longShown.toStdString();
    EXPECT_EQ(tip, whole);
    EXPECT_EQ(itemTip, whole);
    EXPECT_GE(listWidth, nameWidth);
    // The device is opened by its whole name; the shortened text is for display only.
    EXPECT_EQ(tw::MidiDeviceName(), longName);
}
