// Edit > Compare With... and Device > Changes Since Backup through the real
// main window, opened from the menus by their keys, over a real collection
// in the test's folder: the current patch beside a slot of the bank and
// beside a patch found in the collection, the rows that differ marked; the
// changes since the unit's snapshot after edits, and with no snapshot.
#include <QApplication>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/collection/CollectionWindow.h"
#include "app/compare/DiffText.h"
#include "app/compare/Differences.h"
#include "app/main/Main.h"
#include "app/tests/AppFixture.h"
#include "collection/Import.h"
#include "collection/tests/CollectionFiles.h"
#include "editor/tests/UserActions.h"

namespace fs = std::filesystem;

namespace {

using namespace tw::app;

class DifferencesTest : public AppFixture {
protected:
    fs::path folder;

    void SetUp() override {
        folder = SetUpShownOverOwnCollection();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
        SelectPatch(*MainForm->Editor, 12);
    }

    // The menu opened by its key, then the item by its key.
    static void Choose(Qt::Key menu, QMenu* opened, Qt::Key item) {
        QTest::keyClick(MainForm, menu, Qt::AltModifier);
        ASSERT_TRUE(opened->isVisible());
        QTest::keyClick(opened, item);
    }

    CompareWindow* OpenCompare() {
        Choose(Qt::Key_E, MainForm->MenuEdit, Qt::Key_W);
        CompareWindow* window = MainForm->Differences->Compare();
        EXPECT_TRUE(window && window->isVisible());
        return window;
    }
    BackupChangesWindow* OpenChanges() {
        Choose(Qt::Key_D, MainForm->Device, Qt::Key_K);
        BackupChangesWindow* window = MainForm->Differences->Changes();
        EXPECT_TRUE(window && window->isVisible());
        return window;
    }

    static QStringList Row(const QTableWidget* table, int row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
        return cells;
    }
    // The rows marked as differing, cell by cell.
    static std::vector<QStringList> Marked(const QTableWidget* table) {
        std::vector<QStringList> rows;
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->data(kDiffersRole).toBool()) rows.push_back(Row(table, row));
        return rows;
    }
};

bool Same(const tw::PatchBankData& a, const tw::PatchBankData& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(DifferencesTest, CompareWithASlotOfTheBankMarksWhatDiffers) {
    tw::PatchRecord other = MainForm->Bank[12];
    tw::testing::Rename(other, "Crunch");
    other.PreComp = 5;
    other.ReverbPreDelay = 19;  // shown one more
    MainForm->Bank.SetPatch(40, other, tw::ChangeSource::Librarian, "Paste");
    const tw::PatchBankData before = MainForm->Bank.Bank();

    CompareWindow* window = OpenCompare();
    ASSERT_TRUE(window);
    window->CompareSlot->setFocus();
    QTest::keyClicks(window->CompareSlot, "40");
    ASSERT_EQ(window->CompareSlot->currentIndex(), 40);
    QTRY_COMPARE(window->CompareSummary->text(), "3 values differ.");
    const QTableWidget* table = window->TableCompare;
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Patch 12 Patch-12");
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Patch 40 Crunch");
    EXPECT_EQ(Marked(table), (std::vector<QStringList>{{"Name", "Patch-12", "Crunch"},
                                                       {"PreAmp: Comp", "0", "5"},
                                                       {"Reverb: PreDelay", "1", "20"}}));
    EXPECT_GT(table->rowCount(), 40);  // the values alike are listed too

    window->CompareOnlyDifferences->click();
    QTRY_COMPARE(table->rowCount(), 3);
    EXPECT_TRUE(Same(MainForm->Bank.Bank(), before));  // showing stores nothing

    // The window follows the current patch as it is edited.
    MoveBar(MainForm->Editor->Control<tw::forms::TrackBar>("PreComp"), 2);  // 5
    QTRY_COMPARE(window->CompareSummary->text(), "2 values differ.");

    // Another configuration: said, and what only one shows marked.
    other.QuadConfig = 2;  // Graphic Eq-Delay: no reverb, a graphic EQ
    MainForm->Bank.SetPatch(40, other, tw::ChangeSource::Librarian, "Paste");
    QTRY_VERIFY(window->CompareSummary->text().startsWith(
        "The configurations differ (Eq-Pitch-Delay-Reverb, Graphic Eq-Delay)"));
    bool notShown = false;
    for (const QStringList& row : Marked(table))
        if (row[0] == "Reverb: Decay") notShown = row[2] == "not shown";
    EXPECT_TRUE(notShown);
}

TEST_F(DifferencesTest, CompareWithAPatchFoundInTheCollection) {
    tw::PatchBankData live = tw::testing::SoundBank(5, "Live");
    tw::testing::Rename(live[9], "Warm Lead");
    tw::testing::WriteBank(folder / "banks/live.tnw", live);
    {
        std::unique_ptr<tw::collection::Collection> db;
        std::string notice;
        ASSERT_TRUE(tw::collection::Collection::Open(tw::collection::DefaultCollectionPath(), db, notice).Ok());
        ASSERT_EQ(tw::collection::Import(*db, {folder / "banks"}).banksAdded, 1);
    }
    tw::PatchRecord mine = live[9];
    tw::testing::Rename(mine, "My Lead");
    mine.MixDirect = static_cast<std::uint8_t>(live[9].MixDirect == 10 ? 11 : 10);
    MainForm->Bank.SetPatch(12, mine, tw::ChangeSource::Librarian, "Paste");

    CompareWindow* window = OpenCompare();
    ASSERT_TRUE(window);
    window->EditCompareFind->setFocus();
    QTest::keyClicks(window->EditCompareFind, "warm");
    EXPECT_TRUE(window->CompareFromCollection->isChecked());
    ASSERT_EQ(window->ListCompareCollection->count(), 1);
    EXPECT_EQ(window->ListCompareCollection->item(0)->text(), "Warm Lead (live.tnw, slot 9)");
    QTRY_COMPARE(window->CompareSummary->text(), "2 values differ.");
    const QTableWidget* table = window->TableCompare;
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Warm Lead (live.tnw, slot 9)");
    const std::vector<QStringList> marked = Marked(table);
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[0], (QStringList{"Name", "My Lead", "Warm Lead"}));
    EXPECT_EQ(marked[1][0], "Mix: Direct");

    // Back to the bank: the slot chosen before.
    window->CompareFromBank->click();
    QTRY_VERIFY(window->TableCompare->horizontalHeaderItem(2)->text().startsWith("Patch 00"));
}

TEST_F(DifferencesTest, ChangesSinceBackupListEverySlotAndValueEditedSinceTheSnapshot) {
    const tw::PatchBankData unit = tw::testing::SoundBank(11, "Unit");
    MainForm->StoreDump(unit, {tw::StoredDump::Kind::Bank, -1}, tw::ChangeSource::Unit, "Bank Read",
                        TMainForm::View::Stay);
    // The program a Patch Write replaced, kept since: no backup of the bank.
    ASSERT_EQ(MainForm->Collection->Backup({{5, unit[5]}}), "");
    BackupChangesWindow* window = OpenChanges();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->ChangesSummary->text().endsWith(": the bank is as the unit held it."))
        << window->ChangesSummary->text().toStdString();
    EXPECT_EQ(window->TableChanges->rowCount(), 0);

    // Edits on the editor while the window is open: a name and a bar.
    SelectPatch(*MainForm->Editor, 7);
    TypeInto(MainForm->Editor->EditQuadPatchName, "Renamed");
    SelectPatch(*MainForm->Editor, 30);
    tw::forms::TrackBar* comp = MainForm->Editor->Control<tw::forms::TrackBar>("PreComp");
    const int was = unit[30].PreComp;
    MoveBar(comp, 7 - (was == 4 ? 3 : 4));
    const int is = MainForm->Bank[30].PreComp;
    ASSERT_NE(is, was);

    QTRY_COMPARE(window->TableChanges->rowCount(), 2);
    EXPECT_EQ(Row(window->TableChanges, 0), (QStringList{"7", "Renamed", "Name", "Unit-07", "Renamed"}));
    EXPECT_EQ(Row(window->TableChanges, 1),
              (QStringList{"30", "Unit-30", "PreAmp: Comp", QString::number(was), QString::number(is)}));
    EXPECT_TRUE(window->ChangesSummary->text().startsWith("Since the backup \"Unit "));
    EXPECT_TRUE(window->ChangesSummary->text().endsWith(": 2 changes in 2 patches."));

    // Enter on a row shows its patch.
    window->TableChanges->setFocus();
    window->TableChanges->setCurrentCell(0, 0);
    QTest::keyClick(window->TableChanges, Qt::Key_Return);
    EXPECT_EQ(MainForm->Editor->CurrentPatch(), 7);
}

TEST_F(DifferencesTest, ChangesSinceBackupSayThereIsNoSnapshot) {
    BackupChangesWindow* window = OpenChanges();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->ChangesSummary->text().startsWith("There is no backup of the unit in the collection yet"));
    EXPECT_EQ(window->TableChanges->rowCount(), 0);
}

}  // namespace
