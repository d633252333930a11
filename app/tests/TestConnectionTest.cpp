// Device > Test Connection over a MIDI service of the test's own, where it
// ends with no answer to tell of: the device closed or gone while it waits,
// the request refused by the device. No message window of its own comes; a
// device gone and a refused request are the error window's, with the reason.
#include <QElapsedTimer>
#include <optional>
#include <string>
#include <vector>

#include "app/device/DevicePlay.h"
#include "app/windows/Debug.h"
#include "app/tests/MidiWindowsFixture.h"

using namespace tw::app;

namespace {

class TestConnectionTest : public MidiWindowsFixture {
protected:
    std::vector<std::string> shown;  // each modal window that came up: the error window's text, another's title
    std::optional<tw::testing::ModalUser> user;  // closes each of them

    void SetUp() override {
        MidiWindowsFixture::SetUp();
        StartupOpeningTheDevice();
        ASSERT_TRUE(Item()->Enabled());
        user.emplace([this](QWidget* modal) {
            if (modal == FormError) {
                shown.push_back(FormError->LabelError->Caption().toStdString());
                FormError->ButtonOk->click();
                return;
            }
            shown.push_back(modal->windowTitle().toStdString());
            modal->close();
        });
    }
    void TearDown() override {
        user.reset();
        MidiWindowsFixture::TearDown();
    }

    static tw::forms::MenuItem* Item() { return MainForm->Play->Test->DeviceTestConnection; }

    // Runs the window thread's events for a while.
    static void RunAWhile() {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

TEST_F(TestConnectionTest, ClosingTheDeviceWhileItWaitsEndsItSilently) {
    Item()->Click();
    ASSERT_TRUE(RunUntil([this] { return service.Sent().size() == 1; }));
    EXPECT_FALSE(Item()->Enabled());
    MainForm->Close->Click();
    RunAWhile();
    EXPECT_EQ(shown, std::vector<std::string>());
    EXPECT_TRUE(FormDebug->MemoLog->Lines().contains("Test Connection: stopped"));
    EXPECT_FALSE(Item()->Enabled());
}

TEST_F(TestConnectionTest, ThePortsGoingWhileItWaitsAreReportedAsAnErrorOnly) {
    Item()->Click();
    ASSERT_TRUE(RunUntil([this] { return service.Sent().size() == 1; }));
    service.ChangePorts({}, {});
    ASSERT_TRUE(RunUntil([this] { return !shown.empty(); }));
    RunAWhile();
    EXPECT_EQ(shown, std::vector<std::string>{
                         "Error [19] The MIDI device tonewright-sim went away during Test Connection"});
    EXPECT_FALSE(Item()->Enabled());
}

TEST_F(TestConnectionTest, ARefusedRequestIsReportedAsAnErrorOnly) {
    service.maxMessage = 1;
    Item()->Click();
    RunAWhile();
    EXPECT_EQ(shown, std::vector<std::string>{"Error [11] sending SYSEX data request to Midi output device: the "
                                              "output device does not take a message of this length"});
    EXPECT_TRUE(Item()->Enabled());  // nothing runs on
}

}  // namespace
