// The collection's list (ListCollection) in its dock on the main window,
// scrolled through a collection of 100,000 patches from the first row to
// the last a page at a time, as the user pages down its scroll bar: the
// longest frame, each the scroll (with the rows it fetches) and the repaint.
#include <benchmark/benchmark.h>

#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/collection/CollectionWindow.h"
#include "app/main/Main.h"
#include "bench/CollectionBanks.h"
#include "bench/ProgramWindows.h"
#include "collection/Collection.h"
#include "collection/Import.h"

using namespace tw::app;

namespace {

// The collection the dock opens, in the benchmark's own data folder.
bool MakeCollection() {
    std::unique_ptr<tw::collection::Collection> db;
    std::string notice;
    tw::collection::Collection::Open(tw::collection::DefaultCollectionPath(), db, notice);
    return db && tw::collection::Import(*db, {tw::bench::ThousandBankFiles()}).banksAdded == tw::bench::kCollectionFiles;
}

void CollectionScroll(benchmark::State& state) {
    if (!MakeCollection()) return state.SkipWithError("the collection could not be made");
    // The main window as large as the screen, as a user makes it to see a
    // long list, the dock three quarters of the right side's height (the
    // bank list has the rest).
    QWidget* window = MainForm->Collection->Dock->window();
    const QSize size = window->size();
    window->resize(window->screen()->availableSize());
    MainForm->Collection->ViewCollection->trigger();
    MainForm->resizeDocks({&*MainForm->Collection->Dock}, {window->height() * 3 / 4}, Qt::Vertical);
    tw::bench::ProcessAllEvents();
    tw::bench::ProcessAllEvents();
    QTableView* list = MainForm->Collection->Dock->ListCollection;
    QAbstractItemModel* model = list->model();
    QScrollBar* bar = list->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(0);
        tw::bench::ProcessAllEvents();
        double longest = 0, all = 0;
        int frames = 0;
        while (bar->value() < bar->maximum() || model->canFetchMore({})) {
            const auto start = std::chrono::steady_clock::now();
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            tw::bench::ProcessAllEvents();
            const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            longest = std::max(longest, frame);
            all += frame;
            ++frames;
        }
        state.SetIterationTime(longest);
        state.counters["frames"] = frames;
        state.counters["mean_ms"] = all / std::max(frames, 1) * 1000;
        state.counters["rows"] = model->rowCount();
        state.counters["rows_per_page"] = bar->pageStep();
    }
    MainForm->Collection->ViewCollection->trigger();
    window->resize(size);
    tw::bench::ProcessAllEvents();
}
BENCHMARK(CollectionScroll)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
