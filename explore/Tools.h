#pragma once
// The exploration tools on a patch record: each returns a new record whose
// moved values all lie inside their ranges and the items the configuration
// offers, and leaves the name, the locked parts and the fields no parameter
// describes as they were. A seed and the same patch give the same result.
#include <cstdint>
#include <vector>

#include "explore/Locks.h"
#include "patch/PatchRecord.h"

namespace tw::explore {

// New values for what the patch shows: amount 1 draws anywhere in each
// range, less draws within that share of the range around the current
// value; a choice or switch takes a drawn item with probability amount.
PatchRecord Randomised(const PatchRecord& patch, const Locks& locks, double amount, std::uint64_t seed);

// What the patch shows, moved fraction (0 to 1) of the way toward target's
// values, or as far away from them; a choice or switch takes target's item
// with probability fraction, or moving away, leaves target's item for
// another with that probability.
enum class Direction { Toward, Away };
PatchRecord Nudged(const PatchRecord& patch, const PatchRecord& target, const Locks& locks, double fraction,
                   Direction direction, std::uint64_t seed);

// The patch at position t (0 to 1) from a to b: every value of the
// unlocked parts in proportion, the items switching to b's at the middle.
// 0 gives a, 1 gives b in every value it moves.
PatchRecord Morphed(const PatchRecord& a, const PatchRecord& b, const Locks& locks, double t);

// A climb's next generation of count patches from base: each value from one
// of the parents, drawn, then with probability rate drawn anew within a
// quarter of its range around it (a choice or switch: any item). Base gives
// what the tools do not move; the first generation has base as its parent.
PatchRecord Bred(const PatchRecord& base, const std::vector<PatchRecord>& parents, const Locks& locks, double rate,
                 std::uint64_t seed);
std::vector<PatchRecord> Generation(const PatchRecord& base, const std::vector<PatchRecord>& parents,
                                    const Locks& locks, double rate, std::uint64_t seed, int count);

}  // namespace tw::explore
