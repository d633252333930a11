// Every change to the bank through the real main window reaches the bank's
// listeners once, with its slot; showing patches changes nothing but what
// the display's rules change.
#include <QApplication>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/windows/Debug.h"
#include "app/main/Main.h"
#include "app/tests/AppFixture.h"
#include "app/tests/MainBank.h"
#include "editor/tests/UserActions.h"
#include "midi/Midi.h"
#include "sysex/Messages.h"

using namespace tw::app;

namespace {

using tw::ChangeSource;

class BankChangesTest : public AppFixture {
protected:
    std::vector<tw::BankChange> heard;
    tw::editor::QuadEditor* editor = nullptr;

    void SetUp() override {
        AppFixture::SetUp();
        StartupCancellingTheDeviceDialog();
        editor = MainForm->Editor.get();
        MainForm->show();
        MainForm->activateWindow();
        SelectPatch(*editor, 12);
        MainForm->Bank.Listen([this](const tw::BankChange& c) { heard.push_back(c); });
    }

    // The one change heard since the last call, which must be of slot.
    void ExpectOneChange(ChangeSource source, const std::string& what, int slot) {
        ASSERT_EQ(heard.size(), 1u) << what;
        EXPECT_EQ(heard[0].source, source) << what;
        EXPECT_EQ(heard[0].what, what);
        ASSERT_EQ(heard[0].changed.size(), 1u) << what;
        EXPECT_EQ(heard[0].changed[0].slot, slot) << what;
        heard.clear();
    }

    // One notch of the wheel over a control, which takes no focus.
    static void WheelOver(QWidget* control, int notches) {
        const QPointF at = QPointF(control->rect().center());
        QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &wheel);
    }

    // A message from the unit, taken at the receive timer's tick.
    static void Receive(const tw::Message& message) {
        tw::QueueData(message.data(), static_cast<std::uint32_t>(message.size()));
        MainForm->TimerProcessTimer(MainForm);
    }
};

TEST_F(BankChangesTest, EachEditOfTheUserIsOneChangeOfTheCurrentPatch) {
    MoveBar(editor->Control<tw::forms::TrackBar>("ReverbDecay"), 40);
    ExpectOneChange(ChangeSource::Editor, "ReverbDecay", 12);
    EXPECT_EQ(MainForm->Bank[12].ReverbDecay, 99 - 40);

    TypeInto(editor->EditQuadPatchName, "X");
    ExpectOneChange(ChangeSource::Editor, "EditQuadPatchName", 12);

    ClickItem(editor->Control<tw::forms::RadioGroup>("PreTone"), 2);
    ExpectOneChange(ChangeSource::Editor, "PreTone", 12);

    // A configuration without multitap brings the mono delay with it, in the
    // same change.
    ClickItem(editor->QuadConfig, 3);
    heard.clear();
    ClickItem(editor->DelayMode, 3);
    ExpectOneChange(ChangeSource::Editor, "DelayMode", 12);
    ClickItem(editor->QuadConfig, 0);
    ExpectOneChange(ChangeSource::Editor, "QuadConfig", 12);
    EXPECT_EQ(MainForm->Bank[12].QuadConfig, 0);
    EXPECT_EQ(MainForm->Bank[12].DelayMode, 0);
}

TEST_F(BankChangesTest, AReceivedProgramOrBankIsOneChange) {
    tw::PatchRecord sent = MainForm->Bank[30];
    sent.MixMaster = 77;
    Receive(tw::ProgramDumpMessage(30, sent));
    ExpectOneChange(ChangeSource::Unit, "Received Program 30", 30);
    EXPECT_EQ(editor->QuadPatchNum->Text(), "12");  // unasked: the view stays
    // Stored unasked, it is a step to undo, marks the bank and is logged.
    EXPECT_EQ(MainForm->EditUndo->text(), "&Undo Received Program 30");
    EXPECT_EQ(MainForm->Caption(), "Tonewright*");
    EXPECT_TRUE(FormDebug->MemoLog->Lines().contains("Received Program 30 replaced slot 30"));

    tw::PatchBankData bank = MainForm->Bank.Bank();
    for (tw::PatchRecord& r : bank.records) r.PreOutLevel = 5;
    Receive(tw::BankDumpMessage(bank));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].wholeBank);
    EXPECT_EQ(heard[0].source, ChangeSource::Unit);
    EXPECT_EQ(heard[0].changed.size(), std::size_t(tw::kBankSize));
    EXPECT_TRUE(FormDebug->MemoLog->Lines().contains("Received Bank replaced slots 0-99"));
}

// Stepping through a bank of every configuration, and changing
// configurations back and forth, stores nothing; one patch that the display's
// rules change (a multitap mode where there is none) is one change.
TEST_F(BankChangesTest, ShowingPatchesChangesOnlyWhatTheDisplaysRulesChange) {
    std::mt19937 random(4);
    tw::PatchBankData bank = MainForm->Bank.Bank();
    for (int n = 0; n < tw::kBankSize; ++n) {
        tw::PatchRecord& r = bank[n];
        r.QuadConfig = static_cast<std::uint8_t>(n % 8);
        r.DelayMode = static_cast<std::uint8_t>(n % 8 == 3 ? random() % 4 : random() % 3);
        r.EqMode = static_cast<std::uint8_t>(random() % 2);
        r.PrePostEq = static_cast<std::uint8_t>(random() % 2);
        r.MixModType = static_cast<std::uint8_t>(random() % 3);
        r.ReverbDecay = static_cast<std::uint8_t>(random() % 100);
    }
    bank[57].QuadConfig = 1;
    bank[57].DelayMode = 3;
    MainForm->Bank.SetBank(bank, ChangeSource::File, "Bank Load");
    SelectPatch(*editor, 0);
    heard.clear();
    for (int n = 1; n < tw::kBankSize; ++n) QTest::keyClick(editor->QuadPatchNum, Qt::Key_PageUp);
    EXPECT_EQ(editor->QuadPatchNum->Text(), "99");
    for (int n = 0; n < tw::kBankSize; ++n) SelectPatch(*editor, n % 2 ? 8 : 3);
    ExpectOneChange(ChangeSource::Display, "Show Patch 57", 57);
    EXPECT_EQ(MainForm->Bank[57].DelayMode, 0);
}

// What showing a patch stores is seen: one step of its own, the bank marked
// changed, the status bar and the log saying what and why. Undone, it goes
// with the load that brought the record, which showing would mend again at
// once; redone, it comes back with it. The same record gives the same
// result whatever was shown before it.
TEST_F(BankChangesTest, WhatShowingStoresIsAStepOfItsOwnAndSaysSo) {
    const tw::PatchBankData initial = MainForm->Bank.Bank();
    tw::PatchBankData bank = initial;
    bank[13].QuadConfig = 3;  // multitap is there
    bank[13].DelayMode = 3;
    bank[14].QuadConfig = 1;
    bank[14].DelayMode = 3;
    MainForm->Bank.SetBank(bank, ChangeSource::File, "Bank Load");  // as a load stores and marks it
    MainForm->TheBank.History().MarkSaved();
    EXPECT_FALSE(MainForm->isWindowModified());
    heard.clear();
    QTest::keyClick(editor->QuadPatchNum, Qt::Key_PageUp);  // 13
    EXPECT_TRUE(heard.empty());
    QTest::keyClick(editor->QuadPatchNum, Qt::Key_PageUp);  // 14
    ExpectOneChange(ChangeSource::Display, "Show Patch 14", 14);
    const QString said = "Patch 14: Multitap is not available in Leslie-Delay-Reverb; stored as Mono";
    EXPECT_EQ(MainForm->Bank[14].DelayMode, 0);
    EXPECT_TRUE(MainForm->isWindowModified());
    EXPECT_EQ(MainForm->statusBar()->currentMessage(), said);
    EXPECT_EQ(FormDebug->MemoLog->Lines().filter("Patch 14: "), QStringList{said});
    EXPECT_EQ(MainForm->EditUndo->text(), "&Undo Show Patch 14 and Bank Load");

    // Shown again, after another patch or the same, it stores nothing more.
    QTest::keyClick(editor->QuadPatchNum, Qt::Key_PageDown);
    QTest::keyClick(editor->QuadPatchNum, Qt::Key_PageUp);
    EXPECT_TRUE(heard.empty());

    MainForm->EditUndo->trigger();
    EXPECT_EQ(std::memcmp(&MainForm->Bank.Bank(), &initial, sizeof initial), 0);
    EXPECT_EQ(editor->DelayMode->ItemIndex(), 0);  // the patch as it was before the load
    MainForm->EditRedo->trigger();
    EXPECT_EQ(MainForm->Bank[14].DelayMode, 0);
    EXPECT_EQ(MainForm->Bank[13].DelayMode, 3);
    EXPECT_FALSE(MainForm->TheBank.History().Stack().canRedo());
    EXPECT_TRUE(MainForm->isWindowModified());
    EXPECT_EQ(MainForm->EditUndo->text(), "&Undo Show Patch 14 and Bank Load");
}

// Every edit goes to the patch on screen. A number typed in the patch number
// box and not confirmed is put back as soon as the user acts elsewhere, even
// with a wheel turned over a bar or an arrow clicked, which take no focus;
// an emptied box changes nothing of that.
TEST_F(BankChangesTest, EditsGoToThePatchOnScreenWhateverTheBoxHolds) {
    SelectPatch(*editor, 0);
    const tw::PatchRecord other = MainForm->Bank[42];
    auto* decay = editor->Control<tw::forms::TrackBar>("ReverbDecay");
    const int at = decay->Position();
    TypeInto(editor->QuadPatchNum, "42");
    WheelOver(decay, 1);
    EXPECT_EQ(editor->QuadPatchNum->Text(), "0");
    EXPECT_NE(decay->Position(), at);
    EXPECT_EQ(MainForm->Bank[0].ReverbDecay, decay->Max() - decay->Position());

    TypeInto(editor->QuadPatchNum, "42");
    QTest::mouseClick(editor->UpDownModSource->findChild<QToolButton*>("Up"), Qt::LeftButton);
    EXPECT_EQ(editor->QuadPatchNum->Text(), "0");
    EXPECT_EQ(MainForm->Bank[0].ModSource[0], 1);

    editor->QuadPatchNum->selectAll();
    QTest::keyClick(editor->QuadPatchNum, Qt::Key_Backspace);
    WheelOver(decay, 1);
    EXPECT_EQ(editor->QuadPatchNum->Text(), "0");
    EXPECT_EQ(MainForm->Bank[0].ReverbDecay, decay->Max() - decay->Position());
    EXPECT_EQ(std::memcmp(&MainForm->Bank[42], &other, sizeof other), 0);

    TypeInto(editor->QuadPatchNum, "42");  // Escape puts it back as well
    QTest::keyClick(editor->QuadPatchNum, Qt::Key_Escape);
    EXPECT_EQ(editor->QuadPatchNum->Text(), "0");
}

}  // namespace

namespace {

// Undo and redo through the Edit menu's keys, across patch switches, with
// the caption's modified mark.
TEST_F(BankChangesTest, UndoAndRedoStepThroughEditsAcrossPatchesAndClearTheMarkAtTheSavedState) {
    EXPECT_EQ(MainForm->Caption(), "Tonewright");
    auto* decay = editor->Control<tw::forms::TrackBar>("ReverbDecay");
    const std::uint8_t decayBefore = MainForm->Bank[12].ReverbDecay;
    MoveBar(decay, 40);
    MoveBar(decay, 30);  // the same drag: one step
    EXPECT_EQ(MainForm->Caption(), "Tonewright*");
    EXPECT_EQ(MainForm->EditUndo->text(), "&Undo Decay");  // the bar's caption
    SelectPatch(*editor, 20);
    TypeInto(editor->EditQuadPatchName, "Lead");
    EXPECT_STREQ(reinterpret_cast<const char*>(MainForm->Bank[20].Name), "Lead");

    QApplication::setActiveWindow(MainForm);
    decay->setFocus();  // a text box takes Ctrl+Z for its own text
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    press(Qt::Key_Z, Qt::ControlModifier);  // the whole name at once
    EXPECT_STREQ(reinterpret_cast<const char*>(MainForm->Bank[20].Name), "Patch-20");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(MainForm->Bank[12].ReverbDecay, decayBefore);
    EXPECT_EQ(editor->QuadPatchNum->Text(), "12") << "undo shows the slot it changes";
    EXPECT_EQ(MainForm->Caption(), "Tonewright") << "back at the saved state";

    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(MainForm->Bank[12].ReverbDecay, 99 - 30);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_STREQ(reinterpret_cast<const char*>(MainForm->Bank[20].Name), "Lead");
    EXPECT_EQ(editor->QuadPatchNum->Text(), "20");
    EXPECT_EQ(MainForm->Caption(), "Tonewright*");
}

// A program the unit sends unasked is stored as it arrives, and is one step.
TEST_F(BankChangesTest, AnUnaskedReceivedProgramIsOneStepToUndo) {
    tw::PatchRecord sent = MainForm->Bank[44];
    sent.MixMaster = 61;
    Receive(tw::ProgramDumpMessage(44, sent));
    EXPECT_EQ(MainForm->Bank[44].MixMaster, 61);
    EXPECT_EQ(MainForm->Caption(), "Tonewright*");
    MainForm->EditUndo->trigger();
    EXPECT_EQ(MainForm->Bank[44].MixMaster, 0);
    EXPECT_EQ(MainForm->Caption(), "Tonewright");
}

}  // namespace
