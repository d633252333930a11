// The program entry: the application, its windows in their order, the log
// window beside the main window, the start-up sequence, the message loop.
#include <exception>

#include "app/windows/Debug.h"
#include "app/main/Main.h"
#include "app/main/Program.h"
#include "forms/Application.h"

using namespace tw::app;

using tw::forms::Application;

int main(int argc, char** argv) {
    Application app(argc, argv);
    try {
        SetupApplication();
        CreateForms();
        FormDebug->ShowAtStart();
        MainForm->Startup();
        Application::Run(*MainForm);
    } catch (const std::exception& e) {
        Application::ShowException(QString::fromLocal8Bit(e.what()));
    }
    FreeForms();
    return 0;
}
