#pragma once
// The bank the benchmarks work on: 100 patches spread over the eight
// configurations, with values as the unit sends them.
#include <cstdint>
#include <vector>

namespace tw::bench {

// Patch n has configuration n % 8: patches c, c + 8, c + 16 ... share
// configuration c and differ in every other value.
void FillBenchBank();

// The bank as the unit sends it in one message: the 7 header bytes, the 100
// packed images (14,700 bytes) and EOX, 14,708 bytes.
std::vector<std::uint8_t> BankDumpMessage();

}  // namespace tw::bench
