#include "app/librarian/PatchBaselines.h"

#include <cstring>

namespace tw::app {

PatchBaselines::PatchBaselines(const BankDocument& bank) : bank_(bank), baseline_(bank.Bank()) {}

// The records a change gave are its bytes after; a slot given the bytes it
// held keeps them.
std::vector<int> PatchBaselines::Take(const BankChange& change) {
    std::vector<int> taken;
    if (change.source == ChangeSource::Display) {
        for (const SlotChange& s : change.changed) {
            if (std::memcmp(&baseline_[s.slot], &s.before, sizeof s.before) != 0) continue;
            baseline_[s.slot] = s.after;
            taken.push_back(s.slot);
        }
        return taken;
    }
    if (change.source != ChangeSource::File && change.source != ChangeSource::Unit) return taken;
    // A slot given the bytes it held changes its mark only if it was edited.
    for (int slot : change.given) {
        if (Edited(slot)) taken.push_back(slot);
        baseline_[slot] = bank_[slot];
    }
    for (const SlotChange& s : change.changed) baseline_[s.slot] = s.after;
    return taken;
}

std::vector<int> PatchBaselines::TakeAll() {
    std::vector<int> edited;
    for (int n = 0; n < kBankSize; ++n)
        if (Edited(n)) edited.push_back(n);
    baseline_ = bank_.Bank();
    return edited;
}

bool PatchBaselines::Edited(int n) const { return std::memcmp(&baseline_[n], &bank_[n], sizeof baseline_[n]) != 0; }

}  // namespace tw::app
