// The work of a whole bank: encoding and packing all 100 programs for
// sending, and unpacking and decoding a received 100-program bank dump, each
// with the four diagnostic dump files switched on (as the program runs) and
// off (the conversions alone). The dumps land in a temporary directory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/HexDump.h"
#include "patch/PatchBank.h"
#include "patch/PatchImage.h"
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

BENCHMARK(EncodeAndPackBank)->ArgName("dumps")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnpackAndDecodeBank)->ArgName("dumps")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "tonewright-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 2;
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::current_path(previous);
    fs::remove_all(dir);
    return 0;
}
