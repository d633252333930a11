// An edit: the user moves one bar, its change event runs through the
// editing handler into the current patch's record. Every bar with a change
// event takes its turn, on a patch of configuration 0; the mean is one move.
// The window's events (the value box's repaint) are handled outside the
// timing. With Device > Live Audition on, the move also marks the patch to
// be sent; the send itself comes later, from a timer, outside the timing
// (no device is open here: the timer finds nothing to send).
//
// The same edit from the keyboard: a key on a bar (Down, or Up at its end)
// into the record, against its floor, a key on a plain Qt slider whose
// change goes into an int and a plain text box.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>
#include <chrono>
#include <vector>

#include "app/device/DevicePlay.h"
#include "app/main/Main.h"
#include "bench/BenchBank.h"
#include "bench/Instructions.h"
#include "bench/ProgramWindows.h"
#include "editor/BarCatalogue.h"

using namespace tw::app;

namespace {

// The bars of configuration 0's patch with a change event.
std::vector<tw::forms::TrackBar*> EditedBars() {
    tw::bench::LoadBenchBank();
    tw::editor::QuadEditor& editor = *MainForm->Editor;
    editor.ShowPatch(0);
    tw::bench::ProcessAllEvents();
    std::vector<tw::forms::TrackBar*> bars;
    for (const tw::editor::BarDescriptor& row : tw::editor::BarCatalogue())
        if (row.event != tw::editor::BarEvent::None) bars.push_back(editor.Control<tw::forms::TrackBar>(row.name));
    return bars;
}

void MoveBars(benchmark::State& state, bool liveAudition) {
    tw::forms::MenuItem* live = MainForm->Play->Live->DeviceLiveAudition;
    if (live->isChecked() != liveAudition) live->Click();
    const std::vector<tw::forms::TrackBar*> bars = EditedBars();
    std::size_t turn = 0;
    for (auto _ : state) {
        tw::forms::TrackBar* bar = bars[turn % bars.size()];
        // Each bar goes to its middle and back on its next turn.
        const int target = (turn / bars.size()) % 2 == 0 ? (bar->Min() + bar->Max()) / 2 : bar->Min();
        ++turn;
        const int position = target == bar->Position() ? bar->Max() : target;
        const auto start = std::chrono::steady_clock::now();
        bar->setValue(position);  // a user's move raises the change event
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        tw::bench::ProcessAllEvents();
    }
    state.counters["bars"] = static_cast<double>(bars.size());
    if (liveAudition) live->Click();
}

void MoveOneBar(benchmark::State& state) { MoveBars(state, false); }
void MoveOneBarLiveAudition(benchmark::State& state) { MoveBars(state, true); }
BENCHMARK(MoveOneBar)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveOneBarLiveAudition)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One step from the keyboard: Down, or Up from the end Down moves to (Down
// takes a slider towards its minimum, a bar with inverted controls towards
// its maximum).
QKeyEvent StepKey(const QSlider& slider) {
    const bool atEnd = slider.value() == (slider.invertedControls() ? slider.maximum() : slider.minimum());
    return QKeyEvent(QEvent::KeyPress, atEnd ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
}

// The timed part, a function of its own so that callgrind can count its
// instructions alone (--toggle-collect='*PressKey*').
[[gnu::noinline]] void PressKey(QSlider* slider) {
    QKeyEvent key = StepKey(*slider);
    QApplication::sendEvent(slider, &key);
}

template <typename Slider>
void PressKeys(benchmark::State& state, const char* name, const std::vector<Slider*>& sliders) {
    std::size_t turn = 0;
    tw::bench::Instructions counted(name);
    for (auto _ : state) {
        Slider* slider = sliders[turn++ % sliders.size()];
        const auto start = std::chrono::steady_clock::now();
        counted.Begin();
        PressKey(slider);
        counted.End();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        tw::bench::ProcessAllEvents();
    }
    state.counters["bars"] = static_cast<double>(sliders.size());
}

// The bars a key reaches: a disabled one passes it on to the panel, which
// scrolls.
std::vector<tw::forms::TrackBar*> EnabledBars() {
    std::vector<tw::forms::TrackBar*> bars = EditedBars();
    std::erase_if(bars, [](const tw::forms::TrackBar* bar) { return !bar->isEnabled(); });
    return bars;
}

// Counted: 200 keys, on every bar at least twice.
void EditOneBarByKey(benchmark::State& state) { PressKeys(state, "EditOneBarByKey", EnabledBars()); }
BENCHMARK(EditOneBarByKey)->Iterations(tw::bench::Turns(2000, 201))->UseManualTime()->Unit(benchmark::kMicrosecond);

// The floor: as many plain sliders on a plain window, each change stored
// into an int and shown in a plain text box.
void PlainEdit(benchmark::State& state) {
    const std::size_t count = EnabledBars().size();
    QWidget window;
    std::vector<QSlider*> sliders;
    std::vector<int> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto* slider = new QSlider(Qt::Vertical, &window);
        slider->setRange(0, 127);
        slider->setGeometry(static_cast<int>(i % 40) * 24, static_cast<int>(i / 40) * 140, 14, 110);
        auto* box = new QLineEdit(&window);
        box->setGeometry(slider->x(), slider->y() + 112, 24, 16);
        QObject::connect(slider, &QSlider::valueChanged, box, [box, &value = values[i]](int v) {
            value = v;
            box->setText(QString::number(v));
        });
        sliders.push_back(slider);
    }
    window.resize(40 * 24, 2 * 140);
    window.show();
    tw::bench::ProcessAllEvents();
    PressKeys(state, "PlainEdit", sliders);
}
BENCHMARK(PlainEdit)->Iterations(tw::bench::Turns(2000, 201))->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
