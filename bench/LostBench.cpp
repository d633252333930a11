// A device that goes away, over real MIDI: a private JACK server in JACK's
// usual asynchronous mode (a synchronous one holds a dead client's ports for
// some 5 s) and the unit simulator, opened in the device dialog at start-up.
// The time measured runs from the simulator killed, or the server stopped,
// to the session telling the device lost; then, outside the timing, the
// simulator (and the server) start again, and the counter gives how long
// after the simulator was ready the session had opened it again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <thread>

#include "app/device/DeviceSession.h"
#include "app/main/Main.h"
#include "bench/SimulatorMain.h"

using namespace tw::app;

namespace {

using Clock = std::chrono::steady_clock;
using Mode = tw::testing::JackServer::Mode;

tw::bench::Simulated* g_simulated = nullptr;
Clock::time_point g_lostAt{};
Clock::time_point g_reconnectedAt{};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Runs the window thread until done() holds; false after 20 s.
template <class Done>
bool RunUntil(Done done) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (Clock::now() >= deadline) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Kills what goes away and measures until the loss is told; starts it again
// and waits for the reconnection.
void Measure(benchmark::State& state, bool server) {
    tw::bench::Simulated& simulated = *g_simulated;
    double reconnect = 0;
    for (auto _ : state) {
        g_lostAt = g_reconnectedAt = {};
        const Clock::time_point gone = Clock::now();
        if (server)
            simulated.server->Kill();
        else
            simulated.sim->Kill();
        if (!RunUntil([] { return g_lostAt != Clock::time_point{}; })) {
            state.SkipWithError("the loss was not told");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(g_lostAt - gone).count());
        if (server) {
            simulated.server.reset();
            simulated.server.emplace("tw-test-", Mode::Asynchronous);
        }
        simulated.sim = std::make_unique<tw::testing::SimProcess>();
        if (!simulated.sim->Ready()) {
            state.SkipWithError("the simulator did not start again");
            return;
        }
        const Clock::time_point ready = Clock::now();
        if (!RunUntil([] { return g_reconnectedAt != Clock::time_point{}; })) {
            state.SkipWithError("not reconnected");
            return;
        }
        reconnect += Ms(g_reconnectedAt - ready);
    }
    state.counters["reconnect_ms"] = benchmark::Counter(reconnect, benchmark::Counter::kAvgIterations);
}

void SimulatorKilled(benchmark::State& state) { Measure(state, false); }
void ServerStopped(benchmark::State& state) { Measure(state, true); }
BENCHMARK(SimulatorKilled)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ServerStopped)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tw::bench::RunOverSimulator(
        argc, argv,
        [&](tw::bench::Simulated& simulated) {
            g_simulated = &simulated;
            MainForm->TheDevice.Listen([](DeviceEvent event) {
                if (event == DeviceEvent::Lost) g_lostAt = Clock::now();
                if (event == DeviceEvent::Reconnected) g_reconnectedAt = Clock::now();
            });
            tw::bench::RunBenchmarks(argc, argv);
        },
        Mode::Asynchronous);
}
