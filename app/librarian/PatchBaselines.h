#pragma once
// Each slot's patch as it was last saved, loaded or received: what Compare
// shows, what Revert Patch returns to, and what the bank list's mark of an
// edited patch compares with.
#include <vector>

#include "patch/BankDocument.h"

namespace tw::app {

class PatchBaselines {
public:
    // Every slot's baseline is the bank as it starts.
    explicit PatchBaselines(const BankDocument& bank);

    // A load or a dump from the unit sets the baseline of every slot it gave
    // a record, changed or not. What the display's rules change in a patch
    // not edited, they change in its baseline too, so that showing a patch
    // never makes it edited. Other changes set none. Returns the slots whose
    // edited mark this may have changed, beside those whose bytes changed.
    std::vector<int> Take(const BankChange& change);
    // The bank as it now stands has been saved. Returns the slots that were
    // edited until then.
    std::vector<int> TakeAll();

    const PatchRecord& operator[](int n) const { return baseline_[n]; }
    // Whether slot n differs from its baseline.
    bool Edited(int n) const;

private:
    const BankDocument& bank_;
    PatchBankData baseline_;
};

}  // namespace tw::app
