// The librarian through the real main window, driven as a user drives it:
// the bank list beside the editor, the commands that move patches between
// slots, drags onto the list, the clipboard, Compare and Revert Patch.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/main/Main.h"
#include "app/librarian/PatchClipboard.h"
#include "app/librarian/PatchMoves.h"
#include "app/tests/AppFixture.h"
#include "editor/tests/UserActions.h"
#include "midi/Midi.h"
#include "patch/Config.h"
#include "sysex/Messages.h"
#include "sysex/SysEx.h"
#include "testing/ModalDriver.h"
#include "testing/TempDir.h"

using namespace tw::app;

namespace {

using tw::app::BankListModel;
using tw::ChangeSource;

bool Same(const tw::PatchRecord& a, const tw::PatchRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string NameOf(const tw::PatchRecord& r) { return reinterpret_cast<const char*>(r.Name); }

class LibrarianTest : public AppFixture {
protected:
    tw::editor::QuadEditor* editor = nullptr;
    tw::app::Librarian* librarian = nullptr;
    QTableView* list = nullptr;
    std::vector<tw::BankChange> heard;

    void SetUp() override {
        AppFixture::SetUp();
        StartupCancellingTheDeviceDialog();
        editor = MainForm->Editor.get();
        librarian = MainForm->Librarian.get();
        list = librarian->List->ListBank;
        MainForm->show();
        QApplication::setActiveWindow(MainForm);
        LoadBank();
        MainForm->Bank.Listen([this](const tw::BankChange& c) {
            if (c.source != ChangeSource::Display) heard.push_back(c);
        });
    }

    // A bank as a load stores it: patch n named "Name n", of configuration
    // n % 8, its decay n.
    static void LoadBank() {
        tw::PatchBankData bank = MainForm->Bank.Bank();
        for (int n = 0; n < tw::kBankSize; ++n) {
            std::memset(bank[n].Name, 0, sizeof bank[n].Name);
            std::snprintf(reinterpret_cast<char*>(bank[n].Name), sizeof bank[n].Name, "Name %d", n);
            bank[n].QuadConfig = static_cast<std::uint8_t>(n % tw::kConfigCount);
            bank[n].ReverbDecay = static_cast<std::uint8_t>(n);
        }
        MainForm->Bank.SetBank(bank, ChangeSource::File, "Bank Load");
        MainForm->Editor->ShowPatch(0);
    }

    QModelIndex Row(int slot, int column = BankListModel::Number) const {
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, column);
            if (index.data(BankListModel::SlotRole).toInt() == slot) return index;
        }
        return {};
    }
    QString Cell(int slot, int column) const { return Row(slot, column).data().toString(); }

    void ClickRow(int slot, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        list->scrollTo(Row(slot));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualRect(Row(slot)).center());
    }
    // Keys as the user presses them with the focus in the list.
    void PressInList(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        list->setFocus();
        QTest::keyClick(list, key, modifiers);
    }

    QString Status() const { return MainForm->statusBar()->currentMessage(); }
    QString PatchNumber() const { return editor->QuadPatchNum->Text(); }
    int DecayShown() const { return 99 - editor->Control<tw::forms::TrackBar>("ReverbDecay")->Position(); }

    // The one change heard since the last call.
    void ExpectOneStep(const std::string& what) {
        ASSERT_EQ(heard.size(), 1u) << what;
        EXPECT_EQ(heard[0].source, ChangeSource::Librarian);
        EXPECT_EQ(heard[0].what, what);
        EXPECT_EQ(MainForm->EditUndo->text(), QString::fromStdString("&Undo " + what));
        heard.clear();
    }
};

TEST_F(LibrarianTest, TheListShowsTheHundredPatchesOfALoadedBankBesideThePanel) {
    ASSERT_EQ(list->model()->rowCount(), tw::kBankSize);
    for (int n = 0; n < tw::kBankSize; ++n) {
        EXPECT_EQ(Cell(n, BankListModel::Number), QString::number(n));
        EXPECT_EQ(Cell(n, BankListModel::Name), QStringLiteral("Name %1").arg(n));
        EXPECT_EQ(Cell(n, BankListModel::Configuration), tw::kConfigNames[n % tw::kConfigCount]);
    }
    EXPECT_EQ(list->objectName(), "ListBank");
    EXPECT_EQ(librarian->List->EditBankFind->objectName(), "EditBankFind");
    // The panel keeps its place and size; the list lies to its right.
    EXPECT_EQ(MainForm->PanelQuad->geometry(), QRect(0, 0, 996, 601));
    EXPECT_GE(librarian->List->mapTo(MainForm, QPoint(0, 0)).x(), MainForm->centralWidget()->width());
    EXPECT_GE(MainForm->Client()->minimumWidth(), 996);
}

TEST_F(LibrarianTest, ChoosingInTheListShowsThePatchAndTheListFollowsTheNumberBox) {
    ClickRow(41);
    EXPECT_EQ(PatchNumber(), "41");
    EXPECT_EQ(editor->EditQuadPatchName->Text(), "Name 41");
    EXPECT_EQ(DecayShown(), 41);
    PressInList(Qt::Key_Down);
    EXPECT_EQ(PatchNumber(), "42");

    SelectPatch(*editor, 7);
    EXPECT_EQ(list->currentIndex().data(BankListModel::SlotRole).toInt(), 7);
    EXPECT_EQ(librarian->List->SelectedSlots(), std::vector<int>{7});
    QTest::keyClick(editor->QuadPatchNum, Qt::Key_PageUp);
    EXPECT_EQ(librarian->List->SelectedSlots(), std::vector<int>{8});
    EXPECT_TRUE(heard.empty()) << "choosing stores nothing";
}

// The find box filters by name without choosing another patch; a name typed
// in the editor shows in the list as it is typed.
TEST_F(LibrarianTest, TheFindBoxFiltersByNameAndNamesFollowTheNameBox) {
    SelectPatch(*editor, 5);
    QTest::keyClicks(librarian->List->EditBankFind, "name 1");
    EXPECT_EQ(list->model()->rowCount(), 11);  // 1 and 10 to 19
    EXPECT_TRUE(Row(15).isValid());
    EXPECT_FALSE(Row(5).isValid());
    EXPECT_EQ(PatchNumber(), "5");
    librarian->List->EditBankFind->clear();
    EXPECT_EQ(list->model()->rowCount(), tw::kBankSize);

    TypeInto(editor->EditQuadPatchName, "Fr");
    EXPECT_EQ(Cell(5, BankListModel::Name), "Fr");
    TypeInto(editor->EditQuadPatchName, "Fresh");
    EXPECT_EQ(Cell(5, BankListModel::Name), "Fresh");
}

// The commands follow the selection through changes of the bank: a selected
// patch renamed out of what the find box shows leaves the selection, and an
// edit of the current patch enables Revert Patch.
TEST_F(LibrarianTest, TheCommandsFollowTheSelectionAndTheRecordsThroughEdits) {
    QTest::keyClicks(librarian->List->EditBankFind, "name 1");
    ClickRow(15);
    EXPECT_EQ(PatchNumber(), "15");
    ASSERT_TRUE(librarian->EditCopy->isEnabled());
    ASSERT_FALSE(librarian->EditRevertPatch->isEnabled());
    MoveBar(editor->Control<tw::forms::TrackBar>("ReverbDecay"), 40);
    EXPECT_TRUE(librarian->EditRevertPatch->isEnabled());
    EXPECT_TRUE(librarian->EditCopy->isEnabled());

    TypeInto(editor->EditQuadPatchName, "Other");
    EXPECT_FALSE(Row(15).isValid());
    EXPECT_FALSE(librarian->EditCopy->isEnabled());
    EXPECT_FALSE(librarian->EditCut->isEnabled());
    EXPECT_TRUE(librarian->EditPaste->isEnabled()) << "into the current patch";
    EXPECT_TRUE(librarian->EditRevertPatch->isEnabled());
}

// Inside the editor a pasted slot equals its source byte for byte; the
// clipboard carries the program dump too, as bytes and as hex text.
TEST_F(LibrarianTest, CopySlot3To10ThenUndo) {
    tw::PatchBankData bank = MainForm->Bank.Bank();
    bank[3].GEQ_1KHz = 77;  // a field no image of this configuration carries
    MainForm->Bank.SetBank(bank, ChangeSource::File, "Bank Load");
    heard.clear();
    const tw::PatchRecord before10 = MainForm->Bank[10];

    ClickRow(3);
    PressInList(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    const tw::Message dump = tw::ProgramDumpMessage(3, MainForm->Bank[3]);
    const QByteArray dumpBytes(reinterpret_cast<const char*>(dump.data()), static_cast<qsizetype>(dump.size()));
    EXPECT_EQ(copied->data(tw::app::kSysExMime), dumpBytes);
    EXPECT_EQ(copied->text().trimmed(), QString::fromLatin1(dumpBytes.toHex(' ').toUpper()));
    EXPECT_TRUE(heard.empty());

    ClickRow(10);
    PressInList(Qt::Key_V, Qt::ControlModifier);
    ExpectOneStep("Paste");
    EXPECT_TRUE(Same(MainForm->Bank[10], MainForm->Bank[3]));
    EXPECT_EQ(Cell(10, BankListModel::Name), "Name 3");
    EXPECT_EQ(editor->EditQuadPatchName->Text(), "Name 3") << "the current patch shows what was pasted";

    MainForm->EditUndo->trigger();
    EXPECT_TRUE(Same(MainForm->Bank[10], before10));
    EXPECT_EQ(Cell(10, BankListModel::Name), "Name 10");
}

// Cut, copy and paste keys belong to the list only: in a text box they
// act on its text.
TEST_F(LibrarianTest, TheCopyKeyInTheNameBoxCopiesItsText) {
    ClickRow(4);
    editor->EditQuadPatchName->setFocus();
    editor->EditQuadPatchName->selectAll();
    QTest::keyClick(editor->EditQuadPatchName, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Name 4");
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(tw::app::kSysExMime));
}

TEST_F(LibrarianTest, SwapAndInitialiseAreOneStepEach) {
    const tw::PatchRecord four = MainForm->Bank[4];
    const tw::PatchRecord nine = MainForm->Bank[9];
    ClickRow(4);
    ClickRow(9, Qt::ControlModifier);
    EXPECT_EQ(librarian->List->SelectedSlots(), (std::vector<int>{4, 9}));
    ASSERT_TRUE(librarian->EditSwap->isEnabled());
    librarian->EditSwap->trigger();
    ExpectOneStep("Swap");
    EXPECT_TRUE(Same(MainForm->Bank[4], nine));
    EXPECT_TRUE(Same(MainForm->Bank[9], four));

    librarian->EditInitPatch->trigger();
    ExpectOneStep("Initialise");
    EXPECT_EQ(NameOf(MainForm->Bank[4]), "Patch-04");
    EXPECT_EQ(MainForm->Bank[9].ReverbDecay, 0);

    MainForm->EditUndo->trigger();
    MainForm->EditUndo->trigger();
    EXPECT_TRUE(Same(MainForm->Bank[4], four));
    EXPECT_TRUE(Same(MainForm->Bank[9], nine));
}

// A drag as the platform delivers it to the list: entering, moving over a
// row (where the status says what a drop would do) and the drop, with the
// keys held. Shift moves: the source is initialised.
struct DragCase {
    Qt::KeyboardModifiers keys;
    const char* status;
    const char* step;
    const char* sourceAfter;
};

class LibrarianDragTest : public LibrarianTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(LibrarianDragTest, DraggingAPatchOntoAnotherSlot) {
    const DragCase& c = GetParam();
    const tw::PatchRecord dragged = MainForm->Bank[2];
    std::unique_ptr<QMimeData> data(list->model()->mimeData({Row(2)}));
    list->scrollTo(Row(20));
    const QPoint at = list->visualRect(Row(20)).center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, data.get(), Qt::LeftButton, c.keys);
    QApplication::sendEvent(list->viewport(), &enter);
    QDragMoveEvent move(at, actions, data.get(), Qt::LeftButton, c.keys);
    QApplication::sendEvent(list->viewport(), &move);
    EXPECT_EQ(Status(), c.status);
    QDropEvent drop(QPointF(at), actions, data.get(), Qt::LeftButton, c.keys);
    QApplication::sendEvent(list->viewport(), &drop);

    ExpectOneStep(c.step);
    EXPECT_TRUE(Same(MainForm->Bank[20], dragged));
    EXPECT_EQ(NameOf(MainForm->Bank[2]), c.sourceAfter);
    MainForm->EditUndo->trigger();
    EXPECT_TRUE(Same(MainForm->Bank[2], dragged));
    EXPECT_EQ(NameOf(MainForm->Bank[20]), "Name 20");
}

INSTANTIATE_TEST_SUITE_P(Keys, LibrarianDragTest,
                         ::testing::Values(DragCase{Qt::NoModifier, "Drop copies onto patch 20 (Shift moves)", "Copy",
                                                    "Name 2"},
                                           DragCase{Qt::ShiftModifier, "Drop moves onto patch 20", "Move",
                                                    "Patch-02"}));

// Text from elsewhere is pasted only when it is a dump: then its image is
// decoded into the slot.
struct PasteCase {
    const char* name;
    std::string text;
    bool pasted;
};

std::string HexOf(const tw::Message& m) {
    return QByteArray(reinterpret_cast<const char*>(m.data()), static_cast<qsizetype>(m.size())).toHex(' ').toStdString();
}

// "0xF0, 0x00, ...", as a C array's bytes are written.
std::string CText(const tw::Message& m) {
    std::string text;
    for (std::uint8_t byte : m) {
        char word[8];
        std::snprintf(word, sizeof word, "%s0x%02X", text.empty() ? "" : ", ", byte);
        text += word;
    }
    return text;
}

tw::PatchRecord Elsewhere() {
    tw::PatchBankData bank;
    tw::InitPatchBank(bank);
    std::strcpy(reinterpret_cast<char*>(bank[0].Name), "Elsewhere");
    bank[0].ReverbDecay = 61;
    return bank[0];
}

class LibrarianPasteTest : public LibrarianTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(LibrarianPasteTest, PastingTextFromElsewhere) {
    const PasteCase& c = GetParam();
    const tw::PatchRecord before = MainForm->Bank[30];
    QGuiApplication::clipboard()->setText(QString::fromStdString(c.text));
    ClickRow(30);
    PressInList(Qt::Key_V, Qt::ControlModifier);
    if (!c.pasted) {
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(Same(MainForm->Bank[30], before));
        EXPECT_EQ(Status(), "Nothing pasted: the clipboard holds no patch (a program or bank dump)");
        return;
    }
    ExpectOneStep("Paste");
    EXPECT_EQ(NameOf(MainForm->Bank[30]), "Elsewhere");
    EXPECT_EQ(MainForm->Bank[30].ReverbDecay, 61);
    EXPECT_EQ(Status(), "Pasted into patch 30");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LibrarianPasteTest,
    ::testing::Values(PasteCase{"Words", "not a dump", false},
                      PasteCase{"OtherMakersDump", "F0 43 10 4C 00 00 7E 00 F7", false},
                      PasteCase{"CutShort", HexOf(tw::ProgramDumpMessage(5, Elsewhere())).substr(0, 60) + " F7", false},
                      PasteCase{"ProgramDump", HexOf(tw::ProgramDumpMessage(5, Elsewhere())), true},
                      PasteCase{"EditBufferDumpIn0x", CText(tw::ProgramDumpMessage(tw::PROG_EDIT_BUFFER, Elsewhere())),
                                true}),
    [](const ::testing::TestParamInfo<PasteCase>& test) { return test.param.name; });

// Compare shows the patch as loaded without storing it; Revert Patch
// returns to it in one step; the list marks the edited patch until it is
// saved or received as it stands.
TEST_F(LibrarianTest, CompareShowsTheStoredPatchAndRevertPatchReturnsToIt) {
    SelectPatch(*editor, 12);
    MoveBar(editor->Control<tw::forms::TrackBar>("ReverbDecay"), 99 - 50);
    TypeInto(editor->EditQuadPatchName, "Edited");
    heard.clear();
    EXPECT_EQ(Cell(12, BankListModel::Number), "12*");
    EXPECT_TRUE(Row(12).data(BankListModel::EditedRole).toBool());
    EXPECT_FALSE(Row(11).data(BankListModel::EditedRole).toBool());
    const tw::PatchRecord edited = MainForm->Bank[12];

    librarian->EditCompare->trigger();
    EXPECT_TRUE(librarian->EditCompare->isChecked());
    EXPECT_EQ(DecayShown(), 12);
    EXPECT_EQ(editor->EditQuadPatchName->Text(), "Name 12");
    EXPECT_FALSE(editor->Control("QuadReverb")->isEnabled()) << "no edit while comparing";
    EXPECT_TRUE(editor->QuadPatchNum->isEnabled());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Same(MainForm->Bank[12], edited)) << "showing never writes";

    librarian->EditCompare->trigger();
    EXPECT_EQ(DecayShown(), 50);
    EXPECT_EQ(editor->EditQuadPatchName->Text(), "Edited");
    EXPECT_TRUE(editor->Control("QuadReverb")->isEnabled());

    // Choosing another patch ends a comparison.
    librarian->EditCompare->trigger();
    ClickRow(13);
    EXPECT_FALSE(librarian->EditCompare->isChecked());
    EXPECT_TRUE(editor->Control("QuadReverb")->isEnabled());
    EXPECT_EQ(DecayShown(), 13);

    ClickRow(12);
    ASSERT_TRUE(librarian->EditRevertPatch->isEnabled());
    librarian->EditRevertPatch->trigger();
    ExpectOneStep("Revert Patch");
    EXPECT_EQ(MainForm->Bank[12].ReverbDecay, 12);
    EXPECT_EQ(Cell(12, BankListModel::Number), "12");
    EXPECT_FALSE(librarian->EditRevertPatch->isEnabled());
    MainForm->EditUndo->trigger();
    EXPECT_TRUE(Same(MainForm->Bank[12], edited));
    EXPECT_EQ(Cell(12, BankListModel::Number), "12*");

    // The unit sending the patch as it stands makes that its stored state.
    tw::QueueData(tw::ProgramDumpMessage(12, edited).data(), static_cast<std::uint32_t>(tw::kProgramDumpSize));
    MainForm->TimerProcessTimer(MainForm);
    EXPECT_EQ(Cell(12, BankListModel::Number), "12");
}

// A bank received as the editor holds it changes only the rows whose edited
// mark goes: the list repaints nothing else.
TEST_F(LibrarianTest, ABankReceivedAsItStandsRefreshesOnlyTheEditedRows) {
    SelectPatch(*editor, 12);
    TypeInto(editor->EditQuadPatchName, "Edited");
    EXPECT_EQ(Cell(12, BankListModel::Number), "12*");
    std::vector<int> refreshed;
    QObject::connect(list->model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& top, const QModelIndex& bottom) {
                         for (int row = top.row(); row <= bottom.row(); ++row)
                             refreshed.push_back(list->model()->index(row, 0).data(BankListModel::SlotRole).toInt());
                     });
    const std::vector<std::uint8_t> dump = tw::BankDumpMessage(MainForm->Bank.Bank());
    tw::QueueData(dump.data(), static_cast<std::uint32_t>(dump.size()));
    MainForm->TimerProcessTimer(MainForm);
    ASSERT_FALSE(heard.empty()) << "the received bank is stored";
    EXPECT_EQ(refreshed, std::vector<int>{12});
    EXPECT_EQ(Cell(12, BankListModel::Number), "12");
}

// A row is told to the list again only when what it shows changes: its edited
// mark, its name; not a value the list does not show.
TEST_F(LibrarianTest, AnEditRefreshesTheRowOnlyWhenItLooksOtherwise) {
    SelectPatch(*editor, 12);
    std::vector<int> refreshed;
    QObject::connect(list->model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& top, const QModelIndex& bottom) {
                         for (int row = top.row(); row <= bottom.row(); ++row)
                             refreshed.push_back(list->model()->index(row, 0).data(BankListModel::SlotRole).toInt());
                     });
    tw::forms::TrackBar* decay = editor->Control<tw::forms::TrackBar>("ReverbDecay");
    MoveBar(decay, 40);
    EXPECT_EQ(refreshed, std::vector<int>{12}) << "the edited mark";
    EXPECT_EQ(Cell(12, BankListModel::Number), "12*");
    MoveBar(decay, 41);
    EXPECT_EQ(refreshed, std::vector<int>{12}) << "nothing the row shows";
    TypeInto(editor->EditQuadPatchName, "Renamed");
    EXPECT_EQ(Cell(12, BankListModel::Name), "Renamed");
    EXPECT_EQ(refreshed.size(), 1u + 7u) << "each key typed renames it";
    MoveBar(decay, 99 - 12);
    EXPECT_EQ(refreshed.size(), 1u + 7u);
    TypeInto(editor->EditQuadPatchName, "Name 12");
    EXPECT_EQ(Cell(12, BankListModel::Number), "12") << "back as loaded";
    EXPECT_EQ(refreshed.size(), 1u + 7u + 7u);
}

// Bank Save makes the bank as it stands every patch's stored state.
TEST_F(LibrarianTest, SavingTheBankLeavesNoPatchEdited) {
    SelectPatch(*editor, 3);
    TypeInto(editor->EditQuadPatchName, "Kept");
    EXPECT_EQ(Cell(3, BankListModel::Number), "3*");
    const std::filesystem::path file = tw::testing::TestWorkDir() / "saved.tnw";
    tw::testing::ModalDriver user([&file](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        tw::testing::ChooseFile(dialog, QString::fromStdString(file.string()));
    });
    QTest::mouseClick(MainForm->QuadBankSave, Qt::LeftButton);
    ASSERT_TRUE(user.Done());
    std::filesystem::remove(file);
    EXPECT_EQ(Cell(3, BankListModel::Number), "3");
    EXPECT_FALSE(librarian->EditRevertPatch->isEnabled());
}

// Where pasted patches go: from one selected slot on, or one into each of
// several selected slots in turn.
TEST(PatchMovesTest, PastedPatchesGoFromOneSlotOnOrIntoEachSelectedSlot) {
    tw::PatchBankData bank;
    tw::InitPatchBank(bank);
    const std::vector<tw::PatchRecord> two = {bank[0], bank[1]};
    const auto slotsOf = [](const tw::SlotRecords& records) {
        std::vector<int> given;
        for (const auto& [slot, record] : records) given.push_back(slot);
        return given;
    };
    EXPECT_EQ(slotsOf(tw::app::Pasted({5}, two)), (std::vector<int>{5, 6}));
    EXPECT_EQ(slotsOf(tw::app::Pasted({99}, two)), std::vector<int>{99}) << "as far as the bank goes";
    const tw::SlotRecords three = tw::app::Pasted({2, 4, 8}, two);
    ASSERT_EQ(slotsOf(three), (std::vector<int>{2, 4, 8}));
    EXPECT_TRUE(Same(three[2].second, bank[0])) << "the patches start over";
    EXPECT_TRUE(tw::app::Pasted({}, two).empty());
}

}  // namespace
