/*
 * Brings up the program's own forms, works them through their buttons and menu items as a user
 * would, and frees them. Everything acts on the global forms, so StartProgramWindows comes first
 * and EndProgramWindows last.
 */
#include "bench/ProgramWindows.h"

#include <QApplication>

#include "app/windows/Debug.h"
#include "app/device/Device.h"
#include "app/main/Main.h"
#include "app/main/PanelZoom.h"
#include "app/main/Program.h"
#include "bench/BenchBank.h"

using namespace tw::app;

namespace tw::bench {

// The handler keeps the pointer, not the text, so device must stay valid whenever the dialog can
// show.
void AnswerDeviceDialogAtOnce(const char* device) {
    // The list is filled as the dialog opens; the answer comes after.
    FormDevice->OnShow = [device](QObject*) {
        QMetaObject::invokeMethod(
            FormDevice,
            [device] {
                // No name and an unlisted name both give -1, and so Cancel.
                const int index = device ? FormDevice->ComboBoxInDevs->findText(device) : -1;
                if (index < 0) return FormDevice->ButtonMidiDevCancel->click();
                FormDevice->ComboBoxInDevs->setCurrentIndex(index);
                FormDevice->ButtonMidiDevOpen->click();
            },
            Qt::QueuedConnection);
    };
}

void StartProgramWindows(const char* device) {
    SetupApplication();
    CreateForms();
    FormDebug->Show();
    // Needs FormDevice from CreateForms, and must precede Startup, which brings up the dialog.
    AnswerDeviceDialogAtOnce(device);
    MainForm->Startup();
    MainForm->Show();
    ProcessAllEvents();
}

void EndProgramWindows() {
    MainForm->TheBank.History().MarkSaved();  // the benchmarks' edits: nothing to ask about at exit
    MainForm->MenuFileExit->Click();
    FreeForms();
}

void LoadBenchBank() { MainForm->Bank.SetBank(BenchBank(), ChangeSource::File, "Bench"); }

void ProcessAllEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// A percent between two steps ends on the lower: the first loop passes it, the second steps back.
void ZoomMainWindow(int percent) {
    while (MainForm->Zoom->Percent() < percent) MainForm->Zoom->ViewZoomIn->Click();
    while (MainForm->Zoom->Percent() > percent) MainForm->Zoom->ViewZoomOut->Click();
    ProcessAllEvents();
}

}  // namespace tw::bench
