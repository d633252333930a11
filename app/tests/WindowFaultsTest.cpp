// The windows as a user meets them: the error window over the main window
// with its paths wrapped between folders, the log window's text filling it
// and the log window remembered from one run to the next, the bank dialogs'
// one folder, Save saying so, and a saved log named .log.
#include <QFileDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <functional>

#include "app/tests/AppFixture.h"
#include "app/tests/MainBank.h"
#include "app/windows/Debug.h"
#include "app/windows/Error.h"
#include "testing/ModalDriver.h"
#include "testing/TempDir.h"

using namespace tw::app;

namespace fs = std::filesystem;
using tw::testing::ChooseFile;
using tw::testing::ModalDriver;
using tw::testing::ModalUser;
using tw::app::ErrorLabel;

namespace {

class WindowFaultsTest : public AppFixture {
protected:
    fs::path folder = tw::testing::TestWorkDir() / "windows";

    void SetUp() override {
        AppFixture::SetUp();
        fs::create_directories(folder);
        tw::InitPatchBank(Records());
        MainForm->show();
        QApplication::setActiveWindow(MainForm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    }
    void TearDown() override {
        fs::current_path(tw::testing::TestWorkDir());
        fs::remove_all(folder);
        AppFixture::TearDown();
    }

    // Runs command; its file dialog, whose folder is returned, gets file,
    // or is cancelled when file is empty.
    static QString DialogFolder(const std::function<void()>& command, const fs::path& file = {}) {
        QString startedIn;
        ModalUser user([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            startedIn = dialog->directory().absolutePath();
            if (file.empty()) return dialog->reject();
            ChooseFile(dialog, QString::fromStdString(file.string()));
        });
        command();
        return startedIn;
    }
    static QString Status() { return MainForm->statusBar()->findChild<QLabel*>("StatusTransfer")->text(); }
};

// A load of a file in a deep folder fails: the error comes up over the main
// window, its path broken between folders, never inside a name.
TEST_F(WindowFaultsTest, TheErrorWindowIsCentredOnTheMainWindowAndWrapsAPathAtItsSeparators) {
    const fs::path file = folder / "a-folder-of-banks-with-a-long-name" / "another-folder-below-that-one" /
                          "and-one-more-folder-below" / "and-yet-another-one-for-good-measure" /
                          "and-the-bank-itself-with-a-long-name.tnw";
    QPoint centre;
    QStringList lines;
    ModalUser user([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            return ChooseFile(dialog, QString::fromStdString(file.string()));
        }
        if (modal != FormError) return;
        centre = FormError->frameGeometry().center();
        lines = FormError->LabelError->Lines();
        // Every line in sight, above the button.
        const ErrorLabel* label = FormError->LabelError;
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
        EXPECT_LE(label->geometry().bottom(), FormError->ButtonOk->geometry().top());
        EXPECT_TRUE(FormError->Client()->rect().contains(FormError->ButtonOk->geometry()));
        FormError->ButtonOk->click();
    });
    fs::create_directories(file.parent_path());
    QTest::mouseClick(MainForm->QuadBankLoad, Qt::LeftButton);
    EXPECT_LE((centre - MainForm->frameGeometry().center()).manhattanLength(), 2);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.join(QString()), FormError->LabelError->Caption());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].endsWith('/') || lines[i].endsWith(' ')) << lines.join("|").toStdString();
    const QFontMetrics metrics(FormError->LabelError->font());
    for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), FormError->LabelError->width());
}

// However large the log window is made, its lines fill it.
TEST_F(WindowFaultsTest, TheLogFillsTheLogWindowAsItIsResized) {
    FormDebug->Show();
    for (const QSize size : {QSize(900, 700), QSize(600, 800)}) {
        FormDebug->resize(size);
        QApplication::processEvents();
        const QRect memo(FormDebug->MemoLog->mapTo(FormDebug, QPoint(0, 0)), FormDebug->MemoLog->size());
        EXPECT_GE(memo.width(), size.width() - 16) << size.width();
        EXPECT_GE(memo.height(), size.height() - 120) << size.height();
    }
}

// Shown at start until the user closes it; closed, it stays closed at the
// next start, until View > Log shows it again.
TEST_F(WindowFaultsTest, TheLogWindowIsShownAtStartUnlessClosedInTheLastRun) {
    const auto nextRun = [] {
        FreeForms();
        CreateForms();
        FormDebug->ShowAtStart();
        return FormDebug->Visible();
    };
    FormDebug->ShowAtStart();
    EXPECT_TRUE(FormDebug->Visible());
    EXPECT_TRUE(nextRun());
    FormDebug->close();  // the title bar's close button
    EXPECT_FALSE(nextRun());
    MainForm->ViewLog->Click();
    EXPECT_TRUE(FormDebug->Visible());
    EXPECT_TRUE(nextRun());
}

// The bank dialogs start in the open bank's folder, else where any of them
// chose a file last.
TEST_F(WindowFaultsTest, TheBankDialogsShareOneFolderAndStartInTheBanksOwn) {
    const fs::path mine = folder / "mine", exports = folder / "exports";
    fs::create_directories(mine);
    fs::create_directories(exports);
    DialogFolder([] { MainForm->FileSaveAs->Click(); }, mine / "bank.tnw");
    EXPECT_EQ(Status(), QString::fromStdString("Saved " + (mine / "bank.tnw").string()));
    DialogFolder([] { MainForm->FileExportSysEx->Click(); }, exports / "bank.syx");
    const QString mineFolder = QString::fromStdString(mine.string());
    const QString exportsFolder = QString::fromStdString(exports.string());
    EXPECT_EQ(DialogFolder([] { QTest::mouseClick(MainForm->QuadBankLoad, Qt::LeftButton); }), mineFolder);
    EXPECT_EQ(DialogFolder([] { MainForm->FileImportQuadGt->Click(); }), mineFolder);
    MainForm->FileNew->Click();  // no bank file any more: where a file was chosen last
    EXPECT_EQ(DialogFolder([] { QTest::mouseClick(MainForm->QuadBankLoad, Qt::LeftButton); }), exportsFolder);
    EXPECT_EQ(DialogFolder([] { MainForm->FileSaveAs->Click(); }), exportsFolder);
}

// A log saved under a name typed without an extension is named .log.
TEST_F(WindowFaultsTest, SaveLogAddsTheLogExtension) {
    FormDebug->Show();
    DialogFolder([] { FormDebug->FileSaveLog->Click(); }, folder / "today");
    EXPECT_TRUE(fs::exists(folder / "today.log"));
    EXPECT_FALSE(fs::exists(folder / "today"));
}

}  // namespace
