#pragma once
// Two patches side by side as the editor shows them, for the compare window
// and the changes since a backup: the name, then every parameter that
// either patch's configuration (and its delay and EQ modes) shows, section
// by section, each tap and modulation slot on a row of its own, with its
// text in each patch; then the stored values that no parameter shows, where
// they differ. A parameter that neither patch shows is left out.
#include <optional>
#include <string>
#include <vector>

#include "patch/PatchBank.h"
#include "patch/Parameters.h"

namespace tw {

struct DiffRow {
    // The parameter; nullptr for the name and for a stored value.
    const Parameter* parameter;
    // The parameter's name (the editor's control), "Name", or the record
    // field's name for a stored value.
    const char* name;
    // The tap or modulation slot, from 0 (element of a stored array); -1 for
    // a single value.
    int element;
    // The texts; nothing where that patch does not show the parameter.
    std::optional<std::string> a, b;

    bool Differs() const { return a != b; }
};

struct PatchDiff {
    std::vector<DiffRow> rows;
    bool configurationsDiffer = false;
    // The records differ only in values that neither patch shows.
    bool onlyHiddenDiffer = false;

    int Differences() const;
};

PatchDiff ComparePatches(const PatchRecord& a, const PatchRecord& b);

// The slots whose records differ, each with its comparison, in slot order.
struct SlotDiff {
    int slot;
    PatchDiff diff;
};
std::vector<SlotDiff> CompareBanks(const PatchBankData& a, const PatchBankData& b);

}  // namespace tw
