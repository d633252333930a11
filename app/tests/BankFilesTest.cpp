// The bank and patch file commands, driven through the main window as a user
// drives them: click the button, answer the file dialog, read and dismiss
// the error window.
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sys/wait.h>

#include "app/windows/Debug.h"
#include "app/windows/Error.h"
#include "app/main/Main.h"
#include "app/tests/MainBank.h"
#include "app/tests/AppFixture.h"
#include "editor/tests/UserActions.h"
#include "files/QuadGtBankFile.h"
#include "files/tests/BankImages.h"
#include "files/tests/FileConditions.h"
#include "patch/PatchBank.h"
#include "sysex/Messages.h"
#include "testing/ModalDriver.h"
#include "testing/TempDir.h"

using namespace tw::app;

namespace fs = std::filesystem;
using namespace tw::testing;
using tw::PatchBankData;

namespace {

// One name for each button the tests press. The names also let test parameters and loops choose a
// command before a main window exists, since ButtonOf looks the button up at the moment of the
// click.
enum class Command { BankSave, BankLoad, SysexBankLoad, QuadGtBankLoad, PatchSave, PatchLoad };

class BankFilesTest : public AppFixture {
protected:
    fs::path folder = TestWorkDir() / "banks";
    // Set only while a command runs. Its callback refers to a local variable of Choose, so it has
    // to be gone before Choose returns.
    std::unique_ptr<ModalUser> modalUser;
    QString dialogTitle;
    bool replaceAsked = false;
    QString errorShown;

    // The base set-up comes first because everything after it works on MainForm and its bank.
    // Patch 5 rather than 0 is selected so that a command that goes to patch 0 can be told from
    // one that stays where it was.
    void SetUp() override {
        AppFixture::SetUp();
        fs::create_directories(folder);
        // The bank and the window as start-up leaves them, patch 5 selected.
        tw::InitPatchBank(Records());
        MainForm->Editor->FillModTargets();
        MainForm->show();
        MainForm->activateWindow();
        MainForm->Editor->ShowPatch(5);
    }
    // The order matters: the modal user goes first so that it answers nothing during the clean-up,
    // the process leaves the folder before the folder is deleted, and the base class comes last.
    void TearDown() override {
        modalUser.reset();
        fs::current_path(TestWorkDir());  // choosing a file moved it
        // One test leaves the folder at 0555, and an ordinary user cannot delete entries from a
        // folder without write permission. Restoring 0755 first lets remove_all work after that
        // test as well.
        fs::permissions(folder, fs::perms(0755));
        fs::remove_all(folder);
        AppFixture::TearDown();
    }

    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a command is added. The nullptr at the end is reached only by a value outside the
    // enumeration.
    tw::forms::Button* ButtonOf(Command c) const {
        switch (c) {
            case Command::BankSave: return MainForm->QuadBankSave;
            case Command::BankLoad: return MainForm->QuadBankLoad;
            case Command::SysexBankLoad: return MainForm->SysexBankLoad;
            case Command::QuadGtBankLoad: return MainForm->RawQuadGtBankLoad;
            case Command::PatchSave: return MainForm->QuadPatchSave;
            case Command::PatchLoad: return MainForm->QuadPatchLoad;
        }
        return nullptr;
    }

    // Clicks the command's button, discards unsaved changes when asked,
    // chooses file in its dialog, confirms the replacing of a file, and reads
    // and dismisses the error window if one comes up.
    void Run(Command c, const fs::path& file) {
        Choose([this, c] { QTest::mouseClick(ButtonOf(c), Qt::LeftButton); }, file);
    }

    // The same for any command: a button's or a menu item's.
    void Choose(const std::function<void()>& command, const fs::path& file) {
        bool dialogShown = false;
        modalUser = std::make_unique<ModalUser>([&, file](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialogShown = true;
                dialogTitle = dialog->windowTitle();
                ChooseFile(dialog, QString::fromStdString(file.string()));
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                const bool unsaved = box->objectName() == "BankNotSaved";
                replaceAsked = replaceAsked || !unsaved;
                box->button(unsaved ? QMessageBox::Discard : QMessageBox::Yes)->click();
            } else if (modal == FormError) {
                errorShown = FormError->LabelError->Caption();
                FormError->ButtonOk->click();
            }
        });
        command();
        modalUser.reset();
        ASSERT_TRUE(dialogShown) << "no file dialog came up";
    }

    // The error window's text for a failed step of a file command.
    static QString Failure(int code, const char* step, const char* reason, const fs::path& file) {
        // The code fills %1 first; the other three are then filled in a single call, so a percent
        // sign in the path is not mistaken for a placeholder. Code 2 with "opening bank file" and
        // "No such file or directory" gives "Error [2] opening bank file: No such file or
        // directory: " and the path.
        return QString("Error [%1] %2: %3: %4").arg(code).arg(step, reason, QString::fromStdString(file.string()));
    }

    // These two read the boxes on the screen and not the bank, so they tell what was last shown,
    // which can differ from what the bank now holds.
    QString PatchNumber() const { return MainForm->Editor->QuadPatchNum->Text(); }
    QString PatchName() const { return MainForm->Editor->EditQuadPatchName->Text(); }
    QStringList Log() const { return FormDebug->MemoLog->Lines(); }

    // Shows each patch once, so that the display has set what it sets in a
    // patch whose values lie beyond its controls, before the bank is taken
    // as the reference; showing them again then changes nothing.
    static void ShowEach(std::initializer_list<int> patches) {
        for (int n : patches) MainForm->Editor->ShowPatch(n);
    }

    // Renames a patch in the bank only, so that the name box tells whether
    // the patch has been shown again since.
    static void RenameInBank(int n, const char* name) {
        // The whole field is cleared first so that no bytes of a longer old name remain behind the
        // new one. The copy is not bounded: the name must leave room for its closing zero, as the
        // nine characters of "Before-05" do.
        std::memset(Records()[n].Name, 0, sizeof Records()[n].Name);
        std::strcpy(reinterpret_cast<char*>(Records()[n].Name), name);
    }
};

TEST_F(BankFilesTest, SaveThenLoadGivesBackEveryByte) {
    FillBank(Records(), 1);
    RenameInBank(5, "Saved-05");
    ShowEach({5});
    // Taken after patch 5 has been shown, since showing a patch may itself change the record.
    // Taken earlier, it could differ from what the save writes.
    const std::vector<std::uint8_t> saved = BankBytes(Records());
    Run(Command::BankSave, folder / "live.tnw");
    EXPECT_EQ(dialogTitle, "Save Bank");
    EXPECT_EQ(errorShown, "");
    EXPECT_EQ(ReadBytes(folder / "live.tnw"), saved);

    // Wipes the bank between save and load, so that the comparison below can succeed only if the
    // load brought the bytes back.
    tw::InitPatchBank(Records());
    Run(Command::BankLoad, folder / "live.tnw");
    EXPECT_EQ(errorShown, "");
    EXPECT_EQ(BankBytes(Records()), saved);
    // The load keeps the selected patch but shows it again: the name box now has the name that
    // came from the file.
    EXPECT_EQ(PatchNumber(), "5");
    EXPECT_EQ(PatchName(), "Saved-05");
}

struct FailedLoadCase {
    const char* what;
    Command command;
    const char* file;
    std::size_t size;      // bytes of the file; none when it is missing
    bool exists;
    int code;
    const char* step;    // the failed step the error window names; none when nothing fails
    const char* reason;
};

class FailedLoadTest : public BankFilesTest, public ::testing::WithParamInterface<FailedLoadCase> {};

// After a failed load the view stays where it was: the patch shown before,
// not shown again.
TEST_P(FailedLoadTest, ReportsLeavesTheBankAndTheView) {
    const FailedLoadCase& c = GetParam();
    if (c.exists) WriteBytes(folder / c.file, std::vector<std::uint8_t>(c.size, 0x01));
    FillBank(Records(), 3);
    ShowEach({0, 5});
    RenameInBank(0, "Before-00");
    RenameInBank(5, "Before-05");
    const std::vector<std::uint8_t> before = BankBytes(Records());
    const QString nameShown = PatchName();
    Run(c.command, folder / c.file);
    EXPECT_EQ(errorShown, c.step ? Failure(c.code, c.step, c.reason, folder / c.file) : QString());
    EXPECT_EQ(BankBytes(Records()), before);
    EXPECT_EQ(PatchNumber(), "5");
    EXPECT_EQ(PatchName(), nameShown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedLoadTest,
    ::testing::Values(
        FailedLoadCase{"BankOneByteShort", Command::BankLoad, "short.tnw", 20799, true, 0, "reading bank file",
                       "not a bank file: 20,799 bytes, a bank file has 20,800"},
        FailedLoadCase{"BankOneByteLong", Command::BankLoad, "long.tnw", 20801, true, 0, "reading bank file",
                       "not a bank file: 20,801 bytes, a bank file has 20,800"},
        FailedLoadCase{"BankEmpty", Command::BankLoad, "empty.tnw", 0, true, 0, "reading bank file",
                       "not a bank file: 0 bytes, a bank file has 20,800"},
        FailedLoadCase{"BankMissing", Command::BankLoad, "missing.tnw", 0, false, 2, "opening bank file",
                       "No such file or directory"},
        FailedLoadCase{"SysExNotStartingWithF0", Command::SysexBankLoad, "text.ssx", 14708, true, 0,
                       "reading SysEx file", "the file holds no whole program or bank dump of the unit"},
        FailedLoadCase{"SysExMissing", Command::SysexBankLoad, "missing.ssx", 0, false, 2, "opening SysEx file",
                       "No such file or directory"},
        FailedLoadCase{"QuadGtOneByteShort", Command::QuadGtBankLoad, "short.bnk", 12799, true, 0,
                       "reading QuadGT file", "not a QuadGT bank file: 12,799 bytes, a QuadGT bank file has 12,800 bytes"},
        FailedLoadCase{"QuadGtOneByteLong", Command::QuadGtBankLoad, "long.bnk", 12801, true, 0,
                       "reading QuadGT file", "not a QuadGT bank file: 12,801 bytes, a QuadGT bank file has 12,800 bytes"},
        FailedLoadCase{"QuadGtEmpty", Command::QuadGtBankLoad, "empty.bnk", 0, true, 0, "reading QuadGT file",
                       "not a QuadGT bank file: 0 bytes, a QuadGT bank file has 12,800 bytes"},
        FailedLoadCase{"QuadGtMissing", Command::QuadGtBankLoad, "missing.bnk", 0, false, 2, "opening QuadGT file",
                       "No such file or directory"}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(BankFilesTest, CancellingAnyCommandChangesNothing) {
    FillBank(Records(), 4);
    const std::vector<std::uint8_t> before = BankBytes(Records());
    const QStringList log = Log();
    for (Command c : {Command::BankSave, Command::BankLoad, Command::SysexBankLoad, Command::QuadGtBankLoad}) {
        // A fresh driver for each command closes whatever window comes up. The check of Done()
        // below matters because a button that did nothing at all would also leave the bank
        // unchanged.
        ModalDriver user([](QWidget* modal) { modal->close(); });
        QTest::mouseClick(ButtonOf(c), Qt::LeftButton);
        EXPECT_TRUE(user.Done());
    }
    EXPECT_EQ(BankBytes(Records()), before);
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(PatchNumber(), "5");
    // A cancelled save must not create a file, and a cancelled dialog must not move the current
    // directory.
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(fs::current_path(), TestWorkDir());
}

TEST_F(BankFilesTest, SavingToAFolderWithoutWriteAccessReportsOpening) {
    // The ordinary user has to be able to pass through the parent folder. Otherwise the save could
    // fail there and not at the folder under test.
    fs::permissions(TestWorkDir(), fs::perms(0755));
    fs::permissions(folder, fs::perms(0555));
    {
        // Permission bits do not hold back root, so the save runs as an ordinary user. The scope
        // ends that before the checks and the clean-up.
        AsOrdinaryUser user;
        Run(Command::BankSave, folder / "new.tnw");
    }
    EXPECT_EQ(errorShown, Failure(13, "opening bank file", "Permission denied", folder / "new.tnw"));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(BankFilesTest, ASaveOnAFullDiskLeavesTheOldFileWhole) {
    // The file starts with a bank other than the one in the window, so the old content and the new
    // can be told apart afterwards.
    PatchBankData old;
    FillBank(old, 5);
    WriteBytes(folder / "live.tnw", BankBytes(old));
    {
        // The limit of 10,000 lies below the 20,800 bytes of a bank, so the save gets under way
        // and fails part of the way through.
        DiskFullAt full(10000);
        Run(Command::BankSave, folder / "live.tnw");
    }
    EXPECT_TRUE(replaceAsked);
    EXPECT_EQ(errorShown, Failure(16, "writing bank file", "File too large", folder / "live.tnw"));
    EXPECT_EQ(ReadBytes(folder / "live.tnw"), BankBytes(old));
    // Listing the folder shows that the failed save left no partial or temporary file beside the
    // old one.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"live.tnw"});
}

TEST_F(BankFilesTest, SysexBankLoadOfABankDumpFillsTheBankAndShowsPatch0) {
    WriteBytes(folder / "bank.ssx", BankDump());
    // The log already has lines from before. Remembering its length lets the test look at only
    // those the load added.
    const qsizetype logged = Log().size();
    Run(Command::SysexBankLoad, folder / "bank.ssx");
    EXPECT_EQ(errorShown, "");
    for (int n : {0, 42, 99}) EXPECT_EQ(NameOf(Records()[n]), "Image-" + std::string(n < 10 ? "0" : "") + std::to_string(n));
    EXPECT_EQ(PatchNumber(), "0");
    EXPECT_EQ(PatchName(), "Image-00");
    const QStringList lines = Log().mid(logged);
    // Fatal, because the next two checks index into the list.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], "Loaded SYSEX");
    EXPECT_EQ(lines[1], "Sysex Process");
}

TEST_F(BankFilesTest, SysexBankLoadOfOneProgramReplacesAndShowsOnlyIt) {
    // F0 opens a SysEx message and F7 closes it. The last header byte is the program number, 37,
    // and it decides which slot is replaced. The image is packed because data bytes inside a SysEx
    // message must stay below 0x80.
    std::vector<std::uint8_t> dump = {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 37};
    const std::vector<std::uint8_t> packed = Packed(TestImage(37));
    dump.insert(dump.end(), packed.begin(), packed.end());
    dump.push_back(0xF7);
    WriteBytes(folder / "one.ssx", dump);
    PatchBankData before = Records();
    Run(Command::SysexBankLoad, folder / "one.ssx");
    EXPECT_EQ(NameOf(Records()[37]), "Image-37");
    // The direct neighbours would show a load that was off by one, and the two ends of the bank
    // one that went astray.
    for (int n : {0, 36, 38, 99}) EXPECT_EQ(std::memcmp(&Records()[n], &before[n], sizeof before[n]), 0) << n;
    EXPECT_EQ(PatchNumber(), "37");
    EXPECT_EQ(PatchName(), "Image-37");
}

TEST_F(BankFilesTest, QuadGtBankLoadFillsTheBankShowsPatch0AndDumpsTheLastImage) {
    WriteBytes(folder / "bank.bnk", TestImages());
    setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    StartupCancellingTheDeviceDialog();
    unsetenv("XDG_STATE_HOME");
    const qsizetype logged = Log().size();
    Run(Command::QuadGtBankLoad, folder / "bank.bnk");
    EXPECT_EQ(errorShown, "");
    EXPECT_EQ(NameOf(Records()[99]), "Image-99");
    EXPECT_EQ(PatchNumber(), "0");
    EXPECT_EQ(PatchName(), "Image-00");
    EXPECT_TRUE(Log().mid(logged).contains("Loaded QuadGT"));
    // The dumps go into the state folder, never beside the file nor into the
    // current directory (which the file dialog moved to the file's folder).
    const std::vector<std::uint8_t> last = TestImage(99);
    EXPECT_EQ(ReadText(folder / "state" / "tonewright" / "patch_inquadgt.txt"), tw::testing::HexText(last.data(), last.size()));
    EXPECT_TRUE(Log().contains(QString::fromStdString("Hex dumps in " + (folder / "state" / "tonewright").string())));
    for (const std::filesystem::path& place : {folder, std::filesystem::current_path()})
        EXPECT_FALSE(std::filesystem::exists(place / "patch_inquadgt.txt")) << place;
}

TEST_F(BankFilesTest, TheToolsSysExDumpLoadsAsTheToolsNativeBank) {
    WriteBytes(folder / "source.bnk", TestImages());
    const std::string program = TW_BANK_TOOL;
    // The tool's dump of a bank, and the tool's native bank of that dump.
    for (auto [in, out] : {std::pair{"source.bnk", "tool.ssx"}, std::pair{"tool.ssx", "tool.tnw"}}) {
        const std::string command = "'" + program + "' convert '" + (folder / in).string() + "' '" +
                                    (folder / out).string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    tw::InitPatchBank(Records());  // the bank as after start-up
    Run(Command::SysexBankLoad, folder / "tool.ssx");
    EXPECT_EQ(errorShown, "");
    const std::vector<std::uint8_t> tool = ReadBytes(folder / "tool.tnw"), editor = BankBytes(Records());
    // Fatal because the comparison below runs over the tool's length and would read past the end
    // of a shorter bank.
    ASSERT_EQ(tool.size(), editor.size());
    const auto differ = std::mismatch(tool.begin(), tool.end(), editor.begin());
    // Turns the first differing offset into a place in the bank: offset 420 is record 2, byte 4,
    // as two records take 416 bytes.
    EXPECT_TRUE(differ.first == tool.end()) << "record " << (differ.first - tool.begin()) / 208 << " byte "
                                            << (differ.first - tool.begin()) % 208;
}

}  // namespace

// Each load is one change of the whole bank, or of the one program a SysEx
// file carried, heard once by the bank's listeners.
TEST_F(BankFilesTest, EachLoadIsOneChangeOfTheBank) {
    std::vector<tw::BankChange> heard;
    MainForm->Bank.Listen([&](const tw::BankChange& c) { heard.push_back(c); });
    WriteBytes(folder / "bank.bnk", TestImages());
    WriteBytes(folder / "bank.ssx", BankDump());
    FillBank(Records(), 9);
    WriteBytes(folder / "bank.tnw", BankBytes(Records()));
    const struct {
        Command command;
        const char* file;
        const char* what;
    } loads[] = {{Command::QuadGtBankLoad, "bank.bnk", "QuadGT Bank Load"},
                 {Command::SysexBankLoad, "bank.ssx", "Sysex Bank Load"},
                 {Command::BankLoad, "bank.tnw", "Bank Load"}};
    for (const auto& load : loads) {
        // Drops what the previous load reported, so that the count below belongs to this load.
        heard.clear();
        Run(load.command, folder / load.file);
        EXPECT_EQ(errorShown, "");
        std::vector<tw::BankChange> loaded;
        // Listeners also hear changes that come from elsewhere, so only those marked as coming
        // from a file are counted.
        for (const tw::BankChange& c : heard)
            if (c.source == tw::ChangeSource::File) loaded.push_back(c);
        ASSERT_EQ(loaded.size(), 1u) << load.what;
        EXPECT_EQ(loaded[0].what, load.what);
        EXPECT_TRUE(loaded[0].wholeBank) << load.what;
    }
}

namespace {

// A single patch goes to a file as the unit's dump and comes back into the
// current slot only, as one step to undo; what is not one dump is refused.
TEST_F(BankFilesTest, PatchSaveAndPatchLoadTakeOneProgramDump) {
    FillBank(Records(), 11);
    // Slot 6 is compared later and so is settled too; 5 comes last to be the current slot.
    ShowEach({6, 5});
    const fs::path file = folder / "lead.syx";
    const tw::PatchRecord saved = Records()[5];
    Run(Command::PatchSave, file);
    EXPECT_EQ(dialogTitle, "Save Patch");
    EXPECT_EQ(ReadBytes(file), tw::ProgramDumpMessage(5, saved));

    // Moves the patch away from what was saved, so that the load has something to restore and to
    // undo.
    MoveBar(MainForm->Editor->Control<tw::forms::TrackBar>("ReverbDecay"), 3);
    const tw::PatchRecord slot6 = Records()[6];
    Run(Command::PatchLoad, file);
    EXPECT_EQ(errorShown, "");
    EXPECT_EQ(tw::ProgramDumpMessage(5, Records()[5]), ReadBytes(file)) << "the patch as the dump carries it";
    EXPECT_EQ(std::memcmp(&Records()[6], &slot6, sizeof slot6), 0);
    EXPECT_EQ(MainForm->EditUndo->text(), "&Undo Patch Load");

    // A whole bank dump is valid SysEx but not a single program. It has to be refused with code 0,
    // as no system call failed, and without touching the bank.
    WriteBytes(folder / "bank.syx", BankDump());
    const std::vector<std::uint8_t> before = BankBytes(Records());
    Run(Command::PatchLoad, folder / "bank.syx");
    EXPECT_EQ(errorShown, Failure(0, "reading patch file", "the file is not one program dump", folder / "bank.syx"));
    EXPECT_EQ(BankBytes(Records()), before);
}

// Export writes a copy in the other formats; the bank keeps its own file.
TEST_F(BankFilesTest, ExportWritesTheBankAsADumpOrAUnitBankFile) {
    FillBank(Records(), 12);
    ShowEach({5});
    const QString caption = MainForm->Caption();
    Choose([] { MainForm->FileExportSysEx->Click(); }, folder / "bank");
    EXPECT_EQ(dialogTitle, "Export SysEx Bank");
    EXPECT_EQ(ReadBytes(folder / "bank.syx"), tw::BankDumpMessage(Records()));
    Choose([] { MainForm->FileExportQuadGt->Click(); }, folder / "bank");
    EXPECT_EQ(ReadBytes(folder / "bank.bnk").size(), tw::kQuadGtBankBytes);
    EXPECT_EQ(MainForm->Caption(), caption);  // an export is no save
}

}  // namespace
