#pragma once
// The entry of the benchmarks that talk to the unit: a private JACK server,
// the simulator keeping the wire's rate, the program's windows started on
// its device, then the benchmarks run.
#include <functional>

namespace tw::bench {

// Starts all that, then calls run (which prepares what the benchmarks share
// and calls RunBenchmarks), then ends the windows: 0, or 2 when the server,
// the simulator or its device is missing.
int RunOverSimulator(int argc, char** argv, const std::function<void()>& run);
// The benchmarks given on the command line.
void RunBenchmarks(int& argc, char** argv);

}  // namespace tw::bench
