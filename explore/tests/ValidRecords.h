#pragma once
// Records for the exploration tests, and what a valid one holds, worked out
// from the parameter table and the record's layout without the tools' code.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "explore/Locks.h"
#include "patch/PatchRecord.h"

namespace tw::explore::testing {

// A record of configuration config with every value inside its range and
// items, and random bytes in the name and the fields no parameter describes.
PatchRecord ValidRecord(int config, std::mt19937_64& rng);

// What is wrong with the record: values outside their ranges or the items
// its configuration offers; "" when nothing is.
std::string Faults(const PatchRecord& record);

// The record bytes the tools may move: those of the parameter table's fields
// in the unlocked parts (the name and every other byte are kept).
std::vector<bool> MovableBytes(const Locks& locks);

// The record's bytes where they differ from before's outside movable:
// "" when none do.
std::string KeptBytesChanged(const PatchRecord& before, const PatchRecord& after, const std::vector<bool>& movable);

// The record through the unit's image and back, decoded over itself.
PatchRecord ThroughImage(const PatchRecord& record);

}  // namespace tw::explore::testing
