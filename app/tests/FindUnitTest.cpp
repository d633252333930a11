// Device > Find Unit when no device answers: it says so, suggests the cable
// and the unit's MIDI settings, and the device open before is open again.
#include "app/device/DevicePlay.h"
#include "app/tests/MidiWindowsFixture.h"

using namespace tw::app;

using FindUnitTest = MidiWindowsFixture;

TEST_F(FindUnitTest, NothingFoundSaysSoAndTheDeviceOpenBeforeIsOpenAgain) {
    StartupOpeningTheDevice();
    ASSERT_TRUE(MainForm->Close->Enabled());
    tw::testing::MessageBoxReader user;
    MainForm->Play->Find->DeviceFindUnit->Click();
    EXPECT_FALSE(MainForm->Close->Enabled());  // closed for the search
    ASSERT_TRUE(RunUntil([&] { return user.Done(); }));
    EXPECT_EQ(user.title, "Find Unit");
    EXPECT_TRUE(user.text.startsWith("No unit answered on any of the 1 MIDI devices.")) << user.text.toStdString();
    EXPECT_TRUE(user.text.contains("MIDI cables")) << user.text.toStdString();
    EXPECT_TRUE(user.text.contains("MIDI settings")) << user.text.toStdString();
    ASSERT_TRUE(RunUntil([] { return MainForm->Close->Enabled(); }));
    EXPECT_EQ(tw::MidiDeviceName(), "tonewright-sim");
    EXPECT_TRUE(MainForm->Play->Find->DeviceFindUnit->Enabled());
}
