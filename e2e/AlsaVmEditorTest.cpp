// The editor's windows offscreen inside the ALSA tests' virtual machine
// (scripts/alsa-vm.sh), over the ALSA sequencer to the simulator, which sends
// each message in one event as software does: a Bank Read, a patch edited,
// and a Bank Write verified by reading the bank back; and the simulator
// "plugged in again" under another client number, opened at the next start.
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

#include "app/device/DeviceTransfers.h"
#include "app/device/DevicePlay.h"
#include "e2e/EndToEnd.h"
#include "editor/tests/UserActions.h"
#include "midi/PortNames.h"

using namespace tw::app;

namespace {

using namespace std::chrono_literals;

class EditorOverAlsa : public EndToEnd {
protected:
    bool OverAlsa() const override { return true; }
};

TEST_F(EditorOverAlsa, BankReadThenVerifiedBankWrite) {
    MainForm->QuadBankRead->click();
    EXPECT_TRUE(sim->WaitFor("data request 101 (bank)"));
    ASSERT_TRUE(RunUntil([] { return LogHas("RX: Sysex bank, bytes: 14701"); }));
    for (int n = 0; n < 100; ++n) EXPECT_EQ(EditorImage(n), sim->Memory(n)) << "patch " << n;

    SelectPatchNumber(3);
    TypeInto(MainForm->Editor->EditQuadPatchName, "Over ALSA");
    ASSERT_EQ(EditorName(3), "Over ALSA");
    {
        tw::testing::ModalDriver user([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::Ok)->click();
        });
        MainForm->QuadBankWrite->click();
    }
    ASSERT_TRUE(RunUntil([] { return !MainForm->Transfers->Running().Running(); }, 120s));
    EXPECT_EQ(MainForm->statusBar()->findChild<QLabel*>("StatusTransfer")->text(), "Bank Write: verified");
    for (int n = 0; n < 100; ++n) EXPECT_EQ(sim->Memory(n), EditorImage(n)) << "memory " << n;
}

TEST_F(EditorOverAlsa, OpenAtStartOpensTheSimulatorPluggedInAgain) {
    const std::string before = tw::MidiDeviceName();
    MainForm->Play->DeviceOpenAtStart->Click();
    MainForm->Close->Click();
    FreeForms();

    // Another client takes the number the simulator had, as another device
    // plugged in meanwhile would.
    sim.reset();
    tw::testing::SimProcess other({"--alsa", "--name", "another-unit"});
    ASSERT_TRUE(other.Ready()) << other.Error();
    sim = std::make_unique<tw::testing::SimProcess>(std::vector<std::string>{"--alsa"});
    ASSERT_TRUE(sim->Ready()) << sim->Error();

    CreateForms();
    tw::testing::ModalDriver user([](QWidget*) { FormDevice->ButtonMidiDevCancel->click(); });
    MainForm->Startup();
    EXPECT_FALSE(user.Done()) << "the device dialog was shown";
    ASSERT_TRUE(MainForm->Close->Enabled());
    const std::string after = tw::MidiDeviceName();
    EXPECT_NE(after, before);
    EXPECT_EQ(tw::midi::StableName(after), tw::midi::StableName(before));
    EXPECT_EQ(tw::midi::StableName(after), "tonewright-sim:tonewright-sim");
}

}  // namespace
