// The unit's history over the simulator, in a collection of the test's own:
// a Bank Read kept as a dated snapshot; a Bank Write and a Patch Write that
// first keep what the unit held; a silent unit that stops the write; and
// Restore of a snapshot, after which the unit holds the snapshot again.
#include <QMessageBox>
#include <QTreeWidget>
#include <filesystem>

#include "app/collection/CollectionWindow.h"
#include "app/settings/Settings.h"
#include "collection/BankFileRead.h"
#include "collection/Collection.h"
#include "collection/tests/CollectionFiles.h"
#include "e2e/EndToEnd.h"
#include "testing/TempDir.h"

using namespace tw::app;
using namespace tw::collection;

namespace {

using namespace std::chrono_literals;

class SnapshotEndToEnd : public EndToEnd {
protected:
    std::unique_ptr<Collection> db;

    void SetUp() override {
        UseOwnCollection();
        EndToEnd::SetUp();
        SetSettingValue("Device/WriteGapMs", 0);
        MainForm->Transfers->DeviceBackupBeforeWrite->setChecked(true);  // as on a first run
        std::string notice;
        ASSERT_TRUE(Collection::Open(DefaultCollectionPath(), db, notice).Ok());
    }
    void TearDown() override {
        SetSettingValue("Device/WriteGapMs", 100);
        EndToEnd::TearDown();
    }

    // The simulator's memories 0 to 99, as it saves them: one command
    // rather than a hundred.
    std::vector<Image> SimMemories() const {
        const std::filesystem::path file = tw::testing::TestWorkDir() / "memories.tnw";
        sim->Command("save " + file.string());
        EXPECT_TRUE(sim->WaitFor("saved " + file.string()));
        BankFileContents saved;
        EXPECT_TRUE(ReadBankFile(file, saved).Ok());
        return saved.banks.size() == 1 ? Images(saved.banks[0].records) : std::vector<Image>{};
    }
    static std::vector<Image> Images(const Slots& held) {
        std::vector<Image> images;
        for (const auto& [slot, record] : held) images.push_back(ImageOf(record));
        return images;
    }
    static int LogCount(const QString& line) { return static_cast<int>(FormDebug->MemoLog->Lines().count(line)); }

    // The user chooses the snapshot under Unit in the collection's tree and
    // restores it from the tree's menu; the question that comes is returned,
    // answered Ok.
    QString Restore(std::int64_t snapshot) {
        CollectionWindow& collection = *MainForm->Collection;
        if (!collection.Dock->isVisible()) collection.ViewCollection->trigger();
        QTreeWidgetItem* unit = collection.Dock->TreeCollectionBanks->topLevelItem(1);
        EXPECT_EQ(unit->text(0), "Unit");
        for (int k = 0; k < unit->childCount(); ++k)
            if (unit->child(k)->data(0, Qt::UserRole).toLongLong() == snapshot)
                collection.Dock->TreeCollectionBanks->setCurrentItem(unit->child(k));
        EXPECT_TRUE(collection.Dock->CollectionRestore->isEnabled());
        QString asked;
        tw::testing::ModalDriver user([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            asked = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        collection.Dock->CollectionRestore->trigger();
        return asked;
    }
};

TEST_F(SnapshotEndToEnd, ABankReadIsASnapshotABankWriteKeepsWhatItReplacesAndRestoreWritesItBack) {
    const std::vector<Image> original = SimMemories();
    MainForm->QuadBankRead->click();
    ASSERT_TRUE(RunUntil([] { return LogHas("RX: Sysex bank, bytes: 14701"); }));
    const std::optional<BankInfo> read = db->LatestSnapshot();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->slotCount, 100);
    EXPECT_EQ(Images(db->BankSlots(read->id)), original);

    // The bank changes in program 40 and is written, the unit's kept first.
    MainForm->Bank.SetPatch(40, tw::testing::SoundBank(4, "New")[40], tw::ChangeSource::Librarian, "Paste");
    std::vector<Image> changed = original;
    changed[40] = EditorImage(40);
    ASSERT_NE(changed[40], original[40]);
    {
        tw::testing::ModalDriver user([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::Ok)->click();
        });
        MainForm->QuadBankWrite->click();
    }
    ASSERT_TRUE(RunUntil([] { return LogCount("Bank Write: verified") == 1; }, 60s));
    EXPECT_EQ(SimMemories(), changed);
    const std::optional<BankInfo> written = db->LatestSnapshot();
    ASSERT_TRUE(written);
    ASSERT_NE(written->id, read->id);
    EXPECT_EQ(Images(db->BankSlots(written->id)), original);

    EXPECT_EQ(Restore(read->id), QStringLiteral("Write all 100 patches to the unit's memories 0–99? "
                                                 "This replaces every program in the unit."));
    ASSERT_TRUE(RunUntil([] { return LogCount("Bank Write: verified") == 2; }, 60s));
    EXPECT_EQ(SimMemories(), original);
    // What the unit held before, kept first again.
    const std::optional<BankInfo> restored = db->LatestSnapshot();
    ASSERT_TRUE(restored);
    EXPECT_EQ(Images(db->BankSlots(restored->id)), changed);
    // The editor's bank is the user's still.
    EXPECT_EQ(EditorImage(40), changed[40]);
}

TEST_F(SnapshotEndToEnd, APatchWriteKeepsTheProgramItReplacesWhichRestoreWritesBackAndASilentUnitStopsIt) {
    const std::optional<Image> original = sim->Memory(12);
    ASSERT_TRUE(original);
    ASSERT_NE(*original, EditorImage(12));
    SelectPatchNumber(12);
    MainForm->QuadPatchWrite->click();
    ASSERT_TRUE(RunUntil([] { return LogCount("Patch Write 12: verified") == 1; }));
    EXPECT_EQ(sim->Memory(12), EditorImage(12));
    const std::optional<BankInfo> kept = db->LatestSnapshot();
    ASSERT_TRUE(kept);
    const Slots held = db->BankSlots(kept->id);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].first, 12);
    EXPECT_EQ(ImageOf(held[0].second), *original);

    EXPECT_EQ(Restore(kept->id), QStringLiteral("Write the snapshot's program 12 to the unit's memory 12? "
                                                 "This replaces program 12 in the unit."));
    ASSERT_TRUE(RunUntil([] { return LogCount("Patch Write 12: verified") == 2; }));
    EXPECT_EQ(sim->Memory(12), *original);
    const std::optional<BankInfo> before = db->LatestSnapshot();
    ASSERT_TRUE(before);
    EXPECT_EQ(Images(db->BankSlots(before->id)), std::vector<Image>{EditorImage(12)});

    // A unit that answers nothing: no backup, nothing written.
    const std::optional<Image> memory13 = sim->Memory(13);
    const std::size_t snapshots = db->Banks().size();
    Simulator("silent on");
    SelectPatchNumber(13);
    EXPECT_EQ(ErrorFrom(MainForm->QuadPatchWrite),
              "Error [110] No answer from the unit to the request for program 13 to back up within 2.0 s");
    EXPECT_TRUE(LogHas("Patch Write 13 stopped: no backup, nothing written"));
    EXPECT_EQ(StatusText(), "Backup Before Patch Write 13: no answer");
    EXPECT_EQ(db->Banks().size(), snapshots);
    Simulator("silent off");  // and its lines so far read
    EXPECT_EQ(sim->Memory(13), memory13);
    for (const std::string& line : sim->Lines()) EXPECT_EQ(line.find("stored in memory 13"), std::string::npos) << line;
}

}  // namespace
