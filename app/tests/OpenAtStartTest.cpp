// Device > Open at Start: the pair opened last opened at start without the
// device dialog, when the item is checked and the pair is listed.
#include "app/device/DevicePlay.h"
#include "app/main/Program.h"
#include "app/settings/Settings.h"
#include "app/tests/MidiWindowsFixture.h"

namespace {

struct StartCase {
    const char* name;
    bool openAtStart;
    const char* lastOpened;  // the pair the user opened in the run before
    bool dialogShows;
};

const StartCase kStartCases[] = {
    {"CheckedAndListedOpensWithoutAsking", true, "tonewright-sim", false},
    {"CheckedButNoLongerListedAsks", true, "unit-unplugged", true},
    {"UncheckedAsks", false, "tonewright-sim", true},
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

    service.outPorts = service.inPorts = {"tonewright-sim"};
    CreateForms();
    EXPECT_EQ(MainForm->Play->DeviceOpenAtStart->isChecked(), c.openAtStart);
    tw::testing::ModalDriver user([](QWidget*) { FormDevice->ButtonMidiDevCancel->click(); });
    MainForm->Startup();
    EXPECT_EQ(user.Done(), c.dialogShows);
    EXPECT_EQ(MainForm->Close->Enabled(), !c.dialogShows);
    EXPECT_EQ(tw::MidiDeviceName(), c.dialogShows ? "" : "tonewright-sim");
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenAtStartTest, ::testing::ValuesIn(kStartCases),
                         [](const auto& p) { return std::string(p.param.name); });
