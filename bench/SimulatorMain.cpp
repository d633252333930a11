#include "bench/SimulatorMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "app/main/Main.h"
#include "bench/ProgramWindows.h"
#include "bench/WorkDir.h"
#include "forms/Application.h"
#include "testing/JackServer.h"
#include "testing/SimProcess.h"
#include "testing/TempDir.h"

// The JACK server writes its log into the work directory, the current one
// when the server starts (the test main's version is not linked).
const std::filesystem::path& tw::testing::TestWorkDir() {
    static const std::filesystem::path dir = std::filesystem::current_path();
    return dir;
}

namespace tw::bench {

void RunBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

int RunOverSimulator(int argc, char** argv, const std::function<void()>& run) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const WorkDir dir;
    testing::JackServer server;
    if (!dir.Ready() || !server.Ready()) {
        std::fprintf(stderr, "no JACK server: %s\n", server.Error().c_str());
        return 2;
    }
    testing::SimProcess sim({"--wire-rate"});
    if (!sim.Ready()) {
        std::fprintf(stderr, "no simulator: %s\n", sim.Error().c_str());
        return 2;
    }
    forms::Application app(argc, argv);
    StartProgramWindows("tonewright-sim");
    if (!app::MainForm->Close->Enabled()) {
        std::fprintf(stderr, "the simulator's devices did not open\n");
        EndProgramWindows();
        return 2;
    }
    run();
    EndProgramWindows();
    return 0;
}

}  // namespace tw::bench
