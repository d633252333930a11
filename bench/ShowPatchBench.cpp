// Showing a patch on the main window: ShowPatch of a patch of configuration
// c, either after another patch of the same configuration (the layout stays)
// or after a patch of each other configuration in turn (the layout
// changes). Without painting, the call alone is timed and the window's
// events are handled outside the timing; with painting, the timing runs on
// until the visible window has been repainted.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/main/Main.h"
#include "bench/BenchBank.h"
#include "bench/ProgramWindows.h"

using namespace tw::app;

namespace {

constexpr int kConfigs = 8;

void ShowPatch(benchmark::State& state) {
    const int config = static_cast<int>(state.range(0));
    const bool switching = state.range(1) != 0;
    const bool painting = state.range(2) != 0;
    tw::bench::LoadBenchBank();
    tw::editor::QuadEditor& editor = *MainForm->Editor;
    // Patch n has configuration n % 8 (see BenchBank).
    const int shown = config;
    int other = 0;
    for (auto _ : state) {
        const int before = switching ? (config + 1 + other++ % (kConfigs - 1)) % kConfigs : config + kConfigs;
        editor.ShowPatch(before);
        tw::bench::ProcessAllEvents();
        const auto start = std::chrono::steady_clock::now();
        editor.ShowPatch(shown);
        if (painting) tw::bench::ProcessAllEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!painting) tw::bench::ProcessAllEvents();
}
BENCHMARK(ShowPatch)
    ->ArgNames({"config", "switch", "paint"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}, {0, 1}})
    ->Iterations(30)  // each turn repaints outside the timing too
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
