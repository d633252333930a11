// Files of one kind taken for another, through the main window as a user
// drives it: Bank Load takes a bank file and nothing else, and Save never
// writes a bank file over a file of another format.
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <algorithm>
#include <unistd.h>

#include "app/librarian/Librarian.h"
#include "app/windows/Debug.h"
#include "app/windows/Error.h"
#include "app/main/Main.h"
#include "app/tests/AppFixture.h"
#include "app/tests/MainBank.h"
#include "editor/tests/UserActions.h"
#include "files/tests/BankImages.h"
#include "files/tests/FileConditions.h"
#include "patch/tests/RecordsInRange.h"
#include "testing/ModalDriver.h"
#include "testing/TempDir.h"

using namespace tw::app;

namespace fs = std::filesystem;
using namespace tw::testing;

namespace {

class BankFileKindTest : public AppFixture {
protected:
    fs::path folder = TestWorkDir() / "kinds";
    std::unique_ptr<ModalUser> modalUser;
    QString errorShown;
    QString offered;       // the name the save dialog offered
    QString refusal;       // what a Save As refusal said
    QStringList dialogs;   // the file dialogs' titles, in order

    void SetUp() override {
        AppFixture::SetUp();
        fs::create_directories(folder);
        tw::InitPatchBank(Records());
        MainForm->Editor->FillModTargets();
        MainForm->show();
        MainForm->activateWindow();
        MainForm->Editor->ShowPatch(5);
    }
    void TearDown() override {
        modalUser.reset();
        fs::current_path(TestWorkDir());  // choosing a file moved it
        fs::remove_all(folder);
        AppFixture::TearDown();
    }

    // Runs command as a user answers what it brings up: the file dialog gets
    // file (or keeps the name it offers when file is empty), unsaved changes
    // are discarded, a replace is confirmed, an error window or a refusal is
    // read and dismissed.
    void Run(const std::function<void()>& command, const fs::path& file = {}) {
        errorShown.clear();
        modalUser = std::make_unique<ModalUser>([&, file](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialogs << dialog->windowTitle();
                offered = dialog->selectedFiles().value(0);
                if (file.empty()) AcceptFileDialog(dialog);
                else ChooseFile(dialog, QString::fromStdString(file.string()));
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (box->objectName() == "SaveAsRefused") refusal = box->text() + " " + box->informativeText();
                box->button(box->objectName() == "BankNotSaved" ? QMessageBox::Discard
                            : box->button(QMessageBox::Yes)   ? QMessageBox::Yes
                                                              : QMessageBox::Ok)
                    ->click();
            } else if (modal == FormError) {
                errorShown = FormError->LabelError->Caption();
                FormError->ButtonOk->click();
            }
        });
        command();
        modalUser.reset();
    }

    static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void CtrlS() {
        QApplication::setActiveWindow(MainForm);
        QTest::keyClick(MainForm->Editor->QuadPatchNum, Qt::Key_S, Qt::ControlModifier);
    }
    static void Edit() {
        auto* bar = MainForm->Editor->Control<tw::forms::TrackBar>("ReverbDecay");
        MoveBar(bar, bar->value() == 3 ? 4 : 3);
    }
};

struct NotABankCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    off_t size;  // the file's size, grown sparse past bytes
    const char* reason;
};

std::vector<std::uint8_t> TwoBankDumps() {
    std::vector<std::uint8_t> bytes = BankDump();
    const std::vector<std::uint8_t> second = BankDump();
    bytes.insert(bytes.end(), second.begin(), second.end());
    return bytes;
}

class NotABankTest : public BankFileKindTest, public ::testing::WithParamInterface<NotABankCase> {};

// Refused with its size and the file; the bank, the patch shown and the
// caption stay as they were.
TEST_P(NotABankTest, BankLoadRefusesItAndChangesNothing) {
    const NotABankCase& c = GetParam();
    const fs::path file = folder / "taken.syx";
    WriteBytes(file, c.bytes);
    ASSERT_EQ(truncate(file.c_str(), c.size), 0);
    FillBank(Records(), 3);
    MainForm->Editor->ShowPatch(5);  // what showing sets is set before the bank is taken
    const std::vector<std::uint8_t> before = BankBytes(Records());
    const QString caption = MainForm->Caption();
    Run([] { Click(MainForm->QuadBankLoad); }, file);
    EXPECT_EQ(errorShown, QString("Error [0] reading bank file: %1: %2").arg(c.reason, QString::fromStdString(file)));
    EXPECT_EQ(BankBytes(Records()), before);
    EXPECT_EQ(MainForm->Editor->QuadPatchNum->Text(), "5");
    EXPECT_EQ(MainForm->Caption(), caption);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotABankTest,
    ::testing::Values(NotABankCase{"TwoBankDumps", TwoBankDumps(), 29416,
                                   "not a bank file: 29,416 bytes, a bank file has 20,800; it looks like a SysEx "
                                   "dump: use Sysex Bank Load"},
                      NotABankCase{"OneBankDump", BankDump(), 14708,
                                   "not a bank file: 14,708 bytes, a bank file has 20,800; it looks like a SysEx "
                                   "dump: use Sysex Bank Load"},
                      NotABankCase{"ThreeHundredMegabytesOfZeros", {}, 300L * 1024 * 1024,
                                   "not a bank file: 314,572,800 bytes, a bank file has 20,800"}),
    [](const auto& p) { return std::string(p.param.name); });

// Values outside the unit's ranges are taken as they are, said once in the
// status bar and the log, and their patches marked in the bank list.
TEST_F(BankFileKindTest, ValuesOutsideTheRangesAreTakenSaidAndMarked) {
    tw::PatchBankData bank;
    for (tw::PatchRecord& r : bank.records) r = tw::AtTheLowEnds();
    std::vector<int> outside;
    for (int n = 4; n < 100 && outside.size() < 37; n += 2) outside.push_back(n);
    for (const int n : outside) bank[n].PreDist = 125;
    bank[6].MixMaster = 105;
    const fs::path file = folder / "odd.tnw";
    WriteBytes(file, BankBytes(bank));
    Run([] { Click(MainForm->QuadBankLoad); }, file);
    ASSERT_EQ(errorShown, "");
    const QString said = "Bank Load: 37 patches hold values outside the unit's ranges; patch 4: Dist 125, range 0–8";
    EXPECT_EQ(MainForm->statusBar()->findChild<QLabel*>("StatusTransfer")->text(), said);
    EXPECT_EQ(FormDebug->MemoLog->Lines().count(said), 1);
    EXPECT_EQ(Records()[4].PreDist, 125);
    EXPECT_EQ(Records()[6].MixMaster, 105);
    const QAbstractItemModel* list = MainForm->Librarian->List->ListBank->model();
    for (int n = 0; n < 100; ++n) {
        const bool marked = list->index(n, 0).data(tw::app::BankListModel::OutOfRangeRole).toBool();
        EXPECT_EQ(marked, std::ranges::count(outside, n) == 1) << "patch " << n;
    }
}

struct ImportCase {
    const char* name;
    const char* file;
    std::function<std::vector<std::uint8_t>()> bytes;
    tw::forms::Button* TMainForm::*button;
};

class SaveAfterImportTest : public BankFileKindTest, public ::testing::WithParamInterface<ImportCase> {};

// After an import, an edit and Ctrl+S ask where to save, offering the
// imported file's name as a bank file; the imported file stays as it was.
TEST_P(SaveAfterImportTest, AsksWhereOfferingTheNameAsABankFile) {
    const ImportCase& c = GetParam();
    const fs::path file = folder / c.file;
    WriteBytes(file, c.bytes());
    Run([&] { Click(MainForm->*c.button); }, file);
    ASSERT_EQ(errorShown, "");
    Edit();
    dialogs.clear();
    Run(CtrlS);
    EXPECT_EQ(dialogs, QStringList{"Save Bank"});
    const fs::path bank = fs::path(file).replace_extension(".tnw");
    EXPECT_EQ(offered, QString::fromStdString(bank));
    EXPECT_EQ(ReadBytes(file), c.bytes());
    EXPECT_EQ(ReadBytes(bank), BankBytes(Records()));
    EXPECT_EQ(MainForm->Caption(), QString::fromStdString("Tonewright - " + bank.filename().string()));

    // From now on the bank has its file: Save writes there without asking.
    Edit();
    dialogs.clear();
    Run(CtrlS);
    EXPECT_EQ(dialogs, QStringList{});
    EXPECT_EQ(ReadBytes(bank), BankBytes(Records()));
}

INSTANTIATE_TEST_SUITE_P(
    Imports, SaveAfterImportTest,
    ::testing::Values(ImportCase{"SysexBankLoad", "dump.syx", BankDump, &TMainForm::SysexBankLoad},
                      ImportCase{"QuadGtBankLoad", "unit.bnk", TestImages, &TMainForm::RawQuadGtBankLoad}),
    [](const auto& p) { return std::string(p.param.name); });

// A bank loaded from its own file is saved back there at once.
TEST_F(BankFileKindTest, SaveAfterBankLoadWritesTheLoadedFile) {
    const fs::path file = folder / "mine.tnw";
    tw::PatchBankData filled;
    FillBank(filled, 4);
    WriteBytes(file, BankBytes(filled));
    Run([] { Click(MainForm->QuadBankLoad); }, file);
    ASSERT_EQ(errorShown, "");
    Edit();
    dialogs.clear();
    Run(CtrlS);
    EXPECT_EQ(dialogs, QStringList{});
    EXPECT_EQ(ReadBytes(file), BankBytes(Records()));
}

class SaveAsExportNameTest : public BankFileKindTest, public ::testing::WithParamInterface<const char*> {};

// Save As writes bank files only: under the name of a format File > Export
// writes, it says so and writes nothing.
TEST_P(SaveAsExportNameTest, IsRefusedAndPointsToExport) {
    const fs::path file = folder / GetParam();
    Run([] { MainForm->FileSaveAs->Click(); }, file);
    EXPECT_EQ(refusal, QString("A bank is saved as a Tonewright bank file (.tnw), never under the name %1. "
                               "To write a SysEx or QuadGT file, use File > Export.")
                           .arg(GetParam()));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(MainForm->Caption(), "Tonewright");
}

INSTANTIATE_TEST_SUITE_P(Names, SaveAsExportNameTest,
                         ::testing::Values("bank.syx", "bank.ssx", "bank.bnk", "bank.mid", "BANK.SYX"));

}  // namespace
