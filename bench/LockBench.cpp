// The bank locked for a transfer and freed again, as a Bank Write does it
// before its first dump and after its last: the panel's editing, the
// librarian's changes, the loads and the other bank commands switched off
// (lock:1) or on (lock:0), with the repaint of the visible window. The
// window thread is held for the whole of it, which the Bank Write's longest
// stall shows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/main/Main.h"
#include "bench/BenchBank.h"
#include "bench/Instructions.h"
#include "bench/ProgramWindows.h"

using namespace tw::app;

namespace {

// The timed part, a function of its own so that callgrind can count its
// instructions alone (--toggle-collect='*SwitchBankChanges*').
[[gnu::noinline]] void SwitchBankChanges(bool enabled) {
    MainForm->EnableBankChanges(enabled);
    tw::bench::ProcessAllEvents();
}

void LockBank(benchmark::State& state) {
    const bool lock = state.range(0) != 0;
    tw::bench::LoadBenchBank();
    MainForm->Editor->ShowPatch(0);
    tw::bench::ProcessAllEvents();
    tw::bench::Instructions counted("LockBank/lock:" + std::to_string(lock));
    for (auto _ : state) {
        SwitchBankChanges(lock);  // the other way, outside the timing
        const auto start = std::chrono::steady_clock::now();
        counted.Begin();
        SwitchBankChanges(!lock);
        counted.End();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    SwitchBankChanges(true);
}
BENCHMARK(LockBank)
    ->ArgName("lock")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(tw::bench::Turns(30, 5))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
