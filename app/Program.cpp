/*
 * Gives the application its name, version, icon and title, and creates and deletes the forms held
 * in global pointers.
 */
#include "app/Program.h"

#include <QPixmap>

#include "app/About.h"
#include "app/Debug.h"
#include "app/Error.h"
#include "app/Icon.h"
#include "app/Main.h"
#include "app/Version.h"
#include "forms/Application.h"

void SetupApplication() {
    QCoreApplication::setApplicationName(kProductName);
    QCoreApplication::setApplicationVersion(kProductVersion);
    QApplication::setWindowIcon(QPixmap::fromImage(ProgramIcon()));
    tw::forms::Application::SetTitle("Tonewrighter");
}

void CreateForms() {
    MainForm = new TMainForm;
    FormDebug = new TFormDebug;
    FormAbout = new TFormAbout;
    // Needs FormDebug first: this constructor logs a line, and FormDebug installs the log sink.
    FormError = new TFormError;
}

// Deletes in reverse order of creation, clearing each pointer because the main window's timers
// test FormError and FormDebug for null.
void FreeForms() {
    delete FormError;
    FormError = nullptr;
    delete FormAbout;
    FormAbout = nullptr;
    delete FormDebug;
    FormDebug = nullptr;
    delete MainForm;
    MainForm = nullptr;
}
