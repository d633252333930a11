// Unsaved changes are never lost by accident: saving asks where once and
// then saves in place, and every command that would put changes aside asks
// Save, Discard or Cancel first.
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/windows/Error.h"
#include "app/main/Main.h"
#include "app/tests/AppFixture.h"
#include "app/tests/MainBank.h"
#include "editor/tests/UserActions.h"
#include "files/tests/FileConditions.h"
#include "forms/Application.h"
#include "testing/ModalDriver.h"
#include "testing/TempDir.h"

using namespace tw::app;

namespace fs = std::filesystem;
using namespace tw::testing;
using tw::forms::Application;

namespace {

class BankGuardTest : public AppFixture {
protected:
    fs::path folder = TestWorkDir() / "guard";
    std::unique_ptr<ModalUser> user;
    QStringList seen;  // the modal windows answered, in order

    void SetUp() override {
        AppFixture::SetUp();
        fs::create_directories(folder);
        StartupCancellingTheDeviceDialog();
        MainForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    }
    void TearDown() override {
        user.reset();
        fs::current_path(TestWorkDir());
        fs::remove_all(folder);
        AppFixture::TearDown();
    }

    // Answers the question about unsaved changes, and a save dialog's
    // question about replacing a file, with answer; types name into the first
    // save dialog and cancels every other file dialog; dismisses an error
    // window.
    void Answering(QMessageBox::StandardButton answer, const QString& name = {}) {
        user = std::make_unique<ModalUser>([this, answer, name, typed = false](QWidget* modal) mutable {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                seen << dialog->windowTitle();
                if (typed || dialog->acceptMode() == QFileDialog::AcceptOpen || name.isEmpty()) return dialog->reject();
                typed = true;
                ChooseFile(dialog, name);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                const bool unsaved = box->objectName() == "BankNotSaved";
                if (unsaved) {
                    EXPECT_EQ(box->windowTitle(), "Tonewright");
                }
                seen << (unsaved ? "BankNotSaved" : "Replace?");
                box->button(answer)->click();
            } else if (modal == FormError) {
                seen << FormError->LabelError->Caption();
                FormError->ButtonOk->click();
            }
        });
    }

    static void Edit(int position) {
        MoveBar(MainForm->Editor->Control<tw::forms::TrackBar>("ReverbDecay"), position);
    }

    // Saves the bank as file through File > Save As, typing its name.
    void SaveAs(const fs::path& file) {
        Answering(QMessageBox::Yes, QString::fromStdString(file.string()));
        MainForm->FileSaveAs->Click();
        seen.clear();
    }
};

TEST_F(BankGuardTest, SaveAsksWhereOnceAddsTheExtensionAndThenSavesInPlace) {
    Edit(40);
    EXPECT_EQ(MainForm->Caption(), "Tonewright*");
    // A name as long as a file name may be, typed without its extension.
    const std::string base(251, 'b');
    Answering(QMessageBox::Yes, QString::fromStdString((folder / base).string()));
    QTest::keyClick(MainForm, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(seen, QStringList{"Save Bank"});
    const fs::path file = folder / (base + ".tnw");
    EXPECT_EQ(ReadBytes(file), BankBytes(MainForm->Bank.Bank()));
    EXPECT_EQ(MainForm->Caption(), QString::fromStdString("Tonewright - " + base + ".tnw"));

    seen.clear();
    Edit(20);
    MainForm->QuadBankSave->click();
    EXPECT_EQ(seen, QStringList{}) << "no dialog once the bank has a file";
    EXPECT_EQ(ReadBytes(file), BankBytes(MainForm->Bank.Bank()));
    EXPECT_FALSE(MainForm->isWindowModified());
    MainForm->EditUndo->trigger();
    EXPECT_TRUE(MainForm->isWindowModified());

    // Save As to a file that exists asks before replacing it; No goes back
    // to the dialog, which the user then cancels.
    seen.clear();
    fs::copy_file(file, folder / "other.tnw");
    Answering(QMessageBox::No, QString::fromStdString((folder / "other").string()));
    MainForm->FileSaveAs->Click();
    EXPECT_EQ(seen, QStringList({"Save Bank", "Replace?", "Save Bank"}));
    EXPECT_TRUE(MainForm->isWindowModified());
}

struct GuardCase {
    const char* what;
    std::function<void()> command;
    QString nextDialog;  // the dialog the command goes on to, if any
    bool ends;           // the command ends the program
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.what; }

const QMessageBox::StandardButton kAnswers[] = {QMessageBox::Cancel, QMessageBox::Discard, QMessageBox::Save};

class GuardedCommandTest : public BankGuardTest, public ::testing::WithParamInterface<GuardCase> {};

// With the bank saved to a file and then changed: Cancel keeps everything,
// Discard goes on, Save saves in place and goes on.
TEST_P(GuardedCommandTest, AsksSaveDiscardOrCancelFirst) {
    const GuardCase& c = GetParam();
    const fs::path file = folder / "live.tnw";
    int position = 10;  // a new one each time, so that each edit changes the bank
    for (QMessageBox::StandardButton answer : kAnswers) {
        SCOPED_TRACE(answer);
        SaveAs(file);
        const std::vector<std::uint8_t> saved = ReadBytes(file);
        Edit(++position);
        const std::vector<std::uint8_t> edited = BankBytes(MainForm->Bank.Bank());
        Answering(answer);
        bool ended = false;
        QTimer::singleShot(0, [&] {
            c.command();
            ended = Application::Terminated();
            if (!ended) Application::Terminate();
        });
        Application::Run(*MainForm);

        const bool goesOn = answer != QMessageBox::Cancel;
        QStringList expected{"BankNotSaved"};
        if (goesOn && !c.nextDialog.isEmpty()) expected << c.nextDialog;
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(ended, goesOn && c.ends);
        EXPECT_EQ(ReadBytes(file), answer == QMessageBox::Save ? edited : saved);
        if (!goesOn) {
            EXPECT_EQ(BankBytes(MainForm->Bank.Bank()), edited);
        }
        if (ended) return;  // the windows are on their way out
        seen.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, GuardedCommandTest,
    ::testing::Values(
        GuardCase{"BankLoad", [] { QTest::mouseClick(MainForm->QuadBankLoad, Qt::LeftButton); }, "Open Bank",
                  false},
        GuardCase{"SysexBankLoad", [] { QTest::mouseClick(MainForm->SysexBankLoad, Qt::LeftButton); },
                  "Import SysEx Bank", false},
        GuardCase{"QuadGtBankLoad", [] { QTest::mouseClick(MainForm->RawQuadGtBankLoad, Qt::LeftButton); },
                  "Import QuadGT Bank", false},
        GuardCase{"OpenRecent", [] { MainForm->FileOpenRecent->actions().first()->trigger(); }, {}, false},
        GuardCase{"FileExit", [] { MainForm->MenuFileExit->Click(); }, {}, true},
        GuardCase{"CtrlQ",
                  [] {
                      QApplication::setActiveWindow(MainForm);  // back from the save dialog
                      QTest::keyClick(MainForm->Editor->QuadPatchNum, Qt::Key_Q, Qt::ControlModifier);
                  },
                  {}, true},
        GuardCase{"CloseButton", [] { MainForm->close(); }, {}, true}),
    [](const auto& p) { return std::string(p.param.what); });

// Save on a bank that has no file yet asks where; cancelling that cancels
// the command the question came from.
TEST_F(BankGuardTest, ACancelledSaveCancelsTheCommand) {
    Edit(33);
    Answering(QMessageBox::Save);
    bool ended = false;
    QTimer::singleShot(0, [&] {
        MainForm->MenuFileExit->Click();
        ended = Application::Terminated();
        if (!ended) Application::Terminate();
    });
    Application::Run(*MainForm);
    EXPECT_EQ(seen, QStringList({"BankNotSaved", "Save Bank"}));
    EXPECT_FALSE(ended);
    EXPECT_TRUE(MainForm->isWindowModified());
}

// Open Recent loads the file chosen; one that has gone is reported and leaves
// the list. The list, the window's place and the folders survive a restart.
TEST_F(BankGuardTest, RecentBanksAndTheWindowsPlaceAreRememberedAcrossARestart) {
    SaveAs(folder / "one.tnw");
    SaveAs(folder / "two.tnw");
    MainForm->move(MainForm->pos() + QPoint(17, 9));
    const QPoint place = MainForm->pos();
    QTimer::singleShot(0, [] { MainForm->MenuFileExit->Click(); });
    Application::Run(*MainForm);
    FreeForms();

    CreateForms();
    StartupCancellingTheDeviceDialog();
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    EXPECT_EQ(MainForm->pos(), place);
    const QList<QAction*> recent = MainForm->FileOpenRecent->actions();
    ASSERT_EQ(recent.size(), 2);
    EXPECT_TRUE(recent[0]->text().endsWith("two.tnw"));
    EXPECT_TRUE(recent[1]->text().endsWith("one.tnw"));

    fs::remove(folder / "two.tnw");
    Answering(QMessageBox::Ok);
    recent[0]->trigger();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].startsWith("Error [2] opening bank file: No such file or directory: "));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(MainForm->FileOpenRecent->actions().size(), 1);

    MainForm->FileOpenRecent->actions().first()->trigger();
    EXPECT_EQ(MainForm->Caption(), "Tonewright - one.tnw");
}

}  // namespace
