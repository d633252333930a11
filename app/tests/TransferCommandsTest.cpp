// Bank Write's question, a write read back and compared, and the status
// bar, over a MIDI service of the test's own that answers as the test
// tells it.
#include <QMessageBox>
#include <QStatusBar>
#include <cstring>
#include <vector>

#include "app/windows/Debug.h"
#include "app/settings/Settings.h"
#include "app/tests/MainBank.h"
#include "app/tests/MidiWindowsFixture.h"
#include "sysex/Messages.h"

using namespace tw::app;

namespace {

using Bytes = std::vector<std::uint8_t>;

class TransferCommandsTest : public MidiWindowsFixture {
protected:
    void SetUp() override {
        MidiWindowsFixture::SetUp();
        SetSettingValue("Device/WriteGapMs", 0);  // no more than the wire time between messages
    }
    void TearDown() override {
        SetSettingValue("Device/WriteGapMs", 100);
        MidiWindowsFixture::TearDown();
    }

    static QString StatusText() { return MainForm->statusBar()->findChild<QLabel*>("StatusTransfer")->text(); }
    static QString StatusDevice() { return MainForm->statusBar()->findChild<QLabel*>("StatusDevice")->text(); }
    static bool LogHas(const QString& line) { return FormDebug->MemoLog->Lines().contains(line); }
};

TEST_F(TransferCommandsTest, BankWriteAsksFirstAndCancelSendsNothing) {
    StartupOpeningTheDevice();
    QString title, text;
    tw::testing::ModalDriver user([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    MainForm->QuadBankWrite->click();
    EXPECT_EQ(title, "Tonewright");
    EXPECT_EQ(text, QStringLiteral("Write all 100 patches to the unit's memories 0–99? "
                                   "This replaces every program in the unit."));
    EXPECT_TRUE(service.Sent().empty());
    EXPECT_FALSE(MainForm->Transfers->FormTransfer->Visible());
    EXPECT_EQ(FormDebug->MemoLog->Lines().last(), "Bank Write cancelled: nothing sent");
}

// The unit's answer to the read-back is compared with what was written and
// never stored: the editor's patch stays as the user made it.
TEST_F(TransferCommandsTest, PatchWriteReadsBackAndComparesWithoutStoring) {
    StartupOpeningTheDevice();
    EXPECT_EQ(MainForm->statusBar()->objectName(), "StatusMain");
    EXPECT_TRUE(RunUntil([] { return StatusDevice() == "tonewright-sim"; }));
    MainForm->Editor->QuadPatchNum->SetText("12");
    const tw::PatchRecord written = Records()[12];
    const int undoSteps = MainForm->TheBank.History().Stack().count();

    MainForm->QuadPatchWrite->click();
    EXPECT_FALSE(MainForm->QuadPatchRead->isEnabled());  // one transfer at a time
    ASSERT_TRUE(RunUntil([this] { return service.Sent().size() == 2 && MainForm->Transfers->Running().Awaiting(); }));
    EXPECT_EQ(service.Sent()[1], tw::DataRequestMessage(12));
    EXPECT_TRUE(StatusText().startsWith("Patch Write 12: waiting for the unit, ")) << StatusText().toStdString();
    service.Deliver(service.Sent()[0]);  // the unit holds what was written
    ASSERT_TRUE(RunUntil([] { return StatusText() == "Patch Write 12: verified"; }));
    EXPECT_TRUE(MainForm->QuadPatchRead->isEnabled());

    // The unit holds another patch in 12.
    tw::PatchRecord other = written;
    other.MixMaster = static_cast<std::uint8_t>(written.MixMaster + 1);
    MainForm->QuadPatchWrite->click();
    ASSERT_TRUE(RunUntil([this] { return service.Sent().size() == 4; }));
    QString shown;
    tw::testing::ModalDriver user([&](QWidget* modal) {
        if (modal != FormError) return;
        shown = FormError->LabelError->Caption();
        FormError->ButtonOk->click();
    });
    service.Deliver(tw::ProgramDumpMessage(12, other));
    ASSERT_TRUE(RunUntil([&] { return user.Done(); }));
    const QString differs = "Patch Write 12: program 12 as read back from the unit differs from what was written";
    EXPECT_EQ(shown, "Error [74] " + differs);
    EXPECT_TRUE(LogHas("***ERROR: Patch Write 12: program 12 as read back differs from what was written"));
    EXPECT_TRUE(LogHas("***ERROR: " + differs));
    EXPECT_EQ(StatusText(), "Patch Write 12: differs");
    EXPECT_EQ(std::memcmp(&Records()[12], &written, sizeof written), 0);
    EXPECT_EQ(MainForm->TheBank.History().Stack().count(), undoSteps);

    MainForm->Close->Click();
    ASSERT_TRUE(RunUntil([] { return StatusDevice() == "No device"; }));
}

}  // namespace
