#pragma once
// The bank the benchmarks work on: 100 patches spread over the eight
// configurations, with values as the unit sends them.
#include "patch/PatchBank.h"

namespace tw::bench {

// Patch n has configuration n % 8: patches c, c + 8, c + 16 ... share
// configuration c and differ in every other value.
PatchBankData BenchBank();

}  // namespace tw::bench
