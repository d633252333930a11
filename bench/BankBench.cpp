// The work of a whole bank: encoding and packing all 100 programs for
// sending, unpacking and decoding a received 100-program bank dump, and
// ProcessSysEx of the whole bank dump message, each with the diagnostic dump
// files switched on (as the program runs) and off (the conversions alone).
// No window: the log lines and the shown patch go nowhere. The dumps land in
// a temporary directory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "bench/BenchBank.h"
#include "bench/WorkDir.h"
#include "common/HexDump.h"
#include "patch/PatchBank.h"
#include "patch/PatchImage.h"
#include "sysex/Messages.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysExPacking.h"

namespace {

using namespace tw;

constexpr std::size_t kBankMessageData = kBankSize * kPackedImageSize;  // 14,708

// A bank of random records spread over the eight configurations.
void FillBank(PatchBankData& bank) {
    std::mt19937 rng(1);
    auto* bytes = reinterpret_cast<std::uint8_t*>(&bank);
    for (int i = 0; i < kBankBytes; ++i) bytes[i] = static_cast<std::uint8_t>(rng());
    for (int n = 0; n < kBankSize; ++n) bank[n].QuadConfig = static_cast<std::uint8_t>(n % 8);
}

// The dumps go into the working directory when the run asks for them.
void DumpsAsAsked(const benchmark::State& state) {
    SetHexDumpFolder(state.range(0) != 0 ? std::filesystem::current_path() : std::filesystem::path{});
}

void EncodeAndPackBank(benchmark::State& state) {
    DumpsAsAsked(state);
    PatchBankData bank;
    FillBank(bank);
    std::vector<std::uint8_t> message(kBankMessageData);
    std::uint8_t image[kPatchImageSize] = {};
    for (auto _ : state) {
        for (int n = 0; n < kBankSize; ++n) {
            std::uint8_t* packed = message.data() + n * kPackedImageSize;
            EncodePatchImage(bank, static_cast<std::uint8_t>(n), image);
            WriteHexDump("patch_outquadgt.txt", image, kPatchImageSize);  // as a send leaves them
            EncodeToSysEx(image, kPatchImageSize, packed, kPackedImageSize);
            WriteHexDump("patch_out_sysex.txt", packed, kPackedImageSize);
        }
        benchmark::DoNotOptimize(message.data());
    }
    SetHexDumpFolder({});
}

void UnpackAndDecodeBank(benchmark::State& state) {
    DumpsAsAsked(state);
    PatchBankData bank;
    InitPatchBank(bank);
    std::mt19937 rng(2);
    std::vector<std::uint8_t> message(kBankMessageData);
    for (auto& b : message) b = static_cast<std::uint8_t>(rng() & 0x7F);
    std::uint8_t image[kPatchImageSize];
    for (auto _ : state) {
        for (int n = 0; n < kBankSize; ++n) {
            const std::uint8_t* packed = message.data() + n * kPackedImageSize;
            const bool last = n == kBankSize - 1;  // receiving dumps the last program only
            if (last) WriteHexDump("patch_in_sysex.txt", packed, kPackedImageSize);
            DecodeFromSysEx(packed, kPackedImageSize, image, kPatchImageSize);
            if (last) WriteHexDump("patch_inquadgt.txt", image, kPatchImageSize);
            DecodePatchImage(bank, static_cast<std::uint8_t>(n), image);
        }
        benchmark::DoNotOptimize(&bank);
    }
    SetHexDumpFolder({});
}

void ProcessBankDump(benchmark::State& state) {
    DumpsAsAsked(state);
    PatchBankData bank = bench::BenchBank();
    const std::vector<std::uint8_t> message = BankDumpMessage(bank);
    for (auto _ : state) {
        ProcessSysEx(bank, message.data(), message.size());
        benchmark::DoNotOptimize(&bank);
    }
    SetHexDumpFolder({});
}

BENCHMARK(EncodeAndPackBank)->ArgName("dumps")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnpackAndDecodeBank)->ArgName("dumps")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProcessBankDump)->ArgName("dumps")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const tw::bench::WorkDir dir;
    if (!dir.Ready()) return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
