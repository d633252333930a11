// Sends over real MIDI while the window thread goes on: a private JACK
// server and the unit simulator, reading no faster than a MIDI cable, opened
// in the device dialog at start-up. A bar dragged with Live Audition on, and
// a Bank Write (no read-back, no backup first). A timer on the window thread
// ticks every millisecond meanwhile; the longest gap between two ticks is
// the longest the window was held (a Bank Write's also while its dumps go,
// apart from the editor's switch to read-only and back as the bank is locked
// and freed). The dumps' moments are those of their TX lines, which the send
// queue's thread logs as it sends each one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "app/device/DevicePlay.h"
#include "app/device/DeviceTransfers.h"
#include "app/main/Main.h"
#include "app/settings/SettingKeys.h"
#include "bench/ProgramWindows.h"
#include "bench/SimulatorMain.h"
#include "common/Log.h"
#include "editor/BarCatalogue.h"
#include "midi/SendSysEx.h"
#include "midi/SysExOut.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysEx.h"
#include "testing/ModalDriver.h"

using namespace tw::app;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

const std::string kDumpCaption = "TX " + std::to_string(tw::kProgramDumpSize) + ": ";

// Passes every line on to the log window and keeps the program dumps' TX
// lines with their moments, from whichever thread logs them.
class DumpLines : public tw::LogSink {
public:
    DumpLines() : next_(tw::CurrentLogSink()) { tw::SetLogSink(this); }
    ~DumpLines() override { tw::SetLogSink(next_); }

    struct Line {
        Clock::time_point at;
        std::string text;
    };
    void LogLine(std::string_view text) override {
        if (text.starts_with(kDumpCaption)) {
            const std::lock_guard lock(mutex_);
            lines_.push_back({Clock::now(), std::string(text)});
        }
        if (next_) next_->LogLine(text);
    }
    std::vector<Line> Take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    tw::LogSink* next_;
    std::mutex mutex_;
    std::vector<Line> lines_;
};

// The gaps between two ticks of a 1 ms timer on the window thread: the
// longest, and the longest begun within a stretch of time.
class StallMeter {
public:
    StallMeter() {
        tick_.setInterval(1);
        tick_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            const Clock::time_point now = Clock::now();
            if (now - last_ > 2ms) gaps_.push_back({last_, now - last_});
            last_ = now;
        });
        last_ = Clock::now();
        tick_.start();
    }
    double LongestMs(Clock::time_point from = {}, Clock::time_point to = Clock::time_point::max()) const {
        Clock::duration longest{};
        for (const Gap& gap : gaps_)
            if (gap.from >= from && gap.from <= to) longest = std::max(longest, gap.length);
        return Ms(longest);
    }

private:
    struct Gap {
        Clock::time_point from;
        Clock::duration length;
    };
    QTimer tick_;
    Clock::time_point last_;
    std::vector<Gap> gaps_;
};

// Runs the window thread's event loop until done() holds or the time is up.
bool RunUntil(const std::function<bool()>& done, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() >= deadline) return false;
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

DumpLines* g_dumps = nullptr;

// A bar of the editor with a wide range, dragged up and down one step every
// 5 ms for two seconds, as a mouse drags it; then the sends run out.
void LiveAuditionDrag(benchmark::State& state) {
    tw::forms::MenuItem* live = MainForm->Play->Live->DeviceLiveAudition;
    if (!live->isChecked()) live->Click();
    tw::editor::QuadEditor& editor = *MainForm->Editor;
    editor.ShowPatch(0);
    tw::bench::ProcessAllEvents();
    tw::forms::TrackBar* bar = nullptr;
    for (const tw::editor::BarDescriptor& row : tw::editor::BarCatalogue()) {
        if (row.event == tw::editor::BarEvent::None) continue;
        auto* candidate = editor.Control<tw::forms::TrackBar>(row.name);
        if (!bar || candidate->Max() - candidate->Min() > bar->Max() - bar->Min()) bar = candidate;
    }
    RunUntil([] { return !MainForm->TheDevice.Sending(); }, 5s);
    double stall = 0, dumps = 0, meanGap = 0, minGap = 0, exact = 1;
    for (auto _ : state) {
        g_dumps->Take();
        const Clock::time_point start = Clock::now();
        StallMeter meter;
        QTimer drag;
        int step = 1;
        QObject::connect(&drag, &QTimer::timeout, [bar, &step] {
            if (bar->Position() + step > bar->Max() || bar->Position() + step < bar->Min()) step = -step;
            bar->setValue(bar->Position() + step);  // a user's move raises the change event
        });
        drag.start(5);
        RunUntil([] { return false; }, 2s);
        drag.stop();
        RunUntil([] { return !MainForm->TheDevice.Sending(); }, 5s);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        stall = std::max(stall, meter.LongestMs());
        const std::vector<DumpLines::Line> lines = g_dumps->Take();
        dumps = static_cast<double>(lines.size());
        double sum = 0, least = 1e9;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const double gap = Ms(lines[i].at - lines[i - 1].at);
            sum += gap;
            least = std::min(least, gap);
        }
        meanGap = lines.size() > 1 ? sum / static_cast<double>(lines.size() - 1) : 0;
        minGap = lines.size() > 1 ? least : 0;
        // The last dump out holds the patch as the drag left it.
        const tw::OutMessage last = tw::PatchOut(MainForm->Bank[*editor.CurrentPatch()], tw::PROG_EDIT_BUFFER);
        const std::string expected =
            tw::FormatLogBytes(last.caption, static_cast<int>(last.bytes.size()), last.bytes.data());
        if (lines.empty() || lines.back().text != expected) exact = 0;
    }
    live->Click();
    state.counters["stall_ms"] = stall;
    state.counters["dumps"] = dumps;
    state.counters["gap_mean_ms"] = meanGap;
    state.counters["gap_min_ms"] = minGap;
    state.counters["wire_ms"] = Ms(tw::WireTime(tw::kProgramDumpSize));
    state.counters["last_exact"] = exact;
}

// Bank Write of the 100 programs, the question answered at once, from the
// click until it has ended.
void BankWrite(benchmark::State& state) {
    MainForm->Transfers->DeviceVerifyWrites->setChecked(false);
    MainForm->Transfers->DeviceBackupBeforeWrite->setChecked(false);
    const int gapMs = settings::WriteGapMs.Get();
    double stall = 0, stallSending = 0, wall = 0;
    bool sent = true;
    for (auto _ : state) {
        g_dumps->Take();
        tw::testing::ModalDriver user([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::Ok)->click();
        });
        StallMeter meter;
        const Clock::time_point start = Clock::now();
        MainForm->QuadBankWrite->click();
        RunUntil([] { return !MainForm->Transfers->Running().Running(); }, 60s);
        wall = Ms(Clock::now() - start);
        state.SetIterationTime(wall / 1000);
        stall = std::max(stall, meter.LongestMs());
        // While the dumps go: the editor's switch to read-only and back
        // (the bank locked) falls before the first and after the last.
        const std::vector<DumpLines::Line> lines = g_dumps->Take();
        if (!lines.empty()) stallSending = std::max(stallSending, meter.LongestMs(lines.front().at, lines.back().at));
        sent = sent && MainForm->Transfers->Running().Outcome() == "Bank Write: sent";
    }
    if (!sent) state.SkipWithError("the Bank Write did not end as sent");
    state.counters["stall_ms"] = stall;
    state.counters["stall_sending_ms"] = stallSending;
    state.counters["wall_ms"] = wall;
    state.counters["goal_ms"] = 1.1 * tw::kBankSize * (Ms(tw::WireTime(tw::kProgramDumpSize)) + gapMs);
}

BENCHMARK(LiveAuditionDrag)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BankWrite)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tw::bench::RunOverSimulator(argc, argv, [&](tw::bench::Simulated&) {
        DumpLines dumps;
        g_dumps = &dumps;
        tw::bench::RunBenchmarks(argc, argv);
        g_dumps = nullptr;
    });
}
