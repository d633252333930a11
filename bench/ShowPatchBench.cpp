// Showing a patch on the main window: ShowPatch of a patch of configuration
// c, either after another patch of the same configuration (the layout stays)
// or after a patch of each other configuration in turn (the layout
// changes). Without painting, the call alone is timed and the window's
// events are handled outside the timing; with painting, the timing runs on
// until the visible window has been repainted, at Actual Size and at the
// largest zoom (200%).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>

#include "app/main/Main.h"
#include "bench/BenchBank.h"
#include "bench/Instructions.h"
#include "bench/ProgramWindows.h"

using namespace tw::app;

namespace {

constexpr int kConfigs = 8;

// The timed part, a function of its own so that callgrind can count its
// instructions alone (--toggle-collect='*ShowAndRepaint*').
[[gnu::noinline]] void ShowAndRepaint(tw::editor::QuadEditor& editor, int n, bool painting) {
    editor.ShowPatch(n);
    if (painting) tw::bench::ProcessAllEvents();
}

void ShowPatch(benchmark::State& state) {
    const int config = static_cast<int>(state.range(0));
    const bool switching = state.range(1) != 0;
    const bool painting = state.range(2) != 0;
    const int zoom = static_cast<int>(state.range(3));
    tw::bench::LoadBenchBank();
    tw::bench::ZoomMainWindow(zoom);
    tw::editor::QuadEditor& editor = *MainForm->Editor;
    // Patch n has configuration n % 8 (see BenchBank).
    const int shown = config;
    int other = 0;
    tw::bench::Instructions counted("ShowPatch/config:" + std::to_string(config) + "/switch:" +
                                    std::to_string(switching) + "/paint:" + std::to_string(painting) +
                                    "/zoom:" + std::to_string(zoom));
    for (auto _ : state) {
        const int before = switching ? (config + 1 + other++ % (kConfigs - 1)) % kConfigs : config + kConfigs;
        editor.ShowPatch(before);
        tw::bench::ProcessAllEvents();
        const auto start = std::chrono::steady_clock::now();
        counted.Begin();
        ShowAndRepaint(editor, shown, painting);
        counted.End();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!painting) tw::bench::ProcessAllEvents();
    tw::bench::ZoomMainWindow(100);
}

// Every configuration, same and switching; without painting at Actual Size,
// with painting at Actual Size and at 200%.
void ShowPatchArgs(benchmark::internal::Benchmark* b) {
    for (const auto& [paint, zoom] : {std::pair{0, 100}, std::pair{1, 100}, std::pair{1, 200}})
        for (int s = 0; s < 2; ++s)
            for (int c = 0; c < kConfigs; ++c) b->Args({c, s, paint, zoom});
}
BENCHMARK(ShowPatch)
    ->ArgNames({"config", "switch", "paint", "zoom"})
    ->Apply(ShowPatchArgs)
    ->Iterations(tw::bench::Turns(30, 5))  // each turn repaints outside the timing too
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
