// The exploration commands through the real main window, driven as a user
// drives them: the Edit menu's items and keys, the locks, one step to undo
// each, Randomise Again one step, the morph and climb windows.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <cstring>
#include <map>
#include <vector>

#include "app/explore/ClimbWindow.h"
#include "app/explore/Exploration.h"
#include "app/explore/MorphWindow.h"
#include "app/settings/SettingKeys.h"
#include "app/tests/AppFixture.h"
#include "explore/tests/ValidRecords.h"
#include "testing/ModalDriver.h"

using namespace tw::app;

namespace {

using tw::ChangeSource;
using tw::PatchRecord;

// Compares every byte of the record, the name included, so a check after Undo passes only if the
// patch came back exactly.
bool Same(const PatchRecord& a, const PatchRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Starts the main window over a freshly loaded bank of valid patches with slot 5 shown, and
// collects the bank changes that follow. A test triggers a command by key or action, then
// ExpectOneStep checks what was heard, Undo takes it back and Steps tells how far the history
// stands from the load.
class ExploreTest : public AppFixture {
protected:
    tw::app::Exploration* explore = nullptr;
    // Filled by the listener set up in SetUp and emptied only by ExpectOneStep, so a test that
    // skips that call keeps piling up changes here.
    std::vector<tw::BankChange> heard;
    static constexpr int kSlot = 5;

    void SetUp() override {
        AppFixture::SetUp();
        StartupCancellingTheDeviceDialog();
        explore = MainForm->Explore.get();
        MainForm->show();
        // Shortcuts reach a window's actions only while that window is active, so Press depends on
        // this.
        QApplication::setActiveWindow(MainForm);
        // Valid patches of every configuration, as a load stores them.
        std::mt19937_64 rng(36);
        tw::PatchBankData bank = MainForm->Bank.Bank();
        // Configurations repeat every kConfigCount slots. The tests that pair slot 5 with slot 13
        // as the same configuration hold only while kConfigCount divides 8.
        for (int n = 0; n < tw::kBankSize; ++n) bank[n] = tw::explore::testing::ValidRecord(n % tw::kConfigCount, rng);
        MainForm->Bank.SetBank(bank, ChangeSource::File, "Bank Load");
        // Read after SetBank, so the load is not counted and Steps starts at 0.
        loaded = MainForm->TheBank.History().Stack().index();
        MainForm->Editor->ShowPatch(kSlot);
        // Registered after the load and the first display, so neither is in heard when a test
        // begins.
        MainForm->Bank.Listen([this](const tw::BankChange& c) {
            if (c.source != ChangeSource::Display) heard.push_back(c);
        });
    }

    const PatchRecord& Current() const { return MainForm->Bank[kSlot]; }
    // The steps since the load.
    int Steps() const { return MainForm->TheBank.History().Stack().index() - loaded; }
    int loaded = 0;
    static void Press(QKeyCombination key) { QTest::keyClick(MainForm, key.key(), key.keyboardModifiers()); }
    // A dialog or tool window used just before may still be the active one, so the main window is
    // activated again before Ctrl+Z is sent.
    static void Undo() {
        QApplication::setActiveWindow(MainForm);
        Press(Qt::CTRL | Qt::Key_Z);
    }

    // The one change heard since the last call: the tool's, one step.
    void ExpectOneStep(const char* what) {
        // Guards the heard[0] reads below. On failure it leaves this helper only: the calling test
        // runs on, with heard not cleared.
        ASSERT_EQ(heard.size(), 1u) << what;
        EXPECT_EQ(heard[0].source, ChangeSource::Explore);
        EXPECT_EQ(heard[0].what, what);
        EXPECT_EQ(MainForm->EditUndo->text(), QStringLiteral("&Undo %1").arg(what));
        heard.clear();
    }
};

TEST_F(ExploreTest, TheEditMenuHoldsTheToolsAndNoTwoItemsShareAKey) {
    // A name that matches no action gives a null pointer, which the menu does not hold, so a
    // renamed action fails here as well.
    for (const char* name : {"EditRandomise", "EditRandomiseAgain", "EditRandomAmount", "EditNudge", "EditMorph",
                             "EditClimb"})
        EXPECT_TRUE(MainForm->MenuEdit->actions().contains(MainForm->findChild<QAction*>(name))) << name;
    EXPECT_EQ(explore->EditLocks->objectName(), "EditLocks");
    ASSERT_EQ(explore->LockItems.size(), std::size(tw::explore::kLocks));
    for (QAction* lock : explore->LockItems)
        EXPECT_EQ(lock->isChecked(), lock->objectName() == "LockConfiguration") << "the configuration alone, at first";
    // Maps each key to the first action found with it. A second emplace of the same key adds
    // nothing and returns the first owner, which the message then names.
    std::map<QString, QString> keys;
    for (QAction* action : MainForm->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts()) {
            // Such a shortcut fires only with the focus inside its own widget, so it may repeat a
            // key used elsewhere.
            if (action->shortcutContext() == Qt::WidgetWithChildrenShortcut) continue;  // the list's own
            const auto [at, added] = keys.emplace(key.toString(), action->objectName());
            EXPECT_TRUE(added) << key.toString().toStdString() << ": " << at->second.toStdString() << " and "
                               << action->objectName().toStdString();
        }
    // A section's box offers its lock in its context menu.
    auto* reverb = MainForm->findChild<QWidget*>("QuadReverb");
    // With this policy Qt builds the context menu from the widget's own actions, so the lock shows
    // up only if it has also been added to the box.
    EXPECT_EQ(reverb->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(reverb->actions().contains(MainForm->findChild<QAction*>("LockReverb")));
}

TEST_F(ExploreTest, RandomiseIsOneStepThatKeepsTheNameAndTheConfigurationAndUndoRestoresThePatch) {
    const PatchRecord before = Current();
    Press(Qt::CTRL | Qt::ALT | Qt::Key_R);
    ExpectOneStep("Randomise");
    EXPECT_FALSE(Same(Current(), before));
    EXPECT_EQ(std::memcmp(Current().Name, before.Name, sizeof before.Name), 0);
    // Holds because the configuration lock is on from the start.
    EXPECT_EQ(Current().QuadConfig, before.QuadConfig);
    EXPECT_EQ(tw::explore::testing::Faults(Current()), "");
    Undo();
    EXPECT_TRUE(Same(Current(), before));
    EXPECT_EQ(Steps(), 0);
}

TEST_F(ExploreTest, RandomiseAgainReplacesTheLastDrawInItsOneStep) {
    const PatchRecord before = Current();
    Press(Qt::CTRL | Qt::ALT | Qt::Key_R);
    const PatchRecord first = Current();
    Press(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_R);
    EXPECT_FALSE(Same(Current(), first));
    // Two draws leave the count at 1, so the single Undo below must reach the patch from before
    // the first draw, not the first draw itself.
    EXPECT_EQ(Steps(), 1);
    Undo();
    EXPECT_TRUE(Same(Current(), before));
    EXPECT_EQ(Steps(), 0);
}

TEST_F(ExploreTest, ALockedSectionStaysAsItIsAndTheLockIsRemembered) {
    MainForm->findChild<QAction*>("LockReverb")->trigger();
    MainForm->findChild<QAction*>("LockPreamp")->trigger();
    // Reverb was switched on before Preamp, yet the stored list has Preamp first: it does not
    // follow the order of the clicks.
    EXPECT_EQ(tw::app::settings::ExploreLocks.Get(), (QStringList{"Configuration", "Preamp", "Reverb"}));
    const PatchRecord before = Current();
    // One random draw could leave a byte as it was by chance; five make a lock that does not hold
    // much likelier to show.
    for (int i = 0; i < 5; ++i) Press(Qt::CTRL | Qt::ALT | Qt::Key_R);
    const tw::explore::Locks locks = explore->Locks();
    EXPECT_TRUE(locks.Locked(tw::explore::Lock::Reverb));
    EXPECT_EQ(tw::explore::testing::KeptBytesChanged(before, Current(), tw::explore::testing::MovableBytes(locks)),
              "");
    // Compares 15 bytes onward from ReverbType, so it relies on the order of the fields in the
    // record.
    EXPECT_EQ(std::memcmp(&before.ReverbType, &Current().ReverbType, 15), 0) << "the reverb's bytes";
}

TEST_F(ExploreTest, NudgeAllTheWayTowardAnotherPatchGivesItsValuesAsOneStep) {
    const PatchRecord before = Current();
    const int target = kSlot + 8;  // the same configuration
    // Set up before the trigger, because it has to act while the modal dialog is open.
    tw::testing::ModalDriver user([&](QWidget* dialog) {
        dialog->findChild<QSpinBox*>("NudgeTarget")->setValue(target);
        dialog->findChild<QSpinBox*>("NudgeAmount")->setValue(100);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    explore->EditNudge->trigger();
    ASSERT_TRUE(user.Done());
    ExpectOneStep("Nudge");
    EXPECT_EQ(Current().ReverbDecay, MainForm->Bank[target].ReverbDecay);
    EXPECT_EQ(Current().PreGate, MainForm->Bank[target].PreGate);
    Undo();
    EXPECT_TRUE(Same(Current(), before));
}

TEST_F(ExploreTest, MorphStoresThePositionOnOkAndCancelLeavesTheBank) {
    const PatchRecord before = Current();
    explore->EditMorph->trigger();
    tw::app::MorphWindow& morph = *explore->Morph;
    ASSERT_TRUE(morph.isVisible());
    morph.MorphPatchB->setValue(kSlot + 8);
    morph.MorphPosition->setValue(60);
    morph.reject();
    // Display changes are left out of heard, so the record itself is compared as well.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Same(Current(), before));

    explore->EditMorph->trigger();
    morph.MorphPatchB->setValue(kSlot + 8);
    // End moves a slider to its maximum, whatever its range is.
    QTest::keyClick(morph.MorphPosition, Qt::Key_End);  // all the way to B
    morph.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    ExpectOneStep("Morph");
    EXPECT_EQ(Current().ReverbDecay, MainForm->Bank[kSlot + 8].ReverbDecay);
    EXPECT_EQ(std::memcmp(Current().Name, before.Name, sizeof before.Name), 0);
    Undo();
    EXPECT_TRUE(Same(Current(), before));
}

TEST_F(ExploreTest, ClimbPlaysByNumberKeysClimbsGoesBackAndKeepsOneCandidateAsOneStep) {
    const PatchRecord before = Current();
    explore->EditClimb->trigger();
    tw::app::ClimbWindow& climb = *explore->Climb;
    ASSERT_TRUE(climb.isVisible());
    QApplication::setActiveWindow(&climb);
    EXPECT_EQ(climb.ClimbCandidates->count(), tw::app::kClimbCandidates);
    // The number keys count from 1 and Playing from 0, so key 3 gives 2.
    QTest::keyClick(&climb, Qt::Key_3);
    EXPECT_EQ(climb.Playing(), 2);
    // A copy taken before the next generation, to compare with after going on and back.
    const std::vector<PatchRecord> first = climb.Candidates();
    climb.ClimbCandidates->item(2)->setCheckState(Qt::Checked);
    climb.ClimbCandidates->item(5)->setCheckState(Qt::Checked);
    climb.ClimbNext->click();
    EXPECT_EQ(climb.Generation(), 2);
    EXPECT_FALSE(Same(climb.Candidates()[0], first[0]));
    climb.ClimbBack->click();
    EXPECT_EQ(climb.Generation(), 1);
    EXPECT_TRUE(Same(climb.Candidates()[4], first[4]));
    EXPECT_TRUE(heard.empty()) << "the candidates stay outside the bank";
    // Key 5 selects index 4, the candidate that Keep must then store, hence first[4] below.
    QTest::keyClick(&climb, Qt::Key_5);
    climb.ClimbKeep->click();
    EXPECT_FALSE(climb.isVisible());
    ExpectOneStep("Climb");
    EXPECT_TRUE(Same(Current(), first[4]));
    Undo();
    EXPECT_TRUE(Same(Current(), before));
}

}  // namespace
