/*
 * Builds the main window and joins the bank session, the device session, the editor and the tools
 * around them. The constructor makes the parts in order of need, and from then on they talk
 * through listeners and hooks: bank changes reach the log, the caption and the audition, while
 * device and transfer events switch commands on and off. Startup follows once the window is built,
 * and EndProgram is where both ways of leaving meet. The flag bankChanges_ is shared by all that
 * could alter the bank, so that a transfer can lock it.
 */
#include "app/main/Main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <filesystem>

#include "app/collection/CollectionWindow.h"
#include "app/compare/Differences.h"
#include "app/windows/About.h"
#include "app/windows/Debug.h"
#include "app/device/DevicePlay.h"
#include "app/explore/Exploration.h"
#include "app/device/DeviceTransfers.h"
#include "app/main/PanelZoom.h"
#include "app/settings/Folders.h"
#include "app/settings/SettingKeys.h"
#include "common/HexDump.h"
#include "common/Log.h"
#include "common/StateFolder.h"
#include "forms/Application.h"
#include "midi/Midi.h"

namespace tw::app {

using namespace tw::forms;

TMainForm* MainForm = nullptr;

namespace {

// Whose coordinates a button's position is in: the editor's panel or the window's client area.
enum class On { Panel, Window };

// One row per button. The pointer to member lets a single loop both create the button and store it
// in its own field of the form.
struct CommandButton {
    Button* TMainForm::*control;
    const char* name;
    const char* caption;
    int left, top, width;
    const char* hint;
    On parent;
};

// Hints are the window's own texts, blanks and all; the buttons that had none
// say what they do.
const CommandButton kCommandButtons[] = {
    {&TMainForm::QuadPatchRead, "QuadPatchRead", "Patch Read", 3, 517, 75,
     "Read the currently selected patch from the Quadraverb", On::Panel},
    {&TMainForm::QuadPatchWrite, "QuadPatchWrite", "Patch Write", 83, 517, 75,
     "Write the currently selected patch to the Quadraverb", On::Panel},
    {&TMainForm::QuadPatchLoad, "QuadPatchLoad", "Patch Load", 174, 517, 75,
     "Read the currently selected patch from a file", On::Panel},
    {&TMainForm::QuadPatchSave, "QuadPatchSave", "Patch Save", 254, 517, 75,
     "Save the currently selected  patch to a file", On::Panel},
    {&TMainForm::QuadPatchAudition, "QuadPatchAudition", "Audition Patch", 342, 525, 75,
     "Send the currently selected patch to the Quadraverb edit buffer", On::Panel},
    {&TMainForm::QuadProgWrite, "QuadProgWrite", "Prog Write", 48, 573, 75,
     "Send the Quadraverb the edit command that writes its program settings", On::Panel},
    {&TMainForm::QuadMidiWrite, "QuadMidiWrite", "Midi Write", 128, 573, 75,
     "Send the Quadraverb the edit command that writes its MIDI settings", On::Panel},
    {&TMainForm::SysexBankLoad, "SysexBankLoad", "Sysex Bank Load", 552, 528, 105,
     "Load an entire bank of 100 patches froma raw SysEx file", On::Panel},
    {&TMainForm::RawQuadGtBankLoad, "RawQuadGtBankLoad", "QuadGT Bank Load", 552, 557, 105,
     "Read the entire bank of 100 patches from  a Quadraverb bank file", On::Panel},
    {&TMainForm::QuadBankRead, "QuadBankRead", "Bank Read", 2, 546, 75,
     "Read the entire bank of 100 patches from the Quadraverb", On::Window},
    {&TMainForm::QuadBankWrite, "QuadBankWrite", "Bank Write", 82, 546, 75,
     "Write the entire bank of 100 patches to the Quadraverb", On::Window},
    {&TMainForm::QuadBankLoad, "QuadBankLoad", "Bank Load", 173, 546, 75,
     "Load an entire bank of 100 patches from a bank file; nothing is sent to the Quadraverb", On::Window},
    {&TMainForm::QuadBankSave, "QuadBankSave", "Bank Save", 253, 546, 75,
     "Save the entire bank of 100 patches to its bank file; nothing is sent to the Quadraverb", On::Window},
};

constexpr int kButtonHeight = 25;

// The commands that need an open device; the menu's Open is their opposite.
Button* TMainForm::* const kDeviceButtons[] = {&TMainForm::QuadPatchRead, &TMainForm::QuadPatchWrite,
                                               &TMainForm::QuadBankRead, &TMainForm::QuadBankWrite};

}  // namespace

// The order of the steps matters: the parts below take references to menus and to other parts,
// which must exist by then. The librarian needs the Edit and View menus, the live play needs the
// transfers, and the exploration needs the live play.
TMainForm::TMainForm(BankSession& bank, DeviceSession& device)
    : Form("MainForm"), TheBank(bank), Bank(bank.Document()), TheDevice(device) {
    CreateMenus();
    PanelQuad = new Panel(Client(), "PanelQuad");
    PanelQuad->setGeometry(0, 0, 996, 601);
    Editor = std::make_unique<tw::editor::QuadEditor>(PanelQuad, Bank);
    Editor->ListenStoredOnShowing(
        [this](const std::string& text) { statusBar()->showMessage(QString::fromStdString(text), 10000); });
    // The editor shows again what a step changes in the patch on show; a
    // step in another patch brings that patch.
    TheBank.History().OnStep([this](int n) {
        // A negative number names no patch to bring. When the editor has no current patch the
        // comparison holds for any n, so the step's patch is shown then too.
        if (n >= 0 && n != Editor->CurrentPatch()) Editor->ShowPatch(n);
    });
    // Undo names an edit by the control's caption, as the user reads it.
    TheBank.History().NameSteps([this](const tw::BankChange& change) {
        // For an edit in the editor, what names a control and is looked up; for other sources it
        // is already the text to show.
        return change.source == tw::ChangeSource::Editor ? Editor->CaptionOf(change.what)
                                                         : QString::fromStdString(change.what);
    });
    // What the unit sends is stored unasked: the log says what it replaced.
    Bank.Listen([](const tw::BankChange& change) {
        if (change.source == tw::ChangeSource::Unit) tw::LogLine(change.what + " replaced " + tw::ReplacedSlots(change));
    });
    TheBank.Listen([this](BankSession::Event) { ShowCaption(); });
    // Comes before the librarian, the exploration and the differences, which are all handed
    // MenuEdit.
    CreateEditMenu();
    Librarian = std::make_unique<app::Librarian>(TheBank, *Editor, *this, *MenuEdit, *MenuView);
    ShowCaption();
    CreateCommandButtons();
    CreateFileDialogs();
    ConnectFileCommands();
    ConnectMidiCommands();
    Transfers = std::make_unique<DeviceTransfers>(TheDevice, Bank, *this, *Device);
    Play = std::make_unique<DevicePlay>(TheDevice, *Transfers, Bank, *Editor, *Device, *this);
    Explore = std::make_unique<Exploration>(TheBank, *Editor, *Play->Live, *this, *MenuEdit);
    // A patch chosen in the collection is heard, never stored, while Live Audition is on.
    const auto audition = [this](const tw::PatchRecord& record) {
        // False tells the collection that nothing was played, as Live Audition is off.
        if (!Play->Live->On()) return false;
        Play->Live->Play(record);
        return true;
    };
    // Nothing replaces the bank while a transfer keeps it.
    const auto mayReplace = [this] { return bankChanges_ && MayPutBankAside(); };
    // The hooks reach Play and Transfers through this window, so both are made before the
    // collection can call them.
    Collection = std::make_unique<CollectionWindow>(
        TheBank, *this, *MenuFile, FileOpenRecent->menuAction(), *MenuView,
        CollectionWindow::Hooks{mayReplace, audition, [this] { Play->Live->EndPlay(); },
                                [this](const tw::collection::Slots& snapshot) { Transfers->Restore(snapshot); }});
    // The editor's patch is heard again once the user turns to it.
    Editor->ListenShown([this](int) { Collection->EndAudition(); });
    // A change to the patch on show ends the audition as well; changes to other slots leave it
    // alone. The return stops at the first match, so one change ends it once.
    Bank.Listen([this](const tw::BankChange& change) {
        for (const tw::SlotChange& slot : change.changed)
            if (slot.slot == Editor->CurrentPatch()) return Collection->EndAudition();
    });
    // Set afterwards, because the transfers are made before the collection they back up into. The
    // exploration gets its access to the collection in the same way.
    Transfers->OnBackup = [this](const tw::collection::Slots& unit) { return Collection->Backup(unit); };
    Explore->OfferCollection([this] { return Collection->ChosenPatch(); });
    Differences = std::make_unique<app::Differences>(Bank, *Editor, *PanelQuad, *Collection, *MenuEdit, *Device);
    TheDevice.Listen([this](DeviceEvent) { EnableDeviceCommands(); });
    // A transfer affects two things: whether another device command may start, and whether the
    // bank may be changed. The second depends on the kind of transfer, so it is asked for
    // separately.
    Transfers->Listen([this] {
        EnableDeviceCommands();
        EnableBankChanges(!Transfers->Running().LocksBank());
    });
    TimerProcess = new Timer(this, "TimerProcess", 100);
    TimerProcess->OnTimer = [this](QObject* sender) { TimerProcessTimer(sender); };
    TimerMidiCounts = new Timer(this, "TimerMidiCounts", 500);
    TimerMidiCounts->OnTimer = [this](QObject* sender) { TimerMidiCountsTimer(sender); };
    OnCloseQuery = [this](QObject*) { return MayPutBankAside(); };
    OnClose = [this](QObject* sender) { FormClose(sender); };

    // Centred on the screen's available area, whatever the design position,
    // with its frame and menu on the screen.
    SetBounds(0, 0, 1004, 661);
    Zoom = std::make_unique<PanelZoom>(*this, *MenuView);
    // The place is the one EndProgram stored. Centring is the fallback when it cannot be restored.
    if (!RestorePlace(settings::MainWindowPlace.Get())) CentreOnScreen();
    Editor->QuadPatchNum->setFocus();  // where the user starts
}

// The editor's controls go while the editor whose handlers they call is still
// there; the editor goes after them.
TMainForm::~TMainForm() { delete PanelQuad; }

// Entries appear in the order they are added. The Device menu must be made here, as CreateEditMenu
// later uses it to find its own position.
void TMainForm::CreateMenus() {
    MainMenu1 = new MainMenu(this, "MainMenu1");
    MenuFile = MainMenu1->AddMenu("MenuFile", "&File");
    FileNew = MenuFile->AddItem("FileNew", "&New");
    FileNew->setShortcut(QKeySequence::New);
    FileOpen = MenuFile->AddItem("FileOpen", "&Open...");
    FileOpen->setShortcut(QKeySequence::Open);
    FileImport = MenuFile->AddMenu("FileImport", "&Import");
    FileImportSysEx = FileImport->AddItem("FileImportSysEx", "&Sysex Bank Load...");
    FileImportQuadGt = FileImport->AddItem("FileImportQuadGt", "&QuadGT Bank Load...");
    FileOpenRecent = MenuFile->AddMenu("FileOpenRecent", "Open &Recent");
    MenuFile->addSeparator();
    FileSave = MenuFile->AddItem("FileSave", "&Save");
    FileSave->setShortcut(QKeySequence::Save);
    FileSaveAs = MenuFile->AddItem("FileSaveAs", "Save &As...");
    MenuFile->addSeparator();
    FilePatchLoad = MenuFile->AddItem("FilePatchLoad", "&Patch Load...");
    FilePatchSave = MenuFile->AddItem("FilePatchSave", "Patch Sa&ve...");
    MenuFile->addSeparator();
    FileExportSysEx = MenuFile->AddItem("FileExportSysEx", "Export SysEx &Bank...");
    FileExportQuadGt = MenuFile->AddItem("FileExportQuadGt", "Export &QuadGT Bank...");
    MenuFile->addSeparator();
    MenuFileExit = MenuFile->AddItem("MenuFileExit", "E&xit");
    MenuFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    MenuFileExit->OnClick = [this](QObject* sender) { MenuFileExitClick(sender); };
    Device = MainMenu1->AddMenu("Device", "&Device");
    Open = Device->AddItem("Open", "&Open");
    Close = Device->AddItem("Close", "&Close");
    CreateUnitMenu();
    MenuView = MainMenu1->AddMenu("MenuView", "&View");
    ViewLog = MenuView->AddItem("ViewLog", "&Log");
    ViewLog->OnClick = [this](QObject* sender) { ViewLogClick(sender); };
    MenuHelp = MainMenu1->AddMenu("MenuHelp", "&Help");
    MenuHelpAbout = MenuHelp->AddItem("MenuHelpAbout", "&About");
    MenuHelpAbout->OnClick = [this](QObject* sender) { MenuHelpAboutClick(sender); };
}

// Placed between File and Device.
void TMainForm::CreateEditMenu() {
    MenuEdit = new Menu(MainMenu1, "MenuEdit", "&Edit");
    MainMenu1->insertMenu(Device->menuAction(), MenuEdit);
    QUndoStack& stack = TheBank.History().Stack();
    EditUndo = MenuEdit->AddItem("EditUndo", "&Undo");
    EditUndo->setShortcut(QKeySequence::Undo);
    // The handlers refer to the session's own stack, not to a copy, so the session has to outlive
    // this menu.
    EditUndo->OnClick = [&stack](QObject*) { stack.undo(); };
    EditRedo = MenuEdit->AddItem("EditRedo", "&Redo");
    EditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    EditRedo->OnClick = [&stack](QObject*) { stack.redo(); };
    // Two loops, because a list of signals needs one type: the first pair carries a bool, the
    // second a QString.
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(&stack, signal, this, [this] { ShowUndoState(); });
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(&stack, signal, this, [this] { ShowUndoState(); });
    // The signals tell only of changes, so the state at the start is shown by hand.
    ShowUndoState();
}

// The history tells each of its changes on its own, four of them for one
// step: an item's text is made again only when its step is another.
void TMainForm::ShowUndoState() {
    const QUndoStack& stack = TheBank.History().Stack();
    const auto show = [](QAction* item, const char* prefix, const QString& step, std::optional<QString>& shown) {
        // An optional without a value differs even from an empty step, so the first call always
        // sets the text.
        if (shown == step) return;
        // A step named "Revert Patch" gives "&Undo Revert Patch"; with no step the bare command
        // remains.
        item->setText(step.isEmpty() ? QString::fromLatin1(prefix) : QString::fromLatin1(prefix) + ' ' + step);
        shown = step;
    };
    show(EditUndo, "&Undo", stack.undoText(), undoNamed_);
    // Both conditions count: during a transfer that locks the bank, undo stays off however many
    // steps there are, since undoing would change the bank.
    EditUndo->setEnabled(bankChanges_ && stack.canUndo());
    show(EditRedo, "&Redo", stack.redoText(), redoNamed_);
    EditRedo->setEnabled(bankChanges_ && stack.canRedo());
}

// Switches everything listed here that could change the bank, together with undo and redo. It
// needs the librarian, the exploration and the buttons to exist, which holds by the time transfers
// are listened to.
void TMainForm::EnableBankChanges(bool enabled) {
    // Called at each transfer event, most of which need not alter the lock; those end here.
    if (enabled == bankChanges_) return;
    bankChanges_ = enabled;
    Editor->SetReadOnly(!enabled);
    Librarian->SetReadOnly(!enabled);
    for (Button* button : {QuadBankLoad, SysexBankLoad, RawQuadGtBankLoad, QuadPatchLoad}) button->setEnabled(enabled);
    // Disabling a submenu's own action closes off all its entries at once. The casts give the list
    // a single type.
    for (QAction* item : {static_cast<QAction*>(FileNew), static_cast<QAction*>(FileOpen), FileImport->menuAction(),
                          FileOpenRecent->menuAction(), static_cast<QAction*>(FilePatchLoad), Explore->EditRandomise,
                          Explore->EditRandomiseAgain, Explore->EditNudge, Explore->EditMorph, Explore->EditClimb})
        item->setEnabled(enabled);
    // Undo and redo also depend on the stack, so they are worked out again rather than simply set
    // to enabled.
    ShowUndoState();
}

void TMainForm::ShowCaption() {
    // An imported file is not the bank's own: its name waits for a save.
    const QString file =
        TheBank.Format() == BankFormat::Native ? QFile::decodeName(TheBank.File().c_str()) : QString();
    // Qt shows the "[*]" as a mark while the window counts as modified, and hides it otherwise. A
    // native bank in /banks/live.tnw gives "Tonewright - live.tnw"; an imported one gives
    // "Tonewright" alone. The caption is set first because setWindowModified expects the
    // placeholder in the title.
    SetCaption("Tonewright" + (file.isEmpty() ? QString() : " - " + QFileInfo(file).fileName()) + "[*]");
    setWindowModified(TheBank.Modified());
}

void TMainForm::CreateCommandButtons() {
    for (const CommandButton& b : kCommandButtons) {
        // The window's buttons lie within the area the panel covers. They show because they are
        // made after it, and Qt stacks later children of the same parent on top.
        QWidget* parent = b.parent == On::Panel ? static_cast<QWidget*>(PanelQuad) : Client();
        Button* button = new Button(parent, b.name, b.caption, b.hint);
        button->setGeometry(b.left, b.top, b.width, kButtonHeight);
        // Fills the form's button fields, which EnableDeviceCommands and EnableBankChanges use
        // without a test for null.
        this->*b.control = button;
    }
}

// The loads keep the dialogs they always had; saving asks in save dialogs,
// which confirm before they replace a file and add the format's extension to
// a name typed without one. The bank dialogs start in the open bank's
// folder, or where one of them chose a file last.
void TMainForm::CreateFileDialogs() {
    struct Dialog {
        OpenDialog* TMainForm::*control;
        const char* name;
        bool save;
        bool bank;  // the bank dialogs share one last folder
        const char* title;
        const char* ext;
        const char* filter;
    };
    static const Dialog kDialogs[] = {
        {&TMainForm::InternalOpenDialog, "InternalOpenDialog", false, true, "Open Bank", "tnw",
         "Quadraverb GT files|*.tnw|All files|*.*"},
        {&TMainForm::SysexOpenDialog, "SysexOpenDialog", false, true, "Import SysEx Bank", "ssx",
         "Raw SysEx files|*.ssx|All files|*.*"},
        {&TMainForm::QuadGtOpenDialog, "QuadGtOpenDialog", false, true, "Import QuadGT Bank", "bnk",
         "Raw Quadraverb GT files|*.bnk|All files|*.*"},
        {&TMainForm::PatchOpenDialog, "PatchOpenDialog", false, false, "Load Patch", "syx",
         "SysEx patch files|*.syx|All files|*.*"},
        {&TMainForm::BankSaveDialog, "BankSaveDialog", true, true, "Save Bank", "tnw",
         "Quadraverb GT files|*.tnw|All files|*.*"},
        {&TMainForm::PatchSaveDialog, "PatchSaveDialog", true, false, "Save Patch", "syx",
         "SysEx patch files|*.syx|All files|*.*"},
        {&TMainForm::ExportSysExDialog, "ExportSysExDialog", true, true, "Export SysEx Bank", "syx",
         "SysEx files|*.syx;*.ssx|All files|*.*"},
        {&TMainForm::ExportQuadGtDialog, "ExportQuadGtDialog", true, true, "Export QuadGT Bank", "bnk",
         "Raw Quadraverb GT files|*.bnk|All files|*.*"},
    };
    for (const Dialog& d : kDialogs) {
        // A save dialog is kept as an OpenDialog too, so one table and one kind of field serve
        // both.
        OpenDialog* dialog = d.save ? new SaveDialog(this, d.name) : new OpenDialog(this, d.name);
        // An open dialog starts with a pattern such as "*.tnw" in place of a name; a save dialog
        // starts blank.
        dialog->SetFileName(d.save ? QString() : QStringLiteral("*.") + d.ext);
        dialog->SetFilter(d.filter);
        dialog->SetTitle(d.title);
        if (d.save) dialog->SetDefaultExt(d.ext);
        // The folder is passed as a function, not as a value, so that it can follow the bank open
        // at the time it is asked for.
        if (d.bank)
            RememberFolder(dialog, settings::BankFolder, [this] { return BankFolder(); });
        else
            RememberFolder(dialog);
        this->*d.control = dialog;
    }
}

// The folder of the session's file, or empty when there is none: /banks/live.tnw gives /banks.
// Unlike the caption it does not ask for the format, so an imported file counts as well.
QString TMainForm::BankFolder() const {
    const QString file = QFile::decodeName(TheBank.File().c_str());
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

// Runs on a finished window. MIDI is set up before any device is opened, and the modulation
// targets are filled in before the first patch is shown.
void TMainForm::Startup() {
    tw::LogLine("Starting...");
    Editor->UpDownQuadPatch->SetRange(0, 99);
    Editor->ShowNoPatchName();
    // No device event has come yet, so the commands are set once from the present state.
    EnableDeviceCommands();
    tw::MidiInit();
    const std::filesystem::path state = tw::StateFolder();
    tw::SetHexDumpFolder(state);
    tw::LogLine("Hex dumps in " + state.string());
    Editor->FillModTargets();
    if (const std::optional<int> n = Editor->CurrentPatch()) Editor->ShowPatch(*n);
    // If no device could be opened by itself, this goes on as if the user had chosen to open one.
    if (!Play->OpenAtStart()) DeviceOpenClick(this);
}

// The user is told here when there is no valid number, so a caller that gets nothing can simply
// stop.
std::optional<int> TMainForm::ChosenPatch() {
    const std::optional<int> n = Editor->CurrentPatch();
    if (!n) Transfers->Say(QStringLiteral("Choose a patch number from 0 to 99"));
    return n;
}

void TMainForm::EnableDeviceCommands() {
    const DeviceState state = TheDevice.State();
    // A running transfer holds the device, so a second one cannot be started from these buttons.
    const bool free = state == DeviceState::Open && !Transfers->Running().Running();
    for (Button* TMainForm::*control : kDeviceButtons) (this->*control)->setEnabled(free);
    // Open and Close are tested each against its own state, not as opposites. Close does not look
    // at transfers and stays available while one runs.
    Open->SetEnabled(state == DeviceState::Closed);
    Close->SetEnabled(state == DeviceState::Open);
}

// EndProgram asks nothing, so the question about the bank is put here. Closing the window puts it
// through OnCloseQuery instead.
void TMainForm::MenuFileExitClick(QObject*) {
    if (MayPutBankAside()) EndProgram();
}

void TMainForm::FormClose(QObject*) { EndProgram(); }

// The devices are closed first, so that input stops before the windows go.
void TMainForm::EndProgram() {
    // Saved while the window still has its place; the constructor restores it at the next start.
    settings::MainWindowPlace.Set(saveGeometry());
    TheDevice.Close();
    Application::Terminate();
}

void TMainForm::MenuHelpAboutClick(QObject*) { AboutWindow().ShowModal(); }

void TMainForm::ViewLogClick(QObject*) { FormDebug->Show(); }

}  // namespace tw::app
