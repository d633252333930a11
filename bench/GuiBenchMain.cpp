// The windows' benchmarks share one application and the program's windows,
// offscreen, made once; each benchmark works on the bench bank.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "bench/ProgramWindows.h"
#include "bench/WorkDir.h"
#include "forms/Application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const tw::bench::WorkDir dir;
    if (!dir.Ready()) return 2;
    tw::forms::Application app(argc, argv);
    tw::bench::StartProgramWindows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tw::bench::EndProgramWindows();
    return 0;
}
