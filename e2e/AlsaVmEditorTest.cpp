// The editor's windows offscreen inside the ALSA tests' virtual machine
// (scripts/alsa-vm.sh), over the ALSA sequencer to the simulator, which sends
// each message in one event as software does: a Bank Read, a patch edited,
// and a Bank Write verified by reading the bank back.
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

#include "app/device/DeviceTransfers.h"
#include "e2e/EndToEnd.h"
#include "editor/tests/UserActions.h"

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

}  // namespace
