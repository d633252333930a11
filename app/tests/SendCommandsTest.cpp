// The six commands that send to the unit, clicked as a user clicks them,
// over a MIDI service of the test's own.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Debug.h"
#include "app/tests/MidiWindowsFixture.h"
#include "forms/Buttons.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using tw::forms::Button;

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
    EXPECT_EQ(ErrorShownBy(MainForm->*GetParam().button), "");
    EXPECT_EQ(service.sent, std::vector<Bytes>{GetParam().bytes});
}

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
    MainForm->Editor->QuadPatchNum->SetText("12");
    MainForm->QuadPatchWrite->click();
    MainForm->QuadPatchAudition->click();
    ASSERT_EQ(service.sent.size(), 2u);
    const Bytes& write = service.sent[0];
    const Bytes& audition = service.sent[1];
    ASSERT_EQ(write.size(), 155u);
    EXPECT_EQ(Bytes(write.begin(), write.begin() + 7), (Bytes{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x0C}));
    EXPECT_EQ(write.back(), 0xF7);
    for (std::size_t i = 1; i + 1 < write.size(); ++i) EXPECT_LT(write[i], 0x80) << i;
    // The same patch, to the edit buffer.
    ASSERT_EQ(audition.size(), 155u);
    EXPECT_EQ(audition[6], 0x64);
    Bytes same = audition;
    same[6] = 0x0C;
    EXPECT_EQ(same, write);
    const QStringList lines = FormDebug->MemoLog->Lines();
    EXPECT_TRUE(lines.last().startsWith("TX 155:  : [0xF0] [0x00] [0x00] [0x0E] [0x07] [0x02] [0x64] "));
}

// A patch's image depends on the patch alone, never on what was in memory.
TEST_F(SendCommandsTest, TheSameSlotSendsTheSameBytesEveryTime) {
    StartupOpeningTheDevice();
    MainForm->Editor->QuadPatchNum->SetText("3");
    for (int i = 0; i < 2; ++i) MainForm->QuadPatchWrite->click();
    ASSERT_EQ(service.sent.size(), 2u);
    EXPECT_EQ(service.sent[0], service.sent[1]);
}

TEST_F(SendCommandsTest, APatchNumberBoxWithoutANumberSendsNothing) {
    StartupOpeningTheDevice();
    MainForm->Editor->QuadPatchNum->SetText("");
    for (Button* b : {MainForm->QuadPatchRead, MainForm->QuadPatchWrite, MainForm->QuadPatchAudition})
        EXPECT_EQ(ErrorShownBy(b), "");
    EXPECT_TRUE(service.sent.empty());
    EXPECT_EQ(FormDebug->MemoLog->Lines().last(), "Nothing sent: the patch number box holds no patch number");
}

struct FailCase {
    const char* what;
    Button* TMainForm::*button;
    const char* shown;  // "" when the command reports nothing
};

class SendFailureTest : public MidiWindowsFixture, public ::testing::WithParamInterface<FailCase> {};

// The device is open but refuses every message with code 11.
TEST_P(SendFailureTest, ReportsAsTheCommandDoes) {
    StartupOpeningTheDevice();
    service.maxMessage = 1;
    EXPECT_EQ(ErrorShownBy(MainForm->*GetParam().button), GetParam().shown);
    EXPECT_TRUE(FormDebug->MemoLog->Lines().last().startsWith("***ERROR: MIDI message of "));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SendFailureTest,
    ::testing::Values(FailCase{"PatchRead", &TMainForm::QuadPatchRead, "Error [11] sending SYSEX to Midi output device"},
                      FailCase{"BankRead", &TMainForm::QuadBankRead,
                               "Error [11] sending SYSEX data request to Midi output device"},
                      FailCase{"ProgWrite", &TMainForm::QuadProgWrite,
                               "Error [11] sending SYSEX edit command to Midi output device"},
                      FailCase{"MidiWrite", &TMainForm::QuadMidiWrite,
                               "Error [11] sending SYSEX edit command to Midi output device"},
                      FailCase{"PatchWrite", &TMainForm::QuadPatchWrite, ""},
                      FailCase{"Audition", &TMainForm::QuadPatchAudition, ""}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(SendCommandsTest, BankReadShowsOnlyTheLow8BitsOfTheCode) {
    StartupOpeningTheDevice();
    service.sendCode = 0x1FF;
    EXPECT_EQ(ErrorShownBy(MainForm->QuadBankRead), "Error [255] sending SYSEX data request to Midi output device");
    service.sendCode = 0x100;
    EXPECT_EQ(ErrorShownBy(MainForm->QuadBankRead), "");
}

// With no device open the always-enabled commands still try, and the bytes
// are logged.
TEST_F(SendCommandsTest, WithNoDeviceOpenTheEditCommandsReportTheInvalidHandle) {
    StartupCancellingTheDeviceDialog();
    EXPECT_EQ(ErrorShownBy(MainForm->QuadProgWrite), "Error [5] sending SYSEX edit command to Midi output device");
    EXPECT_EQ(FormDebug->MemoLog->Lines().last(),
              "TX : [0xF0] [0x00] [0x00] [0x0E] [0x07] [0x01] [0x00] [0x00] [0x05] [0x00] [0x00] [0xF7] ");
    EXPECT_EQ(ErrorShownBy(MainForm->QuadMidiWrite), "Error [5] sending SYSEX edit command to Midi output device");
    EXPECT_EQ(ErrorShownBy(MainForm->QuadPatchAudition), "");
    EXPECT_TRUE(FormDebug->MemoLog->Lines().last().startsWith("TX 155:  : [0xF0]"));
    EXPECT_TRUE(service.sent.empty());
}

}  // namespace
