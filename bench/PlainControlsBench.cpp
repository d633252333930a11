// Qt's floor for showing a patch: a plain window of the panel's size holding
// as many plain Qt controls of each kind as the panel shows for
// configuration c (bars, text boxes, radio buttons, check boxes, in as many
// group boxes), every one of them set to another value and the window
// repainted, at Actual Size and at 200% (the window and its fonts twice the
// size, as the panel's zoom makes them). Measured in the same run as
// ShowPatch, which it is the floor of.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/main/Main.h"
#include "bench/Instructions.h"
#include "bench/ProgramWindows.h"
#include "forms/Zoom.h"

using namespace tw::app;

namespace {

template <typename T>
int CountShown(const QWidget* panel) {
    int count = 0;
    for (const T* w : panel->findChildren<T*>())
        if (w->isVisibleTo(panel)) ++count;
    return count;
}

struct PlainWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    std::vector<QSlider*> bars;
    std::vector<QLineEdit*> boxes;
    std::vector<QRadioButton*> radios;
    std::vector<QCheckBox*> checks;
};

// The controls go round the group boxes in turn, each box a grid.
PlainWindow MakePlainWindow(const QWidget* panel) {
    PlainWindow plain;
    const int groups = std::max(1, CountShown<QGroupBox>(panel));
    const int columns = static_cast<int>(std::ceil(std::sqrt(groups)));
    auto* grid = new QGridLayout(plain.window.get());
    std::vector<QGridLayout*> grids;
    for (int g = 0; g < groups; ++g) {
        auto* box = new QGroupBox(QStringLiteral("Group %1").arg(g));
        grids.push_back(new QGridLayout(box));
        grid->addWidget(box, g / columns, g % columns);
    }
    int placed = 0;
    const auto place = [&](QWidget* control) {
        QGridLayout* into = grids[placed % groups];
        const int at = placed++ / groups;
        into->addWidget(control, at / 8, at % 8);
    };
    for (int i = CountShown<QSlider>(panel); i > 0; --i) {
        plain.bars.push_back(new QSlider(Qt::Vertical));
        plain.bars.back()->setRange(0, 127);
        place(plain.bars.back());
    }
    for (int i = CountShown<QLineEdit>(panel); i > 0; --i) place(plain.boxes.emplace_back(new QLineEdit));
    for (int i = CountShown<QRadioButton>(panel); i > 0; --i)
        place(plain.radios.emplace_back(new QRadioButton(QStringLiteral("Item %1").arg(i))));
    for (int i = CountShown<QCheckBox>(panel); i > 0; --i)
        place(plain.checks.emplace_back(new QCheckBox(QStringLiteral("Check %1").arg(i))));
    plain.window->resize(panel->size());
    return plain;
}

// The timed part, a function of its own so that callgrind can count its
// instructions alone (--toggle-collect='*SetAndRepaint*').
[[gnu::noinline]] void SetAndRepaint(const PlainWindow& plain, bool odd) {
    for (QSlider* bar : plain.bars) bar->setValue(odd ? 40 : 90);
    for (QLineEdit* box : plain.boxes) box->setText(odd ? QStringLiteral("40") : QStringLiteral("90"));
    for (QRadioButton* radio : plain.radios) radio->setChecked(odd);
    for (QCheckBox* check : plain.checks) check->setChecked(odd);
    tw::bench::ProcessAllEvents();
}

void PlainControls(benchmark::State& state) {
    const int config = static_cast<int>(state.range(0));
    const int zoom = static_cast<int>(state.range(1));
    tw::bench::LoadBenchBank();
    tw::bench::ZoomMainWindow(zoom);
    MainForm->Editor->ShowPatch(config);  // patch n has configuration n % 8 (see BenchBank)
    tw::bench::ProcessAllEvents();
    PlainWindow plain = MakePlainWindow(MainForm->PanelQuad);
    tw::forms::SetZoom(plain.window.get(), zoom / 100.0);
    plain.window->show();
    tw::bench::ProcessAllEvents();
    int turn = 0;
    tw::bench::Instructions counted("PlainControls/config:" + std::to_string(config) + "/zoom:" + std::to_string(zoom));
    for (auto _ : state) {
        const bool odd = turn++ % 2 != 0;
        const auto start = std::chrono::steady_clock::now();
        counted.Begin();
        SetAndRepaint(plain, odd);
        counted.End();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    tw::bench::ZoomMainWindow(100);
    state.counters["bars"] = static_cast<double>(plain.bars.size());
    state.counters["boxes"] = static_cast<double>(plain.boxes.size());
    state.counters["radios"] = static_cast<double>(plain.radios.size());
    state.counters["checks"] = static_cast<double>(plain.checks.size());
}
BENCHMARK(PlainControls)
    ->ArgNames({"config", "zoom"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {100, 200}})
    ->Iterations(tw::bench::Turns(30, 5))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
