#pragma once
// The entry of the benchmarks that talk to the unit: a private JACK server,
// the simulator keeping the wire's rate, the program's windows started on
// its device, then the benchmarks run.
#include <functional>
#include <memory>
#include <optional>

#include "testing/JackServer.h"
#include "testing/SimProcess.h"

namespace tw::bench {

// What the benchmarks run over; one may stop either and start it again.
struct Simulated {
    std::optional<testing::JackServer> server;
    std::unique_ptr<testing::SimProcess> sim;
};

// Starts all that (the server in the mode given), then calls run (which
// prepares what the benchmarks share and calls RunBenchmarks), then ends
// the windows: 0, or 2 when the server, the simulator or its device is
// missing.
int RunOverSimulator(int argc, char** argv, const std::function<void(Simulated&)>& run,
                     testing::JackServer::Mode mode = testing::JackServer::Mode::Synchronous);
// The benchmarks given on the command line.
void RunBenchmarks(int& argc, char** argv);

}  // namespace tw::bench
