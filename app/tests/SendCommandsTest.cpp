// The six commands that send to the unit, clicked as a user clicks them,
// over a MIDI service of the test's own.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "app/windows/Debug.h"
#include "app/tests/MidiWindowsFixture.h"
#include "forms/Buttons.h"

using namespace tw::app;

namespace {

using Bytes = std::vector<std::uint8_t>;
using tw::forms::Button;

// One command and the exact bytes it must send. The button is a pointer to member because the
// table names no window object; the test looks it up in MainForm as it runs.
struct SendCase {
    const char* what;
    Button* TMainForm::*button;
    const char* patch;  // in the patch number box
    Bytes bytes;
};

class SendCommandTest : public MidiWindowsFixture, public ::testing::WithParamInterface<SendCase> {};

TEST_P(SendCommandTest, SendsTheMessageOnTheOpenDevice) {
    StartupOpeningTheDevice();
    MainForm->Editor->QuadPatchNum->SetText(GetParam().patch);
    // An empty string here means that the click brought up no error window. Sent() is read
    // straight after, so the message must have gone out by the time this returns.
    EXPECT_EQ(ErrorShownBy(MainForm->*GetParam().button), "");
    // The whole list is compared, so a second message fails the test as surely as a wrong byte.
    EXPECT_EQ(service.Sent(), std::vector<Bytes>{GetParam().bytes});
}

// The patch number is the seventh byte of a read: "7" gives 0x07 and "99" gives 0x63. Bank Read
// has 7 in the box too but sends 0x65 there, so the box has no say in it. The two edit commands
// differ in that same byte, 0x00 against 0x01. GoogleTest needs each case name to be unique and
// free of spaces, hence PatchRead99.
INSTANTIATE_TEST_SUITE_P(
    Commands, SendCommandTest,
    ::testing::Values(
        SendCase{"PatchRead", &TMainForm::QuadPatchRead, "7", {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x03, 0x07, 0xF7}},
        SendCase{"PatchRead99", &TMainForm::QuadPatchRead, "99", {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x03, 0x63, 0xF7}},
        SendCase{"BankRead", &TMainForm::QuadBankRead, "7", {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x03, 0x65, 0xF7}},
        SendCase{"ProgWrite",
                 &TMainForm::QuadProgWrite,
                 "0",
                 {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x01, 0x00, 0x00, 0x05, 0x00, 0x00, 0xF7}},
        SendCase{"MidiWrite",
                 &TMainForm::QuadMidiWrite,
                 "0",
                 {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x01, 0x01, 0x00, 0x05, 0x00, 0x00, 0xF7}}),
    [](const auto& param) { return std::string(param.param.what); });

using SendCommandsTest = MidiWindowsFixture;

TEST_F(SendCommandsTest, PatchWriteAndAuditionSendTheSlotsImage) {
    StartupOpeningTheDevice();
    // A read-back request would be one more message in Sent(), and the count of two below would
    // not hold.
    VerifyWrites(false);  // no read-back request
    MainForm->Editor->QuadPatchNum->SetText("12");
    MainForm->QuadPatchWrite->click();
    MainForm->QuadPatchAudition->click();
    ASSERT_TRUE(SendsDone());
    // Fatal, as the two lines after it index into the list.
    ASSERT_EQ(service.Sent().size(), 2u);
    const Bytes write = service.Sent()[0];
    const Bytes audition = service.Sent()[1];
    // Seven bytes of header, 147 of patch data and the closing 0xF7.
    ASSERT_EQ(write.size(), 155u);
    EXPECT_EQ(Bytes(write.begin(), write.begin() + 7), (Bytes{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x0C}));
    EXPECT_EQ(write.back(), 0xF7);
    // Between 0xF0 and 0xF7 a MIDI data byte must keep its top bit clear. The loop starts at 1 and
    // stops one short of the end to leave those two out.
    for (std::size_t i = 1; i + 1 < write.size(); ++i) EXPECT_LT(write[i], 0x80) << i;
    // The same patch, to the edit buffer.
    ASSERT_EQ(audition.size(), 155u);
    // 0x64 is 100, one past the highest patch number, 99; Patch Write has 0x0C, the 12 from the
    // box, in this place.
    EXPECT_EQ(audition[6], 0x64);
    Bytes same = audition;
    // With the destination byte made equal, a difference anywhere else in the 155 bytes shows up.
    same[6] = 0x0C;
    EXPECT_EQ(same, write);
    const QStringList lines = FormDebug->MemoLog->Lines();
    EXPECT_TRUE(lines.last().startsWith("TX 155:  : [0xF0] [0x00] [0x00] [0x0E] [0x07] [0x02] [0x64] "));
}

// A patch's image depends on the patch alone, never on what was in memory.
TEST_F(SendCommandsTest, TheSameSlotSendsTheSameBytesEveryTime) {
    StartupOpeningTheDevice();
    VerifyWrites(false);  // each write ends as it is sent
    MainForm->Editor->QuadPatchNum->SetText("3");
    for (int i = 0; i < 2; ++i) {
        MainForm->QuadPatchWrite->click();
        ASSERT_TRUE(SendsDone());  // the first written before the second begins
    }
    ASSERT_EQ(service.Sent().size(), 2u);
    EXPECT_EQ(service.Sent()[0], service.Sent()[1]);
}

TEST_F(SendCommandsTest, APatchNumberBoxWithoutANumberSendsNothing) {
    StartupOpeningTheDevice();
    MainForm->Editor->QuadPatchNum->SetText("");
    // Bank Read is left out, since its message does not depend on the box.
    for (Button* b : {MainForm->QuadPatchRead, MainForm->QuadPatchWrite, MainForm->QuadPatchAudition})
        EXPECT_EQ(ErrorShownBy(b), "");
    EXPECT_TRUE(service.Sent().empty());
    EXPECT_EQ(FormDebug->MemoLog->Lines().last(), "Nothing sent: the patch number box holds no patch number");
}

// Shared by the two suites below: one with a device that refuses, one with no device open.
struct FailCase {
    const char* what;
    Button* TMainForm::*button;
    const char* shown;  // what the command was sending
};

class SendFailureTest : public MidiWindowsFixture, public ::testing::WithParamInterface<FailCase> {};

// The device is open but refuses every message with code 11: each command
// says so, with the reason, in the error window and the log.
TEST_P(SendFailureTest, ReportsWhatWasNotSentAndWhy) {
    StartupOpeningTheDevice();
    // Each message in the table is longer than one byte, so the service refuses them all.
    service.maxMessage = 1;
    const QString shown = QString("Error [11] ") + GetParam().shown +
                          " to Midi output device: the output device does not take a message of this length";
    EXPECT_EQ(ErrorShownBy(MainForm->*GetParam().button), shown);
    const QStringList lines = FormDebug->MemoLog->Lines();
    EXPECT_TRUE(lines[lines.size() - 2].startsWith("***ERROR: MIDI message of "));
    // "Error [11] " is 11 characters long, so mid(11) leaves the text without its code, as the log
    // has it.
    EXPECT_EQ(lines.last(), "***ERROR: " + shown.mid(11));
    EXPECT_TRUE(MainForm->QuadPatchRead->isEnabled());  // nothing runs on
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SendFailureTest,
    ::testing::Values(FailCase{"PatchRead", &TMainForm::QuadPatchRead, "sending SYSEX"},
                      FailCase{"BankRead", &TMainForm::QuadBankRead, "sending SYSEX data request"},
                      FailCase{"ProgWrite", &TMainForm::QuadProgWrite, "sending SYSEX edit command"},
                      FailCase{"MidiWrite", &TMainForm::QuadMidiWrite, "sending SYSEX edit command"},
                      FailCase{"PatchWrite", &TMainForm::QuadPatchWrite, "sending SYSEX program dump"},
                      FailCase{"Audition", &TMainForm::QuadPatchAudition, "sending SYSEX program dump"}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(SendCommandsTest, BankReadShowsOnlyTheLow8BitsOfTheCode) {
    StartupOpeningTheDevice();
    // 0x1FF is 511; its low 8 bits are 255, the number shown in both places of the text.
    service.sendCode = 0x1FF;
    EXPECT_EQ(ErrorShownBy(MainForm->QuadBankRead),
              "Error [255] sending SYSEX data request to Midi output device: the MIDI service gave code 255");
    // The low 8 bits of 0x100 are 0, which counts as no error, so no window comes up.
    service.sendCode = 0x100;
    EXPECT_EQ(ErrorShownBy(MainForm->QuadBankRead), "");
}

class NoDeviceTest : public MidiWindowsFixture, public ::testing::WithParamInterface<FailCase> {};

// The commands enabled with no device open try, log the bytes, and say that
// nothing went out and why.
TEST_P(NoDeviceTest, SaysNoOutputDeviceIsOpen) {
    StartupCancellingTheDeviceDialog();
    // The window and the log share this text, each with its own prefix.
    const QString what = QString(GetParam().shown) + " to Midi output device: no MIDI output device is open";
    EXPECT_EQ(ErrorShownBy(MainForm->*GetParam().button), "Error [5] " + what);
    const QStringList lines = FormDebug->MemoLog->Lines();
    // The bytes are logged before the failure, so the TX line stands just above the error.
    EXPECT_TRUE(lines[lines.size() - 2].startsWith("TX ")) << lines[lines.size() - 2].toStdString();
    EXPECT_EQ(lines.last(), "***ERROR: " + what);
    EXPECT_TRUE(service.Sent().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NoDeviceTest,
    ::testing::Values(FailCase{"ProgWrite", &TMainForm::QuadProgWrite, "sending SYSEX edit command"},
                      FailCase{"MidiWrite", &TMainForm::QuadMidiWrite, "sending SYSEX edit command"},
                      FailCase{"Audition", &TMainForm::QuadPatchAudition, "sending SYSEX program dump"}),
    [](const auto& param) { return std::string(param.param.what); });

}  // namespace
