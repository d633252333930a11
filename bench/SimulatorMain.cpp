/*
 * Runs a set of benchmarks against a private JACK server, a simulator process and the program's
 * own windows, all brought up in that order. RunOverSimulator owns the whole set-up and hands
 * control to the caller's run function, which is expected to call RunBenchmarks. Each stage needs
 * the one before it, so the first that is missing ends the run with 2.
 */
#include "bench/SimulatorMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "app/main/Main.h"
#include "bench/ProgramWindows.h"
#include "bench/WorkDir.h"
#include "forms/Application.h"
#include "testing/TempDir.h"

// The JACK server writes its log into the work directory, the current one
// when the server starts (the test main's version is not linked).
const std::filesystem::path& tw::testing::TestWorkDir() {
    // Fixed at the first call, so a later change of the current directory does not move it.
    static const std::filesystem::path dir = std::filesystem::current_path();
    return dir;
}

namespace tw::bench {

void RunBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

int RunOverSimulator(int argc, char** argv, const std::function<void(Simulated&)>& run,
                     testing::JackServer::Mode mode) {
    // Qt reads this when the application object is made, so it has to be set before app below.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the server and the simulator, so it is destroyed after them: the directory
    // goes only once both have ended.
    const WorkDir dir;
    Simulated simulated;
    simulated.server.emplace("tw-test-", mode);
    if (!dir.Ready() || !simulated.server->Ready()) {
        std::fprintf(stderr, "no JACK server: %s\n", simulated.server->Error().c_str());
        return 2;
    }
    simulated.sim = std::make_unique<testing::SimProcess>(std::vector<std::string>{"--wire-rate"});
    if (!simulated.sim->Ready()) {
        std::fprintf(stderr, "no simulator: %s\n", simulated.sim->Error().c_str());
        return 2;
    }
    forms::Application app(argc, argv);
    StartProgramWindows("tonewright-sim");
    // An enabled Close button is the sign that the devices opened.
    if (!app::MainForm->Close->Enabled()) {
        std::fprintf(stderr, "the simulator's devices did not open\n");
        EndProgramWindows();
        return 2;
    }
    run(simulated);
    EndProgramWindows();
    return 0;
}

}  // namespace tw::bench
