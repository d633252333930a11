// A received bank as the window thread handles it: ProcessSysEx of the
// 14,708-byte bank dump into the bank, its log lines in the log window and
// patch 0 shown on the main window, with the 200 dump files written (as the
// program runs) and without them.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchBank.h"
#include "bench/ProgramWindows.h"
#include "common/HexDump.h"
#include "patch/PatchBank.h"
#include "sysex/Messages.h"
#include "sysex/ProcessSysEx.h"

namespace {

void ReceiveBankDump(benchmark::State& state) {
    tw::SetHexDumpsEnabled(state.range(0) != 0);
    tw::bench::FillBenchBank();
    const std::vector<std::uint8_t> message = tw::BankDumpMessage(tw::PatchBank);
    for (auto _ : state) {
        tw::ProcessSysEx(message.data(), message.size());
        benchmark::DoNotOptimize(&tw::PatchBank);
        state.PauseTiming();
        tw::bench::ProcessAllEvents();
        state.ResumeTiming();
    }
    tw::SetHexDumpsEnabled(true);
}
BENCHMARK(ReceiveBankDump)->ArgName("dumps")->Arg(1)->Arg(0)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
