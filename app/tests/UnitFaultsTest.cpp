// What the unit sends and what is sent to it, as a user meets it through the
// main window over a MIDI service of the test's own: a late or unasked
// program never moves the view, nothing but a bank transfer changes the bank
// while it runs, and the status bar says what happened last.
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <cstring>
#include <optional>
#include <string>

#include "app/explore/Exploration.h"
#include "app/librarian/Librarian.h"
#include "app/settings/Settings.h"
#include "app/tests/MainBank.h"
#include "app/tests/MidiWindowsFixture.h"
#include "app/windows/Debug.h"
#include "editor/tests/UserActions.h"
#include "patch/tests/RecordsInRange.h"
#include "sysex/Messages.h"

using namespace tw::app;

namespace {

using tw::forms::TrackBar;

class UnitFaultsTest : public MidiWindowsFixture {
protected:
    std::unique_ptr<tw::testing::ModalUser> user;
    QString errorShown;

    void SetUp() override {
        MidiWindowsFixture::SetUp();
        StartupOpeningTheDevice();
        VerifyWrites(false);
        for (tw::PatchRecord& r : Records().records) r = tw::AtTheLowEnds();  // what the unit holds is in range
        MainForm->show();
        QApplication::setActiveWindow(MainForm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
        // Error windows are read and dismissed; Bank Write's question is
        // answered Ok.
        user = std::make_unique<tw::testing::ModalUser>([this](QWidget* modal) {
            if (modal == FormError) {
                errorShown = FormError->LabelError->Caption();
                FormError->ButtonOk->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->button(box->button(QMessageBox::Discard) ? QMessageBox::Discard : QMessageBox::Ok)->click();
            }
        });
    }
    void TearDown() override {
        user.reset();
        MidiWindowsFixture::TearDown();
    }

    static QString Status() { return MainForm->statusBar()->findChild<QLabel*>("StatusTransfer")->text(); }
    static QString PatchNumber() { return MainForm->Editor->QuadPatchNum->Text(); }
    static TrackBar* Bar(const char* name) { return MainForm->Editor->Control<TrackBar>(name); }
    static void Show(int n) {
        MainForm->Editor->QuadPatchNum->setFocus();
        SelectPatch(*MainForm->Editor, n);
    }
    // A program dump of slot n as the unit holds it: the bank's with its
    // master level at master.
    static std::vector<std::uint8_t> Dump(int n, int master) {
        tw::PatchRecord record = Records()[n];
        record.MixMaster = static_cast<std::uint8_t>(master);
        return tw::ProgramDumpMessage(static_cast<std::uint8_t>(n), record);
    }
    static bool Received(int n) {
        const QAbstractItemModel* list = MainForm->Librarian->List->ListBank->model();
        return list->index(n, 0).data(tw::app::BankListModel::ReceivedRole).toBool();
    }
};

enum class Asked { Nothing, SameTimedOut, Other, Same };

struct ArrivalCase {
    const char* name;
    Asked asked;
};

class ProgramArrivalTest : public UnitFaultsTest, public ::testing::WithParamInterface<ArrivalCase> {};

// Program 3 arrives while patch 4 is being edited: stored in slot 3 as one
// step, and only the answer to a request still waiting for it takes the view
// there; otherwise the view and the edit stay, and the arrival is said and
// marked in the bank list.
TEST_P(ProgramArrivalTest, OnlyAWaitingRequestsAnswerMovesTheView) {
    const Asked asked = GetParam().asked;
    Show(3);
    if (asked == Asked::Same || asked == Asked::SameTimedOut) MainForm->QuadPatchRead->click();
    if (asked == Asked::SameTimedOut) {
        ASSERT_TRUE(RunUntil([this] { return !errorShown.isEmpty(); }));  // "No answer ... within 2.0 s"
    }
    Show(4);
    if (asked == Asked::Other) MainForm->QuadPatchRead->click();
    MoveBar(Bar("MixMaster"), 20);
    const int steps = MainForm->TheBank.History().Stack().count();

    service.Deliver(Dump(3, 55));
    ASSERT_TRUE(RunUntil([] { return Records()[3].MixMaster == 55; }));
    EXPECT_EQ(MainForm->TheBank.History().Stack().count(), steps + 1);
    EXPECT_EQ(MainForm->EditUndo->text(), "&Undo Received Program 3");
    if (asked == Asked::Same) {
        EXPECT_EQ(PatchNumber(), "3");
        EXPECT_EQ(Status(), "Patch Read 3: received");
        return;
    }
    EXPECT_EQ(PatchNumber(), "4");
    EXPECT_EQ(Bar("MixMaster")->value(), 20);
    EXPECT_EQ(Records()[4].MixMaster, 99 - 20);  // the bar runs upside down
    // Said at once, over the running transfer's progress while there is one.
    EXPECT_EQ(asked == Asked::Other ? MainForm->statusBar()->currentMessage() : Status(),
              "Received Program 3 from the unit: stored in slot 3");
    EXPECT_TRUE(Received(3));
    EXPECT_FALSE(Received(4));
    MoveBar(Bar("MixMaster"), 21);  // the next edit lands where the view is
    EXPECT_EQ(Records()[4].MixMaster, 99 - 21);
    EXPECT_EQ(Records()[3].MixMaster, 55);
    Show(3);
    EXPECT_FALSE(Received(3));  // looked at
}

INSTANTIATE_TEST_SUITE_P(Arrivals, ProgramArrivalTest,
                         ::testing::Values(ArrivalCase{"Unasked", Asked::Nothing},
                                           ArrivalCase{"AfterItsRequestTimedOut", Asked::SameTimedOut},
                                           ArrivalCase{"WhileAnotherProgramIsAwaited", Asked::Other},
                                           ArrivalCase{"AnsweringItsRequest", Asked::Same}),
                         [](const auto& p) { return std::string(p.param.name); });

// The commands that change the bank, each as enabled or not.
std::vector<std::pair<std::string, bool>> BankChanges() {
    const tw::app::Librarian& librarian = *MainForm->Librarian;
    std::vector<std::pair<std::string, bool>> commands;
    for (QWidget* control : {static_cast<QWidget*>(MainForm->Editor->Control<TrackBar>("MixMaster")),
                             static_cast<QWidget*>(MainForm->Editor->EditQuadPatchName),
                             static_cast<QWidget*>(MainForm->Editor->QuadConfig),
                             static_cast<QWidget*>(MainForm->QuadBankLoad), static_cast<QWidget*>(MainForm->SysexBankLoad),
                             static_cast<QWidget*>(MainForm->RawQuadGtBankLoad),
                             static_cast<QWidget*>(MainForm->QuadPatchLoad)})
        commands.emplace_back(control->objectName().toStdString(), control->isEnabled());
    for (QAction* item : {static_cast<QAction*>(MainForm->FileNew), static_cast<QAction*>(MainForm->FileOpen),
                          MainForm->FileImport->menuAction(), static_cast<QAction*>(MainForm->FilePatchLoad),
                          static_cast<QAction*>(MainForm->EditUndo), librarian.EditPaste, librarian.EditCut,
                          librarian.EditInitPatch, librarian.EditSwap, MainForm->Explore->EditRandomise,
                          MainForm->Explore->EditNudge, MainForm->Explore->EditMorph, MainForm->Explore->EditClimb})
        commands.emplace_back(item->text().toStdString(), item->isEnabled());
    return commands;
}

// Rows 87 and 88 selected in the bank list, for the librarian's commands.
void SelectTwoRows() {
    QTableView* list = MainForm->Librarian->List->ListBank;
    list->selectionModel()->select(list->model()->index(88, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->selectionModel()->select(list->model()->index(87, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

enum class BankTransfer { Write, Read };

class BankTransferTest : public UnitFaultsTest, public ::testing::WithParamInterface<BankTransfer> {};

// While a Bank Write or Bank Read runs, the panel and the librarian are
// read-only and every command that changes the bank is disabled, the status
// bar says why; all is back once it ends.
TEST_P(BankTransferTest, NothingButTheTransferChangesTheBank) {
    SetSettingValue("Device/WriteGapMs", 20);
    Show(88);
    MoveBar(Bar("MixMaster"), 30);  // something to undo
    SelectTwoRows();
    const auto before = BankChanges();
    for (const auto& [name, enabled] : before) EXPECT_TRUE(enabled) << name;

    (GetParam() == BankTransfer::Write ? MainForm->QuadBankWrite : MainForm->QuadBankRead)->click();
    ASSERT_TRUE(MainForm->Transfers->Running().Running());
    for (const auto& [name, enabled] : BankChanges()) EXPECT_FALSE(enabled) << name;
    EXPECT_TRUE(Status().endsWith("; the bank cannot be changed until it ends")) << Status().toStdString();
    const tw::PatchRecord held = Records()[88];
    MoveBar(Bar("MixMaster"), 60);  // a disabled bar moved all the same stores nothing
    QTest::keyClick(Bar("MixMaster"), Qt::Key_Down);  // nor does a key on it
    QTest::keyClick(MainForm->Editor->QuadPatchNum, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(std::memcmp(&Records()[88], &held, sizeof held), 0);
    EXPECT_TRUE(MainForm->Editor->QuadPatchNum->isEnabled());  // patches can still be looked at

    if (GetParam() == BankTransfer::Write)
        MainForm->Transfers->FormTransfer->ButtonTransferStop->click();
    else
        service.Deliver(tw::BankDumpMessage(Records()));
    ASSERT_TRUE(RunUntil([] { return !MainForm->Transfers->Running().Running(); }));
    SelectTwoRows();
    for (const auto& [name, enabled] : BankChanges()) EXPECT_TRUE(enabled) << name;
}

INSTANTIATE_TEST_SUITE_P(Transfers, BankTransferTest, ::testing::Values(BankTransfer::Write, BankTransfer::Read),
                         [](const auto& p) { return p.param == BankTransfer::Write ? "BankWrite" : "BankRead"; });

// Stop says which programs went to the unit, and the progress window
// counts what the status bar counts, at every step.
TEST_F(UnitFaultsTest, BankWriteStopSaysWhichProgramsWereWritten) {
    SetSettingValue("Device/WriteGapMs", 20);
    MainForm->QuadBankWrite->click();
    const QProgressBar* progress = MainForm->Transfers->FormTransfer->ProgressTransfer;
    bool same = true;
    ASSERT_TRUE(RunUntil([&] {
        const QString sent = Status().section(' ', 3, 3);  // "Bank Write: sent 5 of 100, ..."
        if (!Status().contains("waiting")) same = same && sent.toInt() == progress->value();
        return service.Sent().size() >= 23;
    }));
    EXPECT_TRUE(same);
    EXPECT_EQ(progress->maximum(), 100);
    MainForm->Transfers->FormTransfer->ButtonTransferStop->click();
    const int written = static_cast<int>(service.Sent().size());
    EXPECT_EQ(Status(), QString("Bank Write: stopped: programs 0–%1 written; %2–99 not").arg(written - 1).arg(written));
}

struct NoPatchCase {
    const char* name;
    tw::forms::Button* TMainForm::*button;
    const char* number;
};

class NoPatchNumberTest : public UnitFaultsTest, public ::testing::WithParamInterface<NoPatchCase> {};

// With no patch number to act on, a command on the patch asks for one and
// does nothing else.
TEST_P(NoPatchNumberTest, AsksForAPatchNumber) {
    MainForm->Editor->QuadPatchNum->SetText(GetParam().number);
    tw::testing::ModalDriver noDialog([](QWidget* modal) { ADD_FAILURE() << "a window came up"; modal->close(); });
    (MainForm->*GetParam().button)->click();
    EXPECT_EQ(Status(), "Choose a patch number from 0 to 99");
    EXPECT_TRUE(service.Sent().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NoPatchNumberTest,
    ::testing::Values(NoPatchCase{"PatchWriteEmpty", &TMainForm::QuadPatchWrite, ""},
                      NoPatchCase{"PatchReadEmpty", &TMainForm::QuadPatchRead, ""},
                      NoPatchCase{"PatchSaveEmpty", &TMainForm::QuadPatchSave, ""},
                      NoPatchCase{"PatchWrite150", &TMainForm::QuadPatchWrite, "150"},
                      NoPatchCase{"PatchRead150", &TMainForm::QuadPatchRead, "150"},
                      NoPatchCase{"PatchSave150", &TMainForm::QuadPatchSave, "150"}),
    [](const auto& p) { return std::string(p.param.name); });

// A transfer's outcome lasts until the next transfer or device change: a
// cancelled Bank Write, another device, an arrival and a save say theirs.
TEST_F(UnitFaultsTest, AnOutcomeLastsUntilTheNextTransferOrDeviceChange) {
    Show(3);
    MainForm->QuadPatchWrite->click();
    ASSERT_TRUE(RunUntil([] { return Status() == "Patch Write 3: sent"; }));
    user.reset();
    {
        tw::testing::ModalDriver cancel([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::Cancel)->click();
        });
        MainForm->QuadBankWrite->click();
    }
    EXPECT_EQ(Status(), "Bank Write cancelled: nothing sent");

    service.Deliver(Dump(7, 40));
    ASSERT_TRUE(RunUntil([] { return Status() == "Received Program 7 from the unit: stored in slot 7"; }));

    MainForm->Close->Click();  // another device: nothing of the last one is said
    ASSERT_TRUE(RunUntil([] { return Status().isEmpty(); }));
}

}  // namespace

namespace {

// A program with a value outside the unit's ranges is taken as it is, said
// and marked.
TEST_F(UnitFaultsTest, AReceivedValueOutsideItsRangeIsSaidAndMarked) {
    Show(2);
    service.Deliver(Dump(9, 105));
    ASSERT_TRUE(RunUntil([] { return Records()[9].MixMaster == 105; }));
    const QString said =
        "Received Program 9: 1 patch holds values outside the unit's ranges; patch 9: Master 105, range 0–99";
    EXPECT_EQ(Status(), said);
    EXPECT_TRUE(FormDebug->MemoLog->Lines().contains(said));
    const QAbstractItemModel* list = MainForm->Librarian->List->ListBank->model();
    EXPECT_TRUE(list->index(9, 0).data(tw::app::BankListModel::OutOfRangeRole).toBool());
    EXPECT_TRUE(Received(9));
    // Set back into its range, it is marked no more.
    Show(9);
    MoveBar(Bar("MixMaster"), 50);
    EXPECT_FALSE(list->index(9, 0).data(tw::app::BankListModel::OutOfRangeRole).toBool());
}

// Undone back to the saved state, no patch is marked edited: the marks
// follow the saved state, as the caption does.
TEST_F(UnitFaultsTest, UndoingPastAReceivedBankClearsTheEditedMarks) {
    MainForm->FileNew->Click();  // a bank with nothing to save
    tw::PatchBankData received = Records();
    for (tw::PatchRecord& r : received.records) r.MixMaster = 61;
    service.Deliver(tw::BankDumpMessage(received));
    ASSERT_TRUE(RunUntil([] { return Records()[99].MixMaster == 61; }));
    ASSERT_EQ(MainForm->Caption(), "Tonewright*");
    MainForm->EditUndo->Click();
    EXPECT_EQ(MainForm->Caption(), "Tonewright");
    const QAbstractItemModel* list = MainForm->Librarian->List->ListBank->model();
    for (int n = 0; n < tw::kBankSize; ++n)
        EXPECT_FALSE(list->index(n, 0).data(tw::app::BankListModel::EditedRole).toBool()) << "patch " << n;
}

}  // namespace
