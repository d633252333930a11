// The collection: the import of 1,000 bank files (100,000 patches) against
// reading and hashing the same files with no database, and a name search
// over those 100,000 patches, the count and first page the list shows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bench/WorkDir.h"
#include "collection/BankFileRead.h"
#include "collection/Collection.h"
#include "collection/Import.h"
#include "files/NativeBankFile.h"

namespace {

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::collection;

constexpr int kFiles = 1000;

// 1,000 banks of random records named "Pnnnnn": every patch its own sound.
const fs::path& Banks() {
    static bench::WorkDir work;
    static const fs::path folder = [] {
        const fs::path banks = fs::current_path() / "banks";
        fs::create_directories(banks);
        std::mt19937 rng(7);
        for (int f = 0; f < kFiles; ++f) {
            PatchBankData bank;
            auto* bytes = reinterpret_cast<std::uint8_t*>(&bank);
            for (int i = 0; i < kBankBytes; ++i) bytes[i] = static_cast<std::uint8_t>(rng());
            for (int n = 0; n < kBankSize; ++n) {
                const std::string name = "P" + std::to_string(f * kBankSize + n);
                std::fill(std::begin(bank[n].Name), std::end(bank[n].Name), 0);
                std::copy(name.begin(), name.end(), bank[n].Name);
                bank[n].QuadConfig = static_cast<std::uint8_t>(n % 8);
            }
            SaveBankFile(bank, (banks / ("bank" + std::to_string(f) + ".tnw")).string());
        }
        return banks;
    }();
    return folder;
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
        if (report.banksAdded != kFiles) state.SkipWithError("not every bank was imported");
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

// A page further down, as scrolling fetches it.
void FetchAPageWhileScrolling(benchmark::State& state) {
    Collection& db = HundredThousand();
    std::int64_t offset = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.FindPatches({}, offset, 256));
        offset = (offset + 25600) % 99000;
    }
}
BENCHMARK(FetchAPageWhileScrolling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
