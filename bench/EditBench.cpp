// An edit: the user moves one bar, its change event runs through the
// editing handler into the current patch's record. Every bar with a change
// event takes its turn, on a patch of configuration 0; the mean is one move.
// The window's events (the value box's repaint) are handled outside the
// timing. With Device > Live Audition on, the move also marks the patch to
// be sent; the send itself comes later, from a timer, outside the timing
// (no device is open here: the timer finds nothing to send).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/device/DevicePlay.h"
#include "app/main/Main.h"
#include "bench/BenchBank.h"
#include "bench/ProgramWindows.h"
#include "editor/BarCatalogue.h"

using namespace tw::app;

namespace {

void MoveBars(benchmark::State& state, bool liveAudition) {
    tw::forms::MenuItem* live = MainForm->Play->Live->DeviceLiveAudition;
    if (live->isChecked() != liveAudition) live->Click();
    tw::bench::LoadBenchBank();
    tw::editor::QuadEditor& editor = *MainForm->Editor;
    editor.ShowPatch(0);
    tw::bench::ProcessAllEvents();
    std::vector<tw::forms::TrackBar*> bars;
    for (const tw::editor::BarDescriptor& row : tw::editor::BarCatalogue())
        if (row.event != tw::editor::BarEvent::None) bars.push_back(editor.Control<tw::forms::TrackBar>(row.name));
    std::size_t turn = 0;
    for (auto _ : state) {
        tw::forms::TrackBar* bar = bars[turn % bars.size()];
        // Each bar goes to its middle and back on its next turn.
        const int target = (turn / bars.size()) % 2 == 0 ? (bar->Min() + bar->Max()) / 2 : bar->Min();
        ++turn;
        const int position = target == bar->Position() ? bar->Max() : target;
        const auto start = std::chrono::steady_clock::now();
        bar->setValue(position);  // a user's move raises the change event
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        tw::bench::ProcessAllEvents();
    }
    state.counters["bars"] = static_cast<double>(bars.size());
    if (liveAudition) live->Click();
}

void MoveOneBar(benchmark::State& state) { MoveBars(state, false); }
void MoveOneBarLiveAudition(benchmark::State& state) { MoveBars(state, true); }
BENCHMARK(MoveOneBar)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveOneBarLiveAudition)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
