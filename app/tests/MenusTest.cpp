// The commands as menus and keys: the Unit menu, File's New, Open, Import
// and patch files, mnemonics that lead to one item each, Undo named by the
// control's caption, and the bank list's find box, driven through the main
// window with the keyboard over a MIDI service of the test's own.
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <map>
#include <vector>

#include "app/librarian/Librarian.h"
#include "app/tests/MainBank.h"
#include "app/tests/MidiWindowsFixture.h"
#include "editor/tests/UserActions.h"
#include "patch/Parameters.h"
#include <cstring>

using namespace tw::app;

namespace {

using Bytes = std::vector<std::uint8_t>;
using tw::forms::MenuItem;

class MenusTest : public MidiWindowsFixture {
protected:
    void SetUp() override {
        MidiWindowsFixture::SetUp();
        StartupOpeningTheDevice();
        VerifyWrites(false);  // each write ends as it is sent
        MainForm->show();
        QApplication::setActiveWindow(MainForm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
        MainForm->Editor->QuadPatchNum->SetText("12");
        MainForm->Editor->QuadPatchNum->setFocus();
        QTest::keyClick(MainForm->Editor->QuadPatchNum, Qt::Key_Return);  // patch 12 on screen
    }

    static void Press(QKeyCombination key) {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
};

struct UnitCase {
    const char* name;
    MenuItem* TMainForm::*item;
    QKeyCombination key;
    std::uint8_t command, program;  // of the first message the command sends
};

class UnitMenuTest : public MenusTest, public ::testing::WithParamInterface<UnitCase> {};

// Each Unit item's key sends what the item's button sends; the item says
// what the button's tooltip says.
TEST_P(UnitMenuTest, ItsKeySendsWhatItsButtonSends) {
    const UnitCase& c = GetParam();
    MenuItem* item = MainForm->*c.item;
    EXPECT_EQ(item->shortcut(), QKeySequence(c.key));
    EXPECT_FALSE(item->statusTip().isEmpty());
    tw::testing::ModalDriver user([](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::Ok)->click();  // Bank Write's question
    });
    Press(c.key);
    ASSERT_TRUE(RunUntil([this] { return !service.Sent().empty(); }));
    // The unit's header, the command and its program (or first argument).
    const Bytes header{0xF0, 0x00, 0x00, 0x0E, 0x07, c.command, c.program};
    ASSERT_GE(service.Sent()[0].size(), header.size());
    const Bytes first = service.Sent()[0];
    EXPECT_EQ(Bytes(first.begin(), first.begin() + 7), header);
    MainForm->Transfers->Stop();
}

INSTANTIATE_TEST_SUITE_P(
    Items, UnitMenuTest,
    ::testing::Values(
        UnitCase{"PatchRead", &TMainForm::UnitPatchRead, Qt::CTRL | Qt::Key_R, 0x03, 12},
        UnitCase{"PatchWrite", &TMainForm::UnitPatchWrite, Qt::CTRL | Qt::Key_W, 0x02, 12},
        UnitCase{"Audition", &TMainForm::UnitAudition, Qt::CTRL | Qt::Key_T, 0x02, 100},
        UnitCase{"BankRead", &TMainForm::UnitBankRead, Qt::CTRL | Qt::SHIFT | Qt::Key_R, 0x03, 101},
        UnitCase{"BankWrite", &TMainForm::UnitBankWrite, Qt::CTRL | Qt::SHIFT | Qt::Key_W, 0x02, 0},
        UnitCase{"ProgWrite", &TMainForm::UnitProgWrite, Qt::CTRL | Qt::SHIFT | Qt::Key_P, 0x01, 0},
        UnitCase{"MidiWrite", &TMainForm::UnitMidiWrite, Qt::CTRL | Qt::SHIFT | Qt::Key_M, 0x01, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// Without a device the items that need one are disabled with their buttons.
TEST_F(MenusTest, UnitItemsAreEnabledAsTheirButtons) {
    MainForm->Close->Click();
    for (MenuItem* item : {MainForm->UnitPatchRead, MainForm->UnitPatchWrite, MainForm->UnitBankRead,
                           MainForm->UnitBankWrite})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    for (MenuItem* item : {MainForm->UnitAudition, MainForm->UnitProgWrite, MainForm->UnitMidiWrite})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
}

// Every menu and submenu: no two items, and no two menus of the bar, answer
// the same mnemonic.
TEST_F(MenusTest, NoTwoItemsOfAMenuShareAMnemonic) {
    std::vector<std::pair<QString, QList<QAction*>>> menus{{"menu bar", MainForm->MainMenu1->actions()}};
    for (auto* menu : MainForm->MainMenu1->findChildren<QMenu*>()) menus.emplace_back(menu->title(), menu->actions());
    for (const auto& [title, actions] : menus) {
        std::map<QChar, QString> taken;
        for (QAction* action : actions) {
            const QString text = action->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (action->isSeparator() || at < 0 || at + 1 >= text.size()) continue;
            const QChar key = text[at + 1].toLower();
            EXPECT_FALSE(taken.contains(key)) << title.toStdString() << ": " << text.toStdString() << " and "
                                              << taken[key].toStdString();
            taken[key] = text;
        }
    }
    EXPECT_EQ(MainForm->MenuUnit->title(), "&Unit");
}

struct FileCase {
    const char* name;
    MenuItem* TMainForm::*item;
    QKeySequence::StandardKey key;  // UnknownKey: the item has none
    const char* dialog;
};

class FileMenuTest : public MenusTest, public ::testing::WithParamInterface<FileCase> {};

// File's items open the dialogs of the buttons they stand for.
TEST_P(FileMenuTest, OpensTheDialogOfItsCommand) {
    const FileCase& c = GetParam();
    const QKeySequence key(c.key);
    EXPECT_EQ((MainForm->*c.item)->shortcut(), key);
    QString title;
    tw::testing::ModalDriver user([&](QWidget* modal) {
        title = modal->windowTitle();
        modal->close();
    });
    if (key.isEmpty())
        (MainForm->*c.item)->Click();
    else
        Press(key[0]);
    EXPECT_EQ(title, c.dialog);
}

INSTANTIATE_TEST_SUITE_P(
    Items, FileMenuTest,
    ::testing::Values(FileCase{"Open", &TMainForm::FileOpen, QKeySequence::Open, "Open Bank"},
                      FileCase{"ImportSysEx", &TMainForm::FileImportSysEx, QKeySequence::UnknownKey, "Import SysEx Bank"},
                      FileCase{"ImportQuadGt", &TMainForm::FileImportQuadGt, QKeySequence::UnknownKey, "Import QuadGT Bank"},
                      FileCase{"PatchLoad", &TMainForm::FilePatchLoad, QKeySequence::UnknownKey, "Load Patch"},
                      FileCase{"PatchSave", &TMainForm::FilePatchSave, QKeySequence::UnknownKey, "Save Patch"}),
    [](const auto& p) { return std::string(p.param.name); });

// File > New asks first while there are unsaved changes, then starts from an
// initialised bank with nothing to save.
TEST_F(MenusTest, FileNewGivesAnInitialisedBankThroughTheGuard) {
    MoveBar(MainForm->Editor->Control<tw::forms::TrackBar>("ReverbDecay"), 40);
    ASSERT_TRUE(MainForm->isWindowModified());
    QString question;
    tw::testing::ModalUser user([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        question = box->objectName();
        box->button(QMessageBox::Discard)->click();
    });
    Press(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(question, "BankNotSaved");
    tw::PatchBankData initial;
    tw::InitPatchBank(initial);
    EXPECT_EQ(std::memcmp(&Records(), &initial, sizeof initial), 0);
    EXPECT_EQ(MainForm->Caption(), "Tonewright");
    EXPECT_EQ(MainForm->Editor->EditQuadPatchName->Text(), "Patch-12");
    EXPECT_EQ(MainForm->statusBar()->findChild<QLabel*>("StatusTransfer")->text(), "");  // nothing brought in
}

struct UndoCase {
    const char* control;
    const char* undo;
    const char* typed = "";  // into a box
};

class UndoNameTest : public MenusTest, public ::testing::WithParamInterface<UndoCase> {};

// Undo names an edit by the caption the user reads beside the control.
TEST_P(UndoNameTest, SaysTheControlsCaption) {
    MainForm->Editor->QuadPatchNum->SetText("3");
    PressEnter(MainForm->Editor->QuadPatchNum);
    const UndoCase& c = GetParam();
    QWidget* control = MainForm->Editor->Control<QWidget>(c.control);
    if (auto* bar = dynamic_cast<tw::forms::TrackBar*>(control)) {
        MoveBar(bar, bar->value() == bar->minimum() ? bar->minimum() + 1 : bar->minimum());
    } else if (auto* group = dynamic_cast<tw::forms::RadioGroup*>(control)) {
        ClickItem(group, group->ItemIndex() == 1 ? 2 : 1);
    } else if (auto* box = dynamic_cast<tw::forms::EditBox*>(control)) {
        TypeInto(box, c.typed);
        PressEnter(box);
    }
    EXPECT_EQ(MainForm->EditUndo->text(), QString("&Undo ") + c.undo);
}

INSTANTIATE_TEST_SUITE_P(Controls, UndoNameTest,
                         ::testing::Values(UndoCase{"PreComp", "Comp"}, UndoCase{"ReverbDecay", "Decay"},
                                           UndoCase{"QuadConfig", "Configuration"},
                                           UndoCase{"PrePostEq", "Pre Eq/Post Eq"},  // a group without a caption
                                           UndoCase{"ModSource", "Source", "17"},
                                           UndoCase{"EditQuadPatchName", "Name", "Renamed"}),
                         [](const auto& p) { return std::string(p.param.control); });

// Every parameter a report may name has a caption to be named by.
TEST_F(MenusTest, EveryParameterHasACaption) {
    for (const tw::Parameter& p : tw::Parameters())
        EXPECT_FALSE(MainForm->Editor->CaptionOf(p.name).isEmpty()) << p.name;
}

// Down or Enter in the find box goes to the first patch whose name matches.
TEST_F(MenusTest, FindBoxDownAndEnterGoToTheFirstMatch) {
    tw::app::BankList* list = MainForm->Librarian->List;
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return}) {
        MainForm->Editor->ShowPatch(2);
        list->EditBankFind->setFocus();
        list->EditBankFind->clear();
        QTest::keyClicks(list->EditBankFind, "ch-4");  // Patch-40 to Patch-49
        QTest::keyClick(list->EditBankFind, key);
        EXPECT_EQ(MainForm->Editor->QuadPatchNum->Text(), "40");
        EXPECT_EQ(QApplication::focusWidget(), list->ListBank);
        EXPECT_EQ(list->SelectedSlots(), std::vector<int>{40});
    }
}

}  // namespace
