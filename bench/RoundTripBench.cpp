// Round trips over real MIDI: a private JACK server and the unit simulator,
// sending no faster than a MIDI cable, opened in the device dialog at
// start-up. Patch Read until the patch is shown, Bank Read until patch 0 is
// shown: of the bank the editor holds, and into another bank, which changes
// every patch and every row of the bank list. The time measured (manual time) is the editor's own share: the
// work of the command's click handler (its processor time; the send itself
// goes on the send queue's thread), and
// the timer tick that takes the answer through ProcessSysEx onto the
// window, its repaint included. The counters give the rest: the whole trip,
// the wire time of what travels, how long the window thread waited in the
// click handler for the device, when the answer was in the receive queue
// and how long it waited there for the 100 ms tick.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QByteArray>
#include <chrono>
#include <memory>
#include <thread>

#include "app/main/Main.h"
#include "bench/ProgramWindows.h"
#include "bench/SimulatorMain.h"
#include "midi/Midi.h"
#include "sysex/ProcessSysEx.h"

using namespace tw::app;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The processor time the calling thread has used, in ms.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// What one trip saw; the times from the click.
struct Trip {
    Clock::time_point clicked;
    double sendMs = 0;          // the click handler
    double sendCpuMs = 0;       // its processor time
    double arrivedMs = -1;      // the answer in the receive queue (polled each millisecond)
    double tickStartMs = -1;    // the tick that showed the answer
    double tickMs = 0;          // that tick, the repaint included
    bool shown = false;
};

Trip* g_trip = nullptr;

// An answer from the unit stored during a trip ends it.
void EndTripOnAnswer(const tw::BankChange& change) {
    if (g_trip && change.source == tw::ChangeSource::Unit) g_trip->shown = true;
}

// The receive timer's tick, timed when it shows the answer.
void TimedTick(QObject* sender) {
    const Clock::time_point start = Clock::now();
    MainForm->TimerProcessTimer(sender);
    if (!g_trip || !g_trip->shown || g_trip->tickStartMs >= 0) return;
    tw::bench::ProcessAllEvents();
    g_trip->tickStartMs = Ms(start - g_trip->clicked);
    g_trip->tickMs = Ms(Clock::now() - start);
}

// Clicks the command button and runs the window thread until the answer is
// shown; false when nothing came within the time.
bool RoundTrip(tw::forms::Button* command, Trip& trip, std::chrono::seconds timeout) {
    const std::uint32_t before = tw::GetMidiCounts().sysex;
    g_trip = &trip;
    const double cpu = ThreadCpuMs();
    trip.clicked = Clock::now();
    command->click();
    trip.sendMs = Ms(Clock::now() - trip.clicked);
    trip.sendCpuMs = ThreadCpuMs() - cpu;
    const Clock::time_point deadline = trip.clicked + timeout;
    while (trip.tickStartMs < 0 && Clock::now() < deadline) {
        if (trip.arrivedMs < 0 && tw::GetMidiCounts().sysex != before) trip.arrivedMs = Ms(Clock::now() - trip.clicked);
        QApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    g_trip = nullptr;
    return trip.tickStartMs >= 0;
}

// bytes on a 31,250 bit/s cable, 10 bits a byte
constexpr double WireMs(double bytes) { return bytes * 10 * 1000 / 31250; }

// Before each trip, outside the timing: the bank as the editor holds it,
// as after a save (a Bank Read over unsaved changes would ask first).
using Prepare = void (*)();
void Saved() { MainForm->TheBank.History().MarkSaved(); }
// Another bank loaded: the answer then changes every patch and every row of
// the bank list.
void AnotherBankSaved() {
    tw::bench::LoadBenchBank();
    tw::bench::ProcessAllEvents();
    Saved();
}

void Measure(benchmark::State& state, tw::forms::Button* command, double wireBytes, std::chrono::seconds timeout,
             Prepare prepare = Saved) {
    MainForm->Editor->ShowPatch(7);
    tw::bench::ProcessAllEvents();
    double total = 0, sending = 0, arrived = 0, waited = 0;
    for (auto _ : state) {
        prepare();
        Trip trip;
        if (!RoundTrip(command, trip, timeout)) {
            state.SkipWithError("no answer from the simulator");
            return;
        }
        state.SetIterationTime((trip.sendCpuMs + trip.tickMs) / 1000);
        total += trip.tickStartMs + trip.tickMs;
        sending += trip.sendMs;
        arrived += trip.arrivedMs;
        waited += trip.tickStartMs - trip.arrivedMs;
    }
    using benchmark::Counter;
    state.counters["total_ms"] = Counter(total, Counter::kAvgIterations);
    state.counters["send_wall_ms"] = Counter(sending, Counter::kAvgIterations);
    state.counters["arrived_ms"] = Counter(arrived, Counter::kAvgIterations);
    state.counters["tick_wait_ms"] = Counter(waited, Counter::kAvgIterations);
    state.counters["wire_ms"] = WireMs(wireBytes);
}

// The request (8 bytes) out, the program dump back.
void PatchRead(benchmark::State& state) {
    Measure(state, MainForm->QuadPatchRead, 8 + tw::kProgramDumpSize, std::chrono::seconds(5));
}
void BankRead(benchmark::State& state) {
    Measure(state, MainForm->QuadBankRead, 8 + tw::kBankDumpSize, std::chrono::seconds(20));
}
void BankReadIntoAnotherBank(benchmark::State& state) {
    Measure(state, MainForm->QuadBankRead, 8 + tw::kBankDumpSize, std::chrono::seconds(20), AnotherBankSaved);
}
BENCHMARK(PatchRead)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BankRead)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BankReadIntoAnotherBank)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tw::bench::RunOverSimulator(argc, argv, [&](tw::bench::Simulated&) {
        MainForm->Bank.Listen(EndTripOnAnswer);
        MainForm->TimerProcess->OnTimer = TimedTick;
        tw::bench::RunBenchmarks(argc, argv);
    });
}
