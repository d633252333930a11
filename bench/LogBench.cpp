// The log after a long day of editing: the cost of one more line when the
// log window already holds 1,000 or 100,000 lines, shown as the program shows
// it (offscreen). Memory per line is reported as a counter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <fstream>
#include <string>

#include "app/Debug.h"
#include "common/Log.h"

namespace {

// Resident memory in kB, from the kernel's account of this process.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmRSS:" && status >> value) return value;
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// A typical line: a sent program dump's caption and first bytes.
const std::string kLine =
    "TX 155:  : [0xF0] [0x00] [0x00] [0x0E] [0x07] [0x02] [0x0C] [0x3F] [0x12] [0x55] ";

void LogOneMoreLine(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    TFormDebug log;
    log.Show();
    QApplication::processEvents();
    const long before = ResidentKb();
    for (int i = 0; i < lines; ++i) log.LogLine(kLine);
    QApplication::processEvents();
    state.counters["kB_per_line"] = double(ResidentKb() - before) / lines;
    for (auto _ : state) {
        log.LogLine(kLine);
        QApplication::processEvents();
    }
}
BENCHMARK(LogOneMoreLine)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
