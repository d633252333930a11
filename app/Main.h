#pragma once
// The main window frame: its panel (where the editor lies), menus, command
// buttons, file dialogs and timers, and the switching of the commands that
// need an open MIDI device.
#include <memory>

#include "editor/QuadEditor.h"
#include "forms/Buttons.h"
#include "forms/Containers.h"
#include "forms/Form.h"
#include "forms/Menu.h"
#include "forms/OpenDialog.h"
#include "forms/Timer.h"

class TMainForm : public tw::forms::Form {
public:
    TMainForm();
    ~TMainForm() override;

    tw::forms::MainMenu* MainMenu1;
    tw::forms::Menu* MenuFile;
    tw::forms::MenuItem* MenuFileExit;
    tw::forms::Menu* Device;
    tw::forms::MenuItem* Open;
    tw::forms::MenuItem* Close;
    tw::forms::Menu* MenuView;
    tw::forms::MenuItem* ViewLog;
    tw::forms::Menu* MenuHelp;
    tw::forms::MenuItem* MenuHelpAbout;

    tw::forms::Panel* PanelQuad;
    // The patch editor: every editor control, on PanelQuad.
    std::unique_ptr<tw::editor::QuadEditor> Editor;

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

    tw::forms::Timer* TimerProcess;
    tw::forms::Timer* TimerMidiCounts;

    // Brings the bank, the devices and the window into their first state;
    // called once, after every window exists.
    void Startup();
    void EnableDeviceCommands();
    void DisableDeviceCommands();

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
    void DeviceOpenClick(QObject* sender);
    void DeviceCloseClick(QObject* sender);
    void QuadPatchReadClick(QObject* sender);
    void QuadPatchWriteClick(QObject* sender);
    void QuadPatchAuditionClick(QObject* sender);
    void QuadBankReadClick(QObject* sender);
    void QuadProgWriteClick(QObject* sender);
    void QuadMidiWriteClick(QObject* sender);

private:
    void CreateCommandButtons();
    void CreateMenus();
    void CreateFileDialogs();
    // Bank Save, Bank Load, Sysex Bank Load and QuadGT Bank Load.
    void ConnectFileCommands();
    // Device > Open and Close, and the commands that send to the unit.
    void ConnectMidiCommands();
    // The end of the program, the same from File > Exit and the close button.
    void EndProgram();

    unsigned countsTick_ = 0;  // the counter line's first number
};

extern TMainForm* MainForm;
