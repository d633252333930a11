// The program's start-up, step by step as the program entry runs it, with
// the device dialog answered at once (Cancel): the process ends at the first
// turn of the message loop, once the main window is visible. With --phases
// it prints on standard error when each step ended, from main() on, and the
// resident memory then.
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/windows/Debug.h"
#include "app/main/Main.h"
#include "app/main/Program.h"
#include "bench/ProgramWindows.h"
#include "bench/Resident.h"
#include "forms/Application.h"

using namespace tw::app;

namespace {

const auto kMainEntered = std::chrono::steady_clock::now();
bool g_phases = false;

void Phase(const char* step) {
    if (!g_phases) return;
    const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - kMainEntered;
    std::fprintf(stderr, "%8.2f ms %8ld kB  %s\n", since.count(), tw::bench::ResidentKb(), step);
}

}  // namespace

int main(int argc, char** argv) {
    g_phases = argc > 1 && std::strcmp(argv[1], "--phases") == 0;
    Phase("main");
    tw::forms::Application app(argc, argv);
    Phase("application");
    SetupApplication();
    Phase("application settings and icon");
    CreateForms();
    Phase("windows created");
    FormDebug->Show();
    Phase("log window shown");
    tw::bench::AnswerDeviceDialogAtOnce();
    MainForm->Startup();
    Phase("start-up, device dialog answered");
    QTimer::singleShot(0, [] {
        Phase(MainForm->Visible() ? "first turn of the message loop, main window visible"
                                  : "first turn of the message loop, main window NOT visible");
        std::fflush(stderr);
        std::_Exit(MainForm->Visible() ? 0 : 1);  // the end is not measured
    });
    tw::forms::Application::Run(*MainForm);
    return 1;
}
