// A received bank as the window thread handles it: the receive timer's tick
// takes the 14,708-byte bank dump from the queue, processes it into a copy of
// the bank, stores that as one change, writes its log lines in the log window
// and shows patch 0 on the main window, with the dump files written (as the
// program runs) and without them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "app/main/Main.h"
#include "bench/BenchBank.h"
#include "bench/ProgramWindows.h"
#include "common/HexDump.h"
#include "midi/Midi.h"
#include "sysex/Messages.h"

using namespace tw::app;

namespace {

void ReceiveBankDump(benchmark::State& state) {
    tw::SetHexDumpFolder(state.range(0) != 0 ? std::filesystem::current_path() : std::filesystem::path{});
    const std::vector<std::uint8_t> message = tw::BankDumpMessage(tw::bench::BenchBank());
    const auto queue = [&] { tw::QueueData(message.data(), static_cast<std::uint32_t>(message.size())); };
    queue();
    for (auto _ : state) {
        MainForm->TimerProcessTimer(MainForm);  // the receive timer's tick: stored as one change, shown
        state.PauseTiming();
        queue();
        tw::bench::ProcessAllEvents();
        state.ResumeTiming();
    }
    while (tw::DequeueData().bytes) {
    }
    tw::SetHexDumpFolder({});
}
BENCHMARK(ReceiveBankDump)->ArgName("dumps")->Arg(1)->Arg(0)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
