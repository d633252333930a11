/*
 * Fills each bank with random bytes, then overwrites every patch's name and configuration before
 * saving it.
 */
#include "bench/CollectionBanks.h"

#include <algorithm>
#include <random>
#include <string>

#include "files/NativeBankFile.h"

namespace fs = std::filesystem;

namespace tw::bench {

const fs::path& ThousandBankFiles() {
    // Runs on the first call only, so the current directory must be set before then; later calls
    // return the same path.
    static const fs::path folder = [] {
        const fs::path banks = fs::current_path() / "banks";
        fs::create_directories(banks);
        // The fixed seed gives the same bytes on every run.
        std::mt19937 rng(7);
        for (int f = 0; f < kCollectionFiles; ++f) {
            PatchBankData bank;
            auto* bytes = reinterpret_cast<std::uint8_t*>(&bank);
            for (int i = 0; i < kBankBytes; ++i) bytes[i] = static_cast<std::uint8_t>(rng());
            for (int n = 0; n < kBankSize; ++n) {
                const std::string name = "P" + std::to_string(f * kBankSize + n);
                // Without the clearing, random bytes would follow a short name such as "P205"
                // (file 2, patch 5).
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

}  // namespace tw::bench
