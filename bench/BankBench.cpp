// The work of a whole bank: encoding and packing all 100 programs for
// sending, unpacking and decoding a received 100-program bank dump, and
// ProcessSysEx of the whole bank dump message, each with the diagnostic dump
// files switched on (as the program runs) and off (the conversions alone).
// No window: the log lines and the shown patch go nowhere. The dumps land in
// a temporary directory.
#include <benchmark/benchmark.h>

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
void FillBank() {
    std::mt19937 rng(1);
    auto* bytes = reinterpret_cast<std::uint8_t*>(&PatchBank);
    for (int i = 0; i < kBankBytes; ++i) bytes[i] = static_cast<std::uint8_t>(rng());
    for (int n = 0; n < kBankSize; ++n) PatchBank[n].QuadConfig = static_cast<std::uint8_t>(n % 8);
}

void EncodeAndPackBank(benchmark::State& state) {
    SetHexDumpsEnabled(state.range(0) != 0);
    FillBank();
    std::vector<std::uint8_t> message(kBankMessageData);
    std::uint8_t image[kPatchImageSize] = {};
    for (auto _ : state) {
        for (int n = 0; n < kBankSize; ++n) {
            EncodePatchImage(static_cast<std::uint8_t>(n), image);
            EncodeToSysEx(image, kPatchImageSize, message.data() + n * kPackedImageSize,
                          kPackedImageSize);
        }
        benchmark::DoNotOptimize(message.data());
    }
    SetHexDumpsEnabled(true);
}

void UnpackAndDecodeBank(benchmark::State& state) {
    SetHexDumpsEnabled(state.range(0) != 0);
    InitPatchBank();
    std::mt19937 rng(2);
    std::vector<std::uint8_t> message(kBankMessageData);
    for (auto& b : message) b = static_cast<std::uint8_t>(rng() & 0x7F);
    std::uint8_t image[kPatchImageSize];
    for (auto _ : state) {
        for (int n = 0; n < kBankSize; ++n) {
            DecodeFromSysEx(message.data() + n * kPackedImageSize, kPackedImageSize, image,
                            kPatchImageSize);
            DecodePatchImage(static_cast<std::uint8_t>(n), image);
        }
        benchmark::DoNotOptimize(&PatchBank);
    }
    SetHexDumpsEnabled(true);
}

void ProcessBankDump(benchmark::State& state) {
    SetHexDumpsEnabled(state.range(0) != 0);
    bench::FillBenchBank();
    const std::vector<std::uint8_t> message = BankDumpMessage(PatchBank);
    for (auto _ : state) {
        ProcessSysEx(message.data(), message.size());
        benchmark::DoNotOptimize(&PatchBank);
    }
    SetHexDumpsEnabled(true);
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
