/*
 * Works out which record goes to which slot for each librarian command, without changing a bank.
 * The results are plain lists, in which order matters when a slot occurs twice.
 */
#include "app/librarian/PatchMoves.h"

namespace tw::app {

SlotRecords Pasted(const std::vector<int>& selected, const std::vector<PatchRecord>& patches) {
    SlotRecords records;
    if (selected.empty() || patches.empty()) return records;
    if (selected.size() == 1) {
        // Patches beyond the last slot are left out: with 100 slots, three patches pasted at 98
        // fill 98 and 99.
        for (std::size_t i = 0; i < patches.size() && selected[0] + static_cast<int>(i) < kBankSize; ++i)
            records.emplace_back(selected[0] + static_cast<int>(i), patches[i]);
        return records;
    }
    // The remainder starts the patches over: two patches into five slots go 0, 1, 0, 1, 0.
    for (std::size_t i = 0; i < selected.size(); ++i) records.emplace_back(selected[i], patches[i % patches.size()]);
    return records;
}

SlotRecords Swapped(const BankDocument& bank, int a, int b) { return {{a, bank[b]}, {b, bank[a]}}; }

SlotRecords Initialised(const std::vector<int>& chosen) {
    PatchBankData initial;
    InitPatchBank(initial);
    SlotRecords records;
    for (int slot : chosen) records.emplace_back(slot, initial[slot]);
    return records;
}

// Later records for a slot win (BankDocument::Apply), so the cleared sources
// go first and the dropped records over them.
SlotRecords Dropped(const std::vector<PatchRecord>& patches, const std::vector<int>& sources, int target,
                    DropKind kind) {
    SlotRecords records = kind == DropKind::Move ? Initialised(sources) : SlotRecords{};
    const SlotRecords dropped = Pasted({target}, patches);
    records.insert(records.end(), dropped.begin(), dropped.end());
    return records;
}

}  // namespace tw::app
