#pragma once
// What each librarian command stores, as the records it gives to slots: the
// caller hands them to the bank's one path as one change. Records move whole,
// byte for byte.
#include <vector>

#include "patch/BankDocument.h"

namespace tw::app {

// The patches pasted into the selected slots (in slot order): from a single
// selected slot on into the slots after it, as far as the bank goes; into
// several selected slots one patch each, in turn, the patches starting over
// when there are fewer of them than slots.
SlotRecords Pasted(const std::vector<int>& selected, const std::vector<PatchRecord>& patches);

// The two slots' records exchanged.
SlotRecords Swapped(const BankDocument& bank, int a, int b);

// Each slot as at start-up: cleared and named by its slot.
SlotRecords Initialised(const std::vector<int>& chosen);

// Records dropped on target go into the slots from target on, as a paste
// from one slot does; a move also initialises the slots they came from
// (sources) that none of them lands on.
enum class DropKind { Copy, Move };
SlotRecords Dropped(const std::vector<PatchRecord>& records, const std::vector<int>& sources, int target,
                    DropKind kind);

}  // namespace tw::app
