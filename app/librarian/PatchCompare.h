#pragma once
// Compare and Revert Patch, on the current patch: its baseline (the patch as
// last saved, loaded or received) shown in place of the edited patch,
// storing nothing and taking no edit, then the edited patch again; or the
// patch returned to its baseline as one step.
#include "app/librarian/PatchBaselines.h"
#include "editor/QuadEditor.h"

namespace tw::app {

class PatchCompare {
public:
    PatchCompare(editor::QuadEditor& editor, BankDocument& bank, const PatchBaselines& baselines)
        : editor_(editor), bank_(bank), baselines_(baselines) {}

    // The baseline shown, or the edited patch again. False when there is no
    // current patch to compare.
    bool Show(bool baseline);
    bool Comparing() const { return editor_.ShowsInstead(); }
    // Whether the current patch differs from its baseline.
    bool CanRevert() const;
    void Revert();

private:
    editor::QuadEditor& editor_;
    BankDocument& bank_;
    const PatchBaselines& baselines_;
};

}  // namespace tw::app
