// The log after a long day of editing: the cost of one more line when the
// log window already holds 1,000 lines, or as many as it keeps (100,000),
// where each more line drops the oldest, shown as the program shows it
// (offscreen), in a log window of its own beside the program's. Memory per
// line, kept and shown, is reported as a counter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <map>
#include <string>

#include "app/windows/Debug.h"
#include "app/windows/LogLines.h"
#include "bench/Resident.h"
#include "common/Log.h"

using namespace tw::app;

namespace {

// A typical line: a sent program dump's caption and first bytes.
const std::string kLine =
    "TX 155:  : [0xF0] [0x00] [0x00] [0x0E] [0x07] [0x02] [0x0C] [0x3F] [0x12] [0x55] ";

// Fills the log with that many lines, then times one more line each turn.
// The memory is the first fill's: later runs reuse what the earlier ones
// freed, and would show next to nothing.
void FillThenTimeOneMore(benchmark::State& state, TFormDebug& log, int lines) {
    static std::map<int, double> kBPerLine;
    QApplication::processEvents();
    const long before = tw::bench::ResidentKb();
    for (int i = 0; i < lines; ++i) log.LogLine(kLine);
    QApplication::processEvents();
    const auto [first, isFirst] = kBPerLine.try_emplace(lines, double(tw::bench::ResidentKb() - before) / lines);
    state.counters["kB_per_line"] = first->second;
    for (auto _ : state) {
        log.LogLine(kLine);
        QApplication::processEvents();
    }
}

void LogOneMoreLine(benchmark::State& state) {
    {
        TFormDebug log;  // the log sink while it lives
        log.Show();
        FillThenTimeOneMore(state, log, static_cast<int>(state.range(0)));
    }
    tw::SetLogSink(FormDebug);
}
BENCHMARK(LogOneMoreLine)->Arg(1000)->Arg(static_cast<std::int64_t>(kLogLineBound))->Unit(benchmark::kMicrosecond);

}  // namespace
