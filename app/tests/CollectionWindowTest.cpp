// The collection through the real main window: View > Collection, the find
// box and the filters (configuration, tag, favourites, bank) over a real
// database in the test's folder, a patch
// dragged onto a bank list slot and undone, a folder dropped on the window
// and imported off the window thread, a collection bank opened through the
// unsaved-bank guard, and the unit's banks kept as snapshots.
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QStatusBar>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QUrl>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/collection/CollectionWindow.h"
#include "app/explore/Exploration.h"
#include "app/main/Main.h"
#include "app/tests/AppFixture.h"
#include "collection/Import.h"
#include "collection/tests/CollectionFiles.h"
#include "testing/ModalDriver.h"

namespace fs = std::filesystem;

namespace {

using namespace tw::app;
using namespace tw::collection;

// The name lies inside the record, so two patches that sound alike under different names do not
// compare equal here.
bool Same(const tw::PatchRecord& a, const tw::PatchRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The tests act on the dock's own widgets and read the results back through its list model. They
// call ImportTwoBanks before ShowCollection, so that the files are already in the database when
// the dock first opens it.
class CollectionWindowTest : public AppFixture {
protected:
    // Both pointers are borrowed from MainForm, which owns the window and its dock; they can be
    // used only once SetUp has run.
    tw::app::CollectionWindow* window = nullptr;
    tw::app::CollectionDock* dock = nullptr;
    fs::path folder;

    void SetUp() override {
        // This has to come first: the two lines below reach through MainForm, and the folder it
        // returns is where the tests write their bank files.
        folder = SetUpShownOverOwnCollection();
        window = MainForm->Collection.get();
        dock = &*window->Dock;
    }

    // Two banks in the collection before it is shown: one renamed patch
    // apart, each written in its own format.
    void ImportTwoBanks() {
        // The order matters: live.tnw is written before slot 9 is renamed and live.syx after. The
        // two files therefore hold the same 100 sounds, and 99 of the slots also agree in name. In
        // slot 9 only live.syx says "Warm Lead", which lets the tests tell the two banks apart.
        tw::PatchBankData live = tw::testing::SoundBank(5, "Live");
        tw::testing::WriteBank(folder / "banks/live.tnw", live);
        tw::testing::Rename(live[9], "Warm Lead");
        tw::testing::WriteBank(folder / "banks/old/live.syx", live);
        // This connection is local and closes when the helper returns, before the dock opens the
        // same database. The import runs directly on the test's thread, without the window.
        std::unique_ptr<Collection> db;
        std::string notice;
        ASSERT_TRUE(Collection::Open(DefaultCollectionPath(), db, notice).Ok());
        ASSERT_EQ(Import(*db, {folder / "banks"}).banksAdded, 2);
    }

    // The action toggles the dock, so this is for a test whose dock is still hidden; a second call
    // would hide it again and fail the assertion.
    void ShowCollection() {
        MainForm->Collection->ViewCollection->trigger();
        ASSERT_TRUE(dock->isVisible());
    }

    // The model may hand over its rows in portions, and rowCount covers only those fetched so far.
    // Fetching until nothing is left gives the full count, and also brings later rows within reach
    // of Cell.
    int Rows() {
        QAbstractItemModel* model = dock->ListCollection->model();
        while (model->canFetchMore({})) model->fetchMore({});
        return model->rowCount();
    }
    // Fetches nothing itself: a row that is not loaded yet gives an invalid index and so an empty
    // string. Call Rows first when reading far down the list.
    QString Cell(int row, int column) { return dock->ListCollection->model()->index(row, column).data().toString(); }
};

// Starting the program must not create the database; the first showing of the dock does.
TEST_F(CollectionWindowTest, NothingIsOpenedBeforeTheCollectionIsUsed) {
    EXPECT_FALSE(fs::exists(DefaultCollectionPath()));
    ShowCollection();
    EXPECT_TRUE(fs::exists(DefaultCollectionPath()));
}

TEST_F(CollectionWindowTest, TheFindBoxAndTheFiltersNarrowTheList) {
    ImportTwoBanks();
    ShowCollection();
    // Two banks of 100 slots each: a patch held in both files is listed once for each place.
    EXPECT_EQ(Rows(), 200);
    dock->EditCollectionFind->setFocus();
    // Typed in capitals although the patch is called "Warm Lead", so the search has to ignore
    // case.
    QTest::keyClicks(dock->EditCollectionFind, "WARM");
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, tw::app::CollectionModel::Name), "Warm Lead");
    EXPECT_EQ(Cell(0, tw::app::CollectionModel::Bank), "live.syx");
    EXPECT_EQ(Cell(0, tw::app::CollectionModel::Slot), "9");
    // Two places hold this sound, because slot 9 of live.tnw has it under its earlier name. The
    // count goes by sound, while the find box goes by name and shows just one row.
    EXPECT_EQ(Cell(0, tw::app::CollectionModel::SameSound), "2");
    dock->EditCollectionFind->clear();

    // Entry 0 is no filter, so configuration n stands at index n + 1 and configuration 2 at index
    // 3. Every eighth slot from 2 to 98 makes 13 in a bank, and 26 in the two.
    dock->CollectionConfiguration->setCurrentIndex(1 + 2);  // Graphic Eq-Delay: slots 2, 10, ... 98
    EXPECT_EQ(Rows(), 26);
    EXPECT_EQ(Cell(0, tw::app::CollectionModel::Configuration), "Graphic Eq-Delay");
    dock->CollectionConfiguration->setCurrentIndex(0);

    // The tree: the files by folder; choosing a bank shows its slots alone.
    QTreeWidgetItem* files = dock->TreeCollectionBanks->topLevelItem(0);
    // One entry for each folder that holds banks: banks and banks/old. The files hang below their
    // folder, so live.syx is the first child of the second entry.
    ASSERT_EQ(files->childCount(), 2);
    QTreeWidgetItem* bank = files->child(1)->child(0);
    EXPECT_EQ(bank->text(0), "live.syx");
    dock->TreeCollectionBanks->setCurrentItem(bank);
    EXPECT_EQ(Rows(), 100);
    EXPECT_EQ(Cell(0, tw::app::CollectionModel::Bank), "live.syx");
}

TEST_F(CollectionWindowTest, SoundsHeldTwiceAreListedPlaceByPlaceWithEveryName) {
    ImportTwoBanks();
    tw::testing::WriteBank(folder / "more/other.tnw", tw::testing::SoundBank(6, "Other"));
    {
        // The block closes this connection before the dock is shown.
        std::unique_ptr<Collection> db;
        std::string notice;
        ASSERT_TRUE(Collection::Open(DefaultCollectionPath(), db, notice).Ok());
        ASSERT_EQ(Import(*db, {folder / "more"}).banksAdded, 1);
    }
    ShowCollection();
    EXPECT_EQ(Rows(), 300);
    dock->CollectionDuplicates->setChecked(true);
    ASSERT_EQ(Rows(), 200);  // the live bank's 100 sounds in both files, the other bank's none
    // Each sound's two places follow one another.
    for (int row = 0; row < 200; row += 2) {
        // Both files hold a given sound in the same slot, so a pair must agree in slot and differ
        // in bank. Rows 0 and 1, for example, are one slot, once from live.tnw and once from
        // live.syx.
        EXPECT_EQ(Cell(row, tw::app::CollectionModel::Slot), Cell(row + 1, tw::app::CollectionModel::Slot)) << row;
        EXPECT_NE(Cell(row, tw::app::CollectionModel::Bank), Cell(row + 1, tw::app::CollectionModel::Bank)) << row;
    }
    dock->CollectionDuplicates->setChecked(false);
    EXPECT_EQ(Rows(), 300);
}

TEST_F(CollectionWindowTest, AFavouriteIsStarredAndFiltered) {
    ImportTwoBanks();
    ShowCollection();
    QTest::keyClicks(dock->EditCollectionFind, "warm");
    dock->ListCollection->setFocus();
    // No row is current yet, so the arrow key chooses the first one, and the favourite button acts
    // on the chosen row.
    QTest::keyClick(dock->ListCollection, Qt::Key_Down);
    dock->CollectionFavourite->click();
    // The search is emptied so that the single row below is the work of the favourites filter
    // alone.
    dock->EditCollectionFind->clear();
    dock->CollectionFavourites->setChecked(true);
    // One row, not two: the same sound under its other name in live.tnw does not get the star. A
    // favourite is a patch together with its name.
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, tw::app::CollectionModel::Name), "Warm Lead");
    EXPECT_EQ(Cell(0, tw::app::CollectionModel::Favourite), QString::fromUtf8("\u2605"));
}

TEST_F(CollectionWindowTest, TheTagFilterOffersEveryTagAndNarrowsTheList) {
    ImportTwoBanks();
    ShowCollection();
    // With no tags in the database the box holds just the entry that stands for no filter.
    ASSERT_EQ(dock->CollectionTags->count(), 1);
    EXPECT_EQ(dock->CollectionTags->currentText(), "Every tag");
    // The user finds a patch, chooses its first row and tags it: a tag is
    // the patch's, in every bank that holds it.
    const auto tag = [&](const char* name, const char* text) {
        // Without this the new name would be appended to whatever the find box still holds.
        dock->EditCollectionFind->clear();
        QTest::keyClicks(dock->EditCollectionFind, name);
        ASSERT_GE(Rows(), 1) << name;
        dock->ListCollection->setFocus();
        // The row has to be chosen before the tag is entered, since Return gives the tag to the
        // chosen patch.
        QTest::keyClick(dock->ListCollection, Qt::Key_Down);
        dock->EditCollectionTag->setFocus();
        // Nothing here empties the tag field, so the calls that follow one another rely on it
        // being empty again after a tag is entered.
        QTest::keyClicks(dock->EditCollectionTag, text);
        QTest::keyClick(dock->EditCollectionTag, Qt::Key_Return);
        dock->EditCollectionFind->clear();
    };
    tag("Live-03", "lead");  // in both banks
    tag("Warm Lead", "lead");
    tag("Warm Lead", "warm");
    // "Every tag", "lead" and "warm": a tag given to two patches is still one entry.
    ASSERT_EQ(dock->CollectionTags->count(), 3);
    EXPECT_EQ(dock->CollectionTags->itemText(1), "lead");
    EXPECT_EQ(dock->CollectionTags->itemText(2), "warm");

    // Sorted, so that the comparisons do not depend on the order in which the list shows its rows.
    const auto names = [&] {
        QStringList shown;
        for (int row = 0; row < Rows(); ++row) shown << Cell(row, tw::app::CollectionModel::Name);
        shown.sort();
        return shown;
    };
    dock->CollectionTags->setCurrentIndex(1);
    // "Live-03" is the same record in both files, so tagging it once counts for both places. "Warm
    // Lead" stands in live.syx alone.
    EXPECT_EQ(names(), (QStringList{"Live-03", "Live-03", "Warm Lead"}));
    // With the other filters: a tag and a name, a tag and a bank.
    QTest::keyClicks(dock->EditCollectionFind, "live");
    EXPECT_EQ(names(), (QStringList{"Live-03", "Live-03"}));
    dock->EditCollectionFind->clear();
    QTreeWidgetItem* syx = dock->TreeCollectionBanks->topLevelItem(0)->child(1)->child(0);
    ASSERT_EQ(syx->text(0), "live.syx");
    dock->TreeCollectionBanks->setCurrentItem(syx);
    EXPECT_EQ(names(), (QStringList{"Live-03", "Warm Lead"}));
    // Choosing the top entry of the tree lifts the restriction to one bank, so the next check sees
    // the tag filter alone.
    dock->TreeCollectionBanks->setCurrentItem(dock->TreeCollectionBanks->topLevelItem(0));
    dock->CollectionTags->setCurrentIndex(2);
    EXPECT_EQ(names(), QStringList{"Warm Lead"});

    // A new tag keeps the one chosen.
    dock->ListCollection->setFocus();
    QTest::keyClick(dock->ListCollection, Qt::Key_Down);
    QTest::keyClicks(dock->EditCollectionTag, "bright");
    QTest::keyClick(dock->EditCollectionTag, Qt::Key_Return);
    // The box now has one entry more, and the chosen tag may have moved to another index. The next
    // check therefore goes by its text.
    EXPECT_EQ(dock->CollectionTags->count(), 4);
    EXPECT_EQ(dock->CollectionTags->currentText(), "warm");
    EXPECT_EQ(names(), QStringList{"Warm Lead"});
    dock->CollectionTags->setCurrentIndex(0);
    EXPECT_EQ(Rows(), 200);
}

TEST_F(CollectionWindowTest, APatchDraggedOntoASlotIsOneStepToUndo) {
    ImportTwoBanks();
    ShowCollection();
    QTest::keyClicks(dock->EditCollectionFind, "warm");
    ASSERT_EQ(Rows(), 1);
    const tw::PatchRecord before = MainForm->Bank[20];
    QAbstractItemModel* model = dock->ListCollection->model();
    // mimeData hands ownership to its caller, hence the unique_ptr. The data must outlive the
    // three events below, which hold only a pointer to it.
    std::unique_ptr<QMimeData> data(model->mimeData({model->index(0, tw::app::CollectionModel::Name)}));
    ASSERT_TRUE(data);

    QTableView* list = MainForm->Librarian->List->ListBank;
    const QModelIndex row = list->model()->index(20, 0);
    // A row outside the visible part of the list has its rectangle outside the viewport, where a
    // drop would miss it.
    list->scrollTo(row);
    const QPoint at = list->visualRect(row).center();
    // Enter, move and drop are sent by hand in the order Qt delivers them, to the viewport,
    // because that is the widget of an item view that receives drag events. No real drag loop
    // runs.
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);

    EXPECT_EQ(std::string(reinterpret_cast<const char*>(MainForm->Bank[20].Name)), "Warm Lead");
    EXPECT_EQ(MainForm->EditUndo->text(), "&Undo Copy");
    MainForm->EditUndo->trigger();
    EXPECT_TRUE(Same(MainForm->Bank[20], before));
    // Nothing is left to undo, so the drop was recorded as a single step.
    EXPECT_FALSE(MainForm->EditUndo->isEnabled());
}

// Edit > Nudge can take the patch chosen in the collection as its target.
TEST_F(CollectionWindowTest, NudgeGoesTowardThePatchChosenInTheCollection) {
    ImportTwoBanks();
    ShowCollection();
    QTest::keyClicks(dock->EditCollectionFind, "warm");
    ASSERT_EQ(Rows(), 1);
    dock->ListCollection->setFocus();
    dock->ListCollection->setCurrentIndex(dock->ListCollection->model()->index(0, 0));
    // Copied before the slot number is entered below, so the comparison at the end has the target
    // as it was chosen.
    const tw::PatchRecord chosen = *window->ChosenPatch();
    MainForm->Editor->QuadPatchNum->SetText("20");
    // Makes slot 20 the editor's patch, the one to be nudged; the row in the collection has to
    // remain chosen meanwhile.
    QTest::keyClick(MainForm->Editor->QuadPatchNum, Qt::Key_Return);
    bool offered = false;
    // Set up before the action is triggered, because the trigger does not return until the modal
    // dialog has been answered.
    tw::testing::ModalDriver user([&](QWidget* dialog) {
        auto* fromCollection = dialog->findChild<QCheckBox*>("NudgeFromCollection");
        // Read before the click, since clicking a disabled box does nothing and the cause would be
        // hard to see.
        offered = fromCollection->isEnabled();
        fromCollection->click();
        // At 100 the patch goes the whole way, so its values can be compared with the target's for
        // equality; a smaller amount would leave them somewhere between.
        dialog->findChild<QSpinBox*>("NudgeAmount")->setValue(100);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    MainForm->Explore->EditNudge->trigger();
    ASSERT_TRUE(user.Done());
    EXPECT_TRUE(offered);
    EXPECT_EQ(MainForm->Bank[20].ReverbDecay, chosen.ReverbDecay);
    EXPECT_EQ(MainForm->Bank[20].PreGate, chosen.PreGate);
    EXPECT_EQ(MainForm->EditUndo->text(), "&Undo Nudge");
}

TEST_F(CollectionWindowTest, AFolderDroppedOnTheWindowIsImported) {
    tw::testing::WriteBank(folder / "dropped/a.bnk", tw::testing::SoundBank(7, "Drop"));
    // fopen creates no folders, so the one for the file without a dump has to exist first.
    fs::create_directories(folder / "dropped/notes");
    std::FILE* f = std::fopen((folder / "dropped/notes/x.syx").c_str(), "w");
    std::fputs("no dump", f);
    std::fclose(f);
    ShowCollection();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString((folder / "dropped").string()))});
    const QPoint at = MainForm->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(MainForm, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(MainForm, &drop);
    // The drop only starts the import and returns while it is still running.
    ASSERT_TRUE(window->Importing());
    // The macro keeps processing events while it waits, which lets the window learn that the
    // import has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!window->Importing(), 10000);
    EXPECT_EQ(Rows(), 100);
    // The report does not block, so it is found as a child of the main window and needs no
    // ModalDriver.
    auto* report = MainForm->findChild<QMessageBox*>("ImportReport");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->text(), "Imported 1 files (1 banks), 0 of them new versions; 0 unchanged. 1 files are no banks.");
    EXPECT_EQ(report->detailedText().toStdString(),
              (folder / "dropped/notes/x.syx").string() + ": no whole program or bank dump of the unit\n");
    report->close();
}

TEST_F(CollectionWindowTest, OpenBankReplacesTheBankThroughTheGuard) {
    ImportTwoBanks();
    ShowCollection();
    QTreeWidgetItem* bank = dock->TreeCollectionBanks->topLevelItem(0)->child(1)->child(0);
    dock->TreeCollectionBanks->setCurrentItem(bank);
    // An edit of the test's own makes the bank modified; without it the guard would have nothing
    // to ask about. Slot 3 then shows whether the bank was kept.
    MainForm->Bank.SetPatch(3, tw::testing::SoundBank(9, "Mine")[3], tw::ChangeSource::Librarian, "Paste");
    ASSERT_TRUE(MainForm->TheBank.Modified());
    {
        // Cancel keeps the bank.
        tw::testing::ModalDriver user([](QWidget* w) {
            static_cast<QMessageBox*>(w)->button(QMessageBox::Cancel)->click();
        });
        dock->CollectionOpenBank->click();
    }
    // Cancel left the edit in place. The first driver's block has ended, so the second one answers
    // the next question alone.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(MainForm->Bank[3].Name)), "Mine-03");
    {
        tw::testing::ModalDriver user([](QWidget* w) {
            static_cast<QMessageBox*>(w)->button(QMessageBox::Discard)->click();
        });
        dock->CollectionOpenBank->click();
    }
    // This name in slot 9 proves that live.syx was opened and not live.tnw, which holds the same
    // sounds.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(MainForm->Bank[9].Name)), "Warm Lead");
    EXPECT_FALSE(MainForm->TheBank.Modified());
}

TEST_F(CollectionWindowTest, EveryBankTheUnitSendsIsASnapshot) {
    tw::PatchBankData unit = tw::testing::SoundBank(11, "Unit");
    // Hands the main window a bank as if the unit had sent it. The dock is never shown in this
    // test, so keeping a snapshot must not depend on that.
    MainForm->StoreDump(unit, {tw::StoredDump::Kind::Bank, -1}, tw::ChangeSource::Unit, "Bank Read",
                        TMainForm::View::Stay);
    std::unique_ptr<Collection> db;
    std::string notice;
    ASSERT_TRUE(Collection::Open(DefaultCollectionPath(), db, notice).Ok());
    const std::optional<BankInfo> snapshot = db->LatestSnapshot();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->slotCount, 100);
    const Slots held = db->BankSlots(snapshot->id);
    // All 100 slots are present, so position 42 in the list is slot 42.
    EXPECT_TRUE(Same(held[42].second, unit[42]));
    // A single program is no bank of the unit.
    MainForm->StoreDump(unit, {tw::StoredDump::Kind::Program, 4}, tw::ChangeSource::Unit, "Patch Read",
                        TMainForm::View::Stay);
    // Still the one snapshot from before: the program dump added no bank.
    EXPECT_EQ(db->Banks().size(), 1u);
}

// Restore is offered for a snapshot of the unit alone, and asks for the
// unit's device before anything else.
TEST_F(CollectionWindowTest, RestoreIsASnapshotsAndWaitsForTheDevice) {
    ImportTwoBanks();
    MainForm->StoreDump(tw::testing::SoundBank(12, "Unit"), {tw::StoredDump::Kind::Bank, -1}, tw::ChangeSource::Unit,
                        "Bank Read", TMainForm::View::Stay);
    ShowCollection();
    // Nothing is chosen in the tree yet.
    EXPECT_FALSE(dock->CollectionRestore->isEnabled());
    dock->TreeCollectionBanks->setCurrentItem(dock->TreeCollectionBanks->topLevelItem(0)->child(0)->child(0));
    EXPECT_FALSE(dock->CollectionRestore->isEnabled()) << "a file";
    // Snapshots of the unit have a top entry of their own, after the one for the files.
    QTreeWidgetItem* unit = dock->TreeCollectionBanks->topLevelItem(1);
    ASSERT_EQ(unit->childCount(), 1);
    // By its date, as the name gives it.
    EXPECT_TRUE(QDateTime::fromString(unit->child(0)->text(0), "yyyy-MM-dd hh:mm:ss").isValid())
        << unit->child(0)->text(0).toStdString();
    dock->TreeCollectionBanks->setCurrentItem(unit->child(0));
    ASSERT_TRUE(dock->CollectionRestore->isEnabled());
    EXPECT_TRUE(dock->TreeCollectionBanks->actions().contains(dock->CollectionRestore));
    // This driver is here to notice a dialog rather than to answer one: it would close any that
    // appeared, and Done staying false shows that none did.
    tw::testing::ModalDriver user([](QWidget* modal) { modal->close(); });
    dock->CollectionRestore->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(user.Done()) << "asked with no device open";
    // The refusal appears in the status bar instead of a dialog.
    EXPECT_EQ(MainForm->statusBar()->findChild<QLabel*>("StatusTransfer")->text(), "Restore: open the unit's device first");
}

}  // namespace
