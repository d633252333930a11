// Timers, open-file dialogs, memos and menus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "forms/Form.h"
#include "forms/Memo.h"
#include "forms/Menu.h"
#include "forms/OpenDialog.h"
#include "forms/Timer.h"
#include "testing/ModalDriver.h"
#include "testing/QtApp.h"
#include "testing/TempDir.h"

using namespace tw::forms;
using tw::testing::ModalDriver;

// Drives the form layer's smaller controls as a user or the event loop would, then reads their
// state back. Each control is created with the form or its client area as parent and is not
// deleted by the test. The dialog tests extend the fixture with a real folder and file, and answer
// the blocking Execute from a ModalDriver set up beforehand. The NameFilters cases work on strings
// alone and use no form.
class ShellControlsTest : public ::testing::Test {
protected:
    QApplication& app = tw::testing::EnsureQtApp();
    std::unique_ptr<Form> form = std::make_unique<Form>("Main");
};

TEST_F(ShellControlsTest, TimerRunsFromCreationAndStopsWhenDisabled) {
    auto* timer = new Timer(form.get(), "TimerProcess", 1);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 1);
    // Timer events arrive only while an event loop runs; the handler ends the loop at the first
    // one. If the guard below ends it instead, sender is still null and the check fails.
    QEventLoop loop;
    QObject* sender = nullptr;
    timer->OnTimer = [&](QObject* s) {
        sender = s;
        loop.quit();
    };
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a stopped timer fails, not hangs
    loop.exec();
    EXPECT_EQ(sender, timer);
    timer->SetEnabled(false);
    EXPECT_FALSE(timer->Enabled());
}

struct FilterCase {
    QString filter;
    QStringList nameFilters;
};

class NameFiltersTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(NameFiltersTest, PairsBecomeDialogFilters) {
    EXPECT_EQ(NameFilters(GetParam().filter), GetParam().nameFilters);
}

// Bars separate label and pattern in turn, and semicolons become spaces: "Banks|*.bnk;*.ssx" gives
// "Banks (*.bnk *.ssx)". The pattern *.* turns into *, since as a wildcard it would miss names
// without a dot. A label with no pattern gives no filter.
INSTANTIATE_TEST_SUITE_P(
    Filters, NameFiltersTest,
    ::testing::Values(
        FilterCase{"Quadraverb GT files|*.tnw|All files|*.*",
                   {"Quadraverb GT files (*.tnw)", "All files (*)"}},
        FilterCase{"Banks|*.bnk;*.ssx", {"Banks (*.bnk *.ssx)"}},
        FilterCase{"Unpaired", {}}));

class OpenDialogTest : public ShellControlsTest {
protected:
    std::filesystem::path folder = tw::testing::TestWorkDir() / "banks";
    std::filesystem::path file = folder / "live.tnw";
    OpenDialog* dialog = new OpenDialog(form.get(), "InternalOpenDialog");

    void SetUp() override {
        std::filesystem::create_directories(folder);
        std::ofstream(file) << "bank";
        dialog->SetFileName("*.tnw");
        dialog->SetFilter("Quadraverb GT files|*.tnw|All files|*.*");
        dialog->SetTitle("Sysex File To Open");
    }
    // The current directory belongs to the whole process. Left in banks, it would fail
    // CancellingChangesNothing, which expects the work directory.
    void TearDown() override { std::filesystem::current_path(tw::testing::TestWorkDir()); }
};

TEST_F(OpenDialogTest, ChoosingAFileMakesItsFolderTheCurrentDirectory) {
    QString title;
    int chosen = 0;
    dialog->OnChoose = [&](QObject* sender) {
        EXPECT_EQ(sender, dialog);
        ++chosen;
    };
    ModalDriver user([&](QWidget* modal) {
        auto* fileDialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(fileDialog, nullptr);
        title = fileDialog->windowTitle();
        tw::testing::ChooseFile(fileDialog, QString::fromStdString(file.string()));
    });
    ASSERT_TRUE(dialog->Execute());
    EXPECT_EQ(title, "Sysex File To Open");
    EXPECT_EQ(dialog->FileName().toStdString(), file.string());
    EXPECT_EQ(std::filesystem::current_path(), folder);
    EXPECT_EQ(dialog->InitialDir().toStdString(), folder.string());
    EXPECT_EQ(chosen, 1);
}

// The file types it lists come from the names: a file whose name says
// nothing is never opened to see what it holds, as a special file (a kernel
// log that is read forever) would never answer.
TEST_F(OpenDialogTest, StartsInItsFolderAndOpensNoFileToTypeIt) {
    const std::filesystem::path unnamed = folder / "dump.tnw";  // a name no type is known by
    std::ofstream(unnamed) << "%PDF-1.4\n";
    const QString path = QString::fromStdString(unnamed.string());
    const QString sniffed = QMimeDatabase().mimeTypeForFile(path).name();
    // Without this the last type comparison would prove nothing: the name must be unknown and the
    // content recognised on this machine.
    ASSERT_EQ(sniffed, "application/pdf");  // what reading the file would say
    dialog->SetInitialDir(QString::fromStdString(folder.string()));
    QString startedIn;
    QString listedType;
    ModalDriver user([&](QWidget* modal) {
        auto* fileDialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(fileDialog, nullptr);
        startedIn = fileDialog->directory().absolutePath();
        auto* model = fileDialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        // The model gathers file details on another thread, so the type is empty at first; waiting
        // here keeps events running until it arrives.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !model->type(model->index(path)).isEmpty(); }, 5000));
        listedType = model->type(model->index(path));
        // The key goes to the focus widget, which exists only once the dialog is the active
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fileDialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(startedIn.toStdString(), folder.string());
    EXPECT_FALSE(listedType.isEmpty());
    // The model gives a type's description, not its name, so the sniffed type is compared by its
    // comment.
    EXPECT_NE(listedType, QMimeDatabase().mimeTypeForName(sniffed).comment());
    EXPECT_EQ(dialog->FileName(), "*.tnw");
}

TEST_F(OpenDialogTest, CancellingChangesNothing) {
    ModalDriver user([](QWidget* modal) { modal->close(); });
    EXPECT_FALSE(dialog->Execute());
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(dialog->FileName(), "*.tnw");
    EXPECT_EQ(std::filesystem::current_path(), tw::testing::TestWorkDir());
}

TEST_F(ShellControlsTest, MemoHoldsTheAppendedLinesInOrder) {
    auto* memo = new Memo(form->Client(), "MemoLog");
    // An untouched memo has no lines, not one empty line, while an added empty string counts as a
    // line and trailing spaces stay.
    EXPECT_TRUE(memo->Lines().isEmpty());
    memo->AddLine("Create");
    memo->AddLine("");
    memo->AddLine("TX : [0xF0] ");
    EXPECT_EQ(memo->Lines(), (QStringList{"Create", "", "TX : [0xF0] "}));
}

// A box in sight shows its latest lines as they come, whether the box is at
// its bound or not, and keeps the lines in order.
TEST_F(ShellControlsTest, MemoInSightFollowsItsLastLine) {
    auto* memo = new Memo(form->Client(), "MemoLog");
    memo->setGeometry(0, 0, 200, 100);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QScrollBar* bar = memo->verticalScrollBar();
    for (int turn = 0; turn < 3; ++turn) {
        // Passing 1 drops the first line with each append. Turns 0 and 1 leave 0 to 39; turn 2
        // adds 40 to 59 and drops 0 to 19, so 20 to 59 remain.
        for (int i = 0; i < 20; ++i) memo->AddLine(QString::number(20 * turn + i), turn == 2 ? 1 : 0);
        QCoreApplication::processEvents();
        // Guards the next check: with nothing to scroll, value and maximum would both be 0.
        EXPECT_GT(bar->maximum(), 0) << turn;
        EXPECT_EQ(bar->value(), bar->maximum()) << turn;
        EXPECT_EQ(memo->Lines().last(), QString::number(20 * turn + 19)) << turn;
    }
    EXPECT_EQ(memo->Lines().size(), 40);  // the last 20 each dropped the first line
    EXPECT_EQ(memo->Lines().first(), "20");
}

TEST_F(ShellControlsTest, MenuItemClickRaisesOnlyWhileEnabled) {
    auto* menu = new MainMenu(form.get(), "MainMenu1");
    MenuItem* item = menu->AddMenu("Device", "Device")->AddItem("Open", "Open");
    QObject* sender = nullptr;
    int clicks = 0;
    item->OnClick = [&](QObject* s) {
        sender = s;
        ++clicks;
    };
    item->SetEnabled(false);
    item->Click();
    EXPECT_EQ(clicks, 0);
    item->SetEnabled(true);
    item->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, item);
    // findChild searches by object name through all descendants, so the item must belong to the
    // form's object tree.
    EXPECT_EQ(form->findChild<MenuItem*>("Open"), item);
}
