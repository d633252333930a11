/*
 * Switches the editor between the current patch and its baseline, which is only displayed until
 * Revert stores it.
 */
#include "app/librarian/PatchCompare.h"

#include <optional>

namespace tw::app {

bool PatchCompare::Show(bool baseline) {
    const std::optional<int> n = editor_.CurrentPatch();
    if (baseline && n) {
        editor_.ShowInstead(*n, baselines_[*n]);
        return true;
    }
    editor_.EndShowInstead();
    if (n) editor_.ShowPatch(*n);
    return false;
}

bool PatchCompare::CanRevert() const {
    const std::optional<int> n = editor_.CurrentPatch();
    return n && baselines_.Edited(*n);
}

void PatchCompare::Revert() {
    if (!CanRevert()) return;
    const int n = *editor_.CurrentPatch();
    // Stored through the bank under a step name; CanRevert has already ruled out an empty patch
    // number.
    bank_.SetPatch(n, baselines_[n], ChangeSource::Librarian, "Revert Patch");
    editor_.ShowPatch(n);
}

}  // namespace tw::app
