// Device > Open at Start: the pair opened last opened at start without the
// device dialog, when the item is checked and the pair is listed.
#include "app/device/DevicePlay.h"
#include "app/main/Program.h"
#include "app/settings/Settings.h"
#include "app/tests/MidiWindowsFixture.h"

using namespace tw::app;

namespace {

struct StartCase {
    const char* name;
    bool openAtStart;
    const char* lastOpened;  // the pair the user opened in the run before
    const char* listed;      // the pair listed at this start
    bool dialogShows;
};

const StartCase kStartCases[] = {
    {"CheckedAndListedOpensWithoutAsking", true, "tonewright-sim", "tonewright-sim", false},
    {"CheckedButNoLongerListedAsks", true, "unit-unplugged", "tonewright-sim", true},
    {"UncheckedAsks", false, "tonewright-sim", "tonewright-sim", true},
    // Plugged in again, the interface's client has another number.
    {"CheckedAndPluggedInAgainOpensWithoutAsking", true, "UM-ONE:UM-ONE MIDI 1 20:0", "UM-ONE:UM-ONE MIDI 1 24:0",
     false},
};

}  // namespace

class OpenAtStartTest : public MidiWindowsFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(OpenAtStartTest, TheNextStartOpensOrAsks) {
    const StartCase& c = GetParam();
    // The run before: the user opened a pair and set the item.
    service.outPorts = service.inPorts = {c.lastOpened};
    StartupOpeningTheDevice();
    ASSERT_TRUE(MainForm->Close->Enabled());
    EXPECT_FALSE(MainForm->Play->DeviceOpenAtStart->isChecked());  // off until checked
    if (c.openAtStart) MainForm->Play->DeviceOpenAtStart->Click();
    MainForm->Close->Click();
    FreeForms();

    service.outPorts = service.inPorts = {c.listed};
    CreateForms();
    EXPECT_EQ(MainForm->Play->DeviceOpenAtStart->isChecked(), c.openAtStart);
    tw::testing::ModalDriver user([](QWidget*) { FormDevice->ButtonMidiDevCancel->click(); });
    MainForm->Startup();
    EXPECT_EQ(user.Done(), c.dialogShows);
    EXPECT_EQ(MainForm->Close->Enabled(), !c.dialogShows);
    EXPECT_EQ(tw::MidiDeviceName(), c.dialogShows ? "" : c.listed);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenAtStartTest, ::testing::ValuesIn(kStartCases),
                         [](const auto& p) { return std::string(p.param.name); });
