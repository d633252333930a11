// The collection: the import of 1,000 bank files (100,000 patches) against
// reading and hashing the same files with no database, and a name search
// over those 100,000 patches, the count and first page the list shows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/CollectionBanks.h"
#include "bench/WorkDir.h"
#include "collection/BankFileRead.h"
#include "collection/Collection.h"
#include "collection/Import.h"

namespace {

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::collection;

// The bank files in a working directory of their own.
const fs::path& Banks() {
    static bench::WorkDir work;
    return bench::ThousandBankFiles();
}

std::unique_ptr<Collection> Fresh(const fs::path& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
    std::unique_ptr<Collection> db;
    std::string notice;
    Collection::Open(path, db, notice);
    return db;
}

void ImportThousandBanks(benchmark::State& state) {
    const fs::path& banks = Banks();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Collection> db = Fresh(fs::current_path() / "import.sqlite");
        state.ResumeTiming();
        const ImportReport report = Import(*db, {banks});
        if (report.banksAdded != bench::kCollectionFiles) state.SkipWithError("not every bank was imported");
    }
}
BENCHMARK(ImportThousandBanks)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the import does to the files, without the database.
void ReadAndHashThousandBanks(benchmark::State& state) {
    const fs::path& banks = Banks();
    for (auto _ : state) {
        std::vector<SkippedFile> skipped;
        for (const fs::path& file : FilesToImport({banks}, skipped)) {
            BankFileContents contents;
            ReadBankFile(file, contents);
            benchmark::DoNotOptimize(contents.hash);
        }
    }
}
BENCHMARK(ReadAndHashThousandBanks)->Unit(benchmark::kMillisecond);

Collection& HundredThousand() {
    static std::unique_ptr<Collection> db = [] {
        std::unique_ptr<Collection> made = Fresh(fs::current_path() / "search.sqlite");
        Import(*made, {Banks()});
        return made;
    }();
    return *db;
}

// A name search as the find box runs it: the rows' count and the first page.
void FindByName(benchmark::State& state) {
    Collection& db = HundredThousand();
    int n = 0;
    for (auto _ : state) {
        const PatchFilter filter{.text = "p" + std::to_string(1000 + (n++ * 37) % 9000)};
        benchmark::DoNotOptimize(db.CountPatches(filter));
        benchmark::DoNotOptimize(db.FindPatches(filter, 0, 256));
    }
}
BENCHMARK(FindByName)->Unit(benchmark::kMillisecond);

// A page further down, as scrolling fetches it: the rows after the last
// row shown, all the way down and again from the first.
void FetchAPageWhileScrolling(benchmark::State& state) {
    Collection& db = HundredThousand();
    std::vector<PatchRow> page = db.FindPatches({}, 0, 256);
    for (auto _ : state) {
        page = page.empty() ? db.FindPatches({}, 0, 256) : db.FindPatchesAfter({}, page.back(), 256);
        benchmark::DoNotOptimize(page.data());
    }
}
BENCHMARK(FetchAPageWhileScrolling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
