#pragma once
// The main window frame: its panel (where the editor lies), menus, command
// buttons, file dialogs and timers, and the switching of the commands that
// need an open MIDI device.
#include <QString>
#include <optional>
#include <memory>

#include "app/bank/BankSession.h"
#include "app/device/DeviceSession.h"
#include "app/librarian/Librarian.h"
#include "app/bank/RecentBanks.h"

#include "editor/QuadEditor.h"
#include "forms/Buttons.h"
#include "forms/Containers.h"
#include "forms/Form.h"
#include "forms/Menu.h"
#include "forms/OpenDialog.h"
#include "forms/Timer.h"
#include "patch/BankDocument.h"
#include "sysex/ProcessSysEx.h"

namespace tw::app {

class DeviceTransfers;
class DevicePlay;
class PanelZoom;
class Exploration;
class CollectionWindow;
class Differences;

class TMainForm : public tw::forms::Form {
public:
    TMainForm(BankSession& bank, DeviceSession& device);
    ~TMainForm() override;

    tw::forms::MainMenu* MainMenu1;
    tw::forms::Menu* MenuFile;
    tw::forms::MenuItem* FileNew;
    tw::forms::MenuItem* FileOpen;
    tw::forms::Menu* FileImport;
    tw::forms::MenuItem* FileImportSysEx;
    tw::forms::MenuItem* FileImportQuadGt;
    tw::forms::MenuItem* FilePatchLoad;
    tw::forms::MenuItem* FilePatchSave;
    tw::forms::MenuItem* FileSave;
    tw::forms::MenuItem* FileSaveAs;
    tw::forms::Menu* FileOpenRecent;
    tw::forms::MenuItem* FileExportSysEx;
    tw::forms::MenuItem* FileExportQuadGt;
    tw::forms::MenuItem* MenuFileExit;
    tw::forms::Menu* MenuEdit;
    tw::forms::MenuItem* EditUndo;
    tw::forms::MenuItem* EditRedo;
    tw::forms::Menu* Device;
    tw::forms::MenuItem* Open;
    tw::forms::MenuItem* Close;
    // The commands that talk to the unit, as the buttons give them.
    tw::forms::Menu* MenuUnit;
    tw::forms::MenuItem* UnitPatchRead;
    tw::forms::MenuItem* UnitPatchWrite;
    tw::forms::MenuItem* UnitAudition;
    tw::forms::MenuItem* UnitBankRead;
    tw::forms::MenuItem* UnitBankWrite;
    tw::forms::MenuItem* UnitProgWrite;
    tw::forms::MenuItem* UnitMidiWrite;
    tw::forms::Menu* MenuView;
    tw::forms::MenuItem* ViewLog;
    tw::forms::Menu* MenuHelp;
    tw::forms::MenuItem* MenuHelpAbout;

    // The bank the program edits, its file and its undo history.
    BankSession& TheBank;
    // Its records: every change to them takes their one path.
    tw::BankDocument& Bank;
    // The device pair the program talks to.
    DeviceSession& TheDevice;

    tw::forms::Panel* PanelQuad;
    // The patch editor: every editor control, on PanelQuad.
    std::unique_ptr<tw::editor::QuadEditor> Editor;
    // Reads and writes that wait for the unit's answer, their progress window
    // and the status bar.
    std::unique_ptr<DeviceTransfers> Transfers;
    // The bank list docked beside the panel, and the commands on patches.
    std::unique_ptr<app::Librarian> Librarian;
    // Find Unit, Live Audition and Open at Start, on the Device menu.
    std::unique_ptr<DevicePlay> Play;
    // View > Zoom In, Zoom Out, Actual Size of the panel.
    std::unique_ptr<PanelZoom> Zoom;
    // Locks, Randomise, Nudge, Morph and Climb, on the Edit menu.
    std::unique_ptr<Exploration> Explore;
    // File > Import Folder..., View > Collection and the unit's snapshots.
    std::unique_ptr<CollectionWindow> Collection;
    // Edit > Compare With... and Device > Changes Since Backup.
    std::unique_ptr<app::Differences> Differences;

    tw::forms::Button* QuadPatchRead;
    tw::forms::Button* QuadPatchWrite;
    tw::forms::Button* QuadPatchLoad;
    tw::forms::Button* QuadPatchSave;
    tw::forms::Button* QuadPatchAudition;
    tw::forms::Button* QuadProgWrite;
    tw::forms::Button* QuadMidiWrite;
    tw::forms::Button* SysexBankLoad;
    tw::forms::Button* RawQuadGtBankLoad;
    tw::forms::Button* QuadBankRead;
    tw::forms::Button* QuadBankWrite;
    tw::forms::Button* QuadBankLoad;
    tw::forms::Button* QuadBankSave;

    tw::forms::OpenDialog* InternalOpenDialog;
    tw::forms::OpenDialog* SysexOpenDialog;
    tw::forms::OpenDialog* QuadGtOpenDialog;
    tw::forms::OpenDialog* PatchOpenDialog;
    // Save dialogs.
    tw::forms::OpenDialog* BankSaveDialog;
    tw::forms::OpenDialog* PatchSaveDialog;
    tw::forms::OpenDialog* ExportSysExDialog;
    tw::forms::OpenDialog* ExportQuadGtDialog;

    // The banks loaded or saved last, under File > Open Recent.
    std::unique_ptr<RecentBanks> Recent;

    tw::forms::Timer* TimerProcess;
    tw::forms::Timer* TimerMidiCounts;

    // Brings the bank, the devices and the window into their first state;
    // called once, after every window exists.
    void Startup();
    // The commands that need the device, enabled while it is open and no
    // transfer runs.
    void EnableDeviceCommands();
    // Off while a transfer keeps the bank to itself: the panel's editing,
    // the librarian's changes, the loads, New, the exploration, Undo and Redo.
    void EnableBankChanges(bool enabled);

    void MenuFileExitClick(QObject* sender);
    void FormClose(QObject* sender);
    void MenuHelpAboutClick(QObject* sender);
    void ViewLogClick(QObject* sender);
    void TimerProcessTimer(QObject* sender);
    void TimerMidiCountsTimer(QObject* sender);
    void QuadBankSaveClick(QObject* sender);
    void QuadBankLoadClick(QObject* sender);
    void SysexBankLoadClick(QObject* sender);
    void QuadGtBankLoadClick(QObject* sender);
    void QuadPatchLoadClick(QObject* sender);
    void QuadPatchSaveClick(QObject* sender);
    void FileNewClick(QObject* sender);
    void FileSaveClick(QObject* sender);
    void FileSaveAsClick(QObject* sender);
    void FileExportSysExClick(QObject* sender);
    void FileExportQuadGtClick(QObject* sender);

    // The patch in the patch number box, for a command on it; while the box
    // holds no patch number the status bar asks for one.
    std::optional<int> ChosenPatch();

    // Saves the bank to its file, or as Save As when it has none. False when
    // the bank was not saved (cancelled or failed).
    bool SaveBank();
    bool SaveBankAs();
    // Whether a command may put the bank's unsaved changes aside: asks Save,
    // Discard or Cancel while there are any.
    bool MayPutBankAside();
    void DeviceOpenClick(QObject* sender);
    void DeviceCloseClick(QObject* sender);
    void QuadPatchReadClick(QObject* sender);
    void QuadPatchWriteClick(QObject* sender);
    void QuadPatchAuditionClick(QObject* sender);
    void QuadBankReadClick(QObject* sender);
    void QuadBankWriteClick(QObject* sender);
    void QuadProgWriteClick(QObject* sender);
    void QuadMidiWriteClick(QObject* sender);

    // What the processing of a message put into bank, a copy of the bank,
    // stored as one change. Followed, the view shows it (the program it
    // carried, or patch 0 for a bank); otherwise the view stays where it is
    // and the status bar and the bank list tell of it.
    enum class View { Follow, Stay };
    void StoreDump(const tw::PatchBankData& bank, tw::StoredDump stored, tw::ChangeSource source,
                   const std::string& what, View view);

private:
    void CreateCommandButtons();
    void CreateMenus();
    // The Unit menu, after Device: an item for each button that talks to the
    // unit, enabled as its button is.
    void CreateUnitMenu();
    void CreateEditMenu();
    // Undo and Redo enabled as the history allows and the bank may change,
    // each naming its step.
    void ShowUndoState();
    // "Tonewright", " - " and the bank's file name once it has one, with the
    // modified mark while the bank holds changes not yet saved.
    void ShowCaption();
    void CreateFileDialogs();
    // The folder of the bank's file, or of the file it was imported from;
    // "" for a bank from neither.
    QString BankFolder() const;
    // The bank and patch file commands of the buttons and the File menu.
    void ConnectFileCommands();
    // Loads the program's own bank file at path (Bank Load, Open Recent).
    void LoadBank(const QString& path);
    // Writes the bank to path and makes it the bank's file.
    bool SaveBankTo(const QString& path);
    // Device > Open and Close, and the commands that send to the unit.
    void ConnectMidiCommands();
    // The end of the program, the same from File > Exit and the close button.
    void EndProgram();

    unsigned countsTick_ = 0;  // the counter line's first number
    bool bankChanges_ = true;  // as EnableBankChanges left it
    // The steps Undo and Redo name; nothing before they are first shown.
    std::optional<QString> undoNamed_;
    std::optional<QString> redoNamed_;
};

extern TMainForm* MainForm;

}  // namespace tw::app
