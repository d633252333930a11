#pragma once
// The collection the benchmarks measure: 1,000 bank files of random records
// named "P0" to "P99999", every patch its own sound (100,000 patches),
// written once into the folder "banks" of the current directory.
#include <filesystem>

namespace tw::bench {

constexpr int kCollectionFiles = 1000;

const std::filesystem::path& ThousandBankFiles();

}  // namespace tw::bench
