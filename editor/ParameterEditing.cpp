// The editing handlers: from the controls back to the current patch, the one
// named by the patch number box when the event arrives.
#include <algorithm>

#include "editor/BoxNumbers.h"
#include "editor/ItemIndex.h"
#include "editor/QuadEditor.h"
#include "patch/PatchBank.h"

namespace tw::editor {

// The tap number is read for every sender: while its box holds no number,
// no edit is stored.
void QuadEditor::QuadParamChange(QObject* sender) {
    const std::optional<int> n = CurrentPatch();
    const std::optional<int> tap = BoxNumber(TapNumber);
    if (!n || !tap) return;
    const auto action = std::find_if(paramActions_.begin(), paramActions_.end(),
                                     [sender](const ParamAction& a) { return a.sender == sender; });
    if (action != paramActions_.end()) action->run(*n, SlotIndex(*tap));
}

// The hint tells how far the bar stands from its bottom end; a graphic band
// also stores its level, the Leslie bars stand for no stored value.
void QuadEditor::BarChange(QObject* sender) {
    auto* bar = static_cast<forms::TrackBar*>(sender);
    bar->SetHint(QString::number(bar->Max() - bar->Position()));
    QuadParamChange(sender);
}

void QuadEditor::DelayModeClick(QObject*) {
    const std::optional<int> n = CurrentPatch();
    if (!n) return;
    StoreItemIndex(DelayMode, PatchBank[*n].DelayMode);
    ShowDelaySection(*n);  // the controls of the new mode
}

void QuadEditor::ResNumberKeyDown(QObject* sender, int key) {
    if (key == forms::kKeyEnter) ResNumberExit(sender);
}

// The resonator number selects nothing yet: the resonator's layout is redone.
void QuadEditor::ResNumberExit(QObject*) {
    if (const std::optional<int> n = CurrentPatch()) ShowResonatorSection(*n);
}

// The tap bars show the tap that the box names, as they store into it.
void QuadEditor::TapNumberChange(QObject*) {
    if (const std::optional<int> n = CurrentPatch()) ShowTap(*n);
}

// The controls that showing a patch sets as well answer only the events
// that the user's own edits raise. The graphic bands' moves come through
// BarChange, bound with the form.
void QuadEditor::BindUserEdits() {
    const forms::NotifyEvent paramChange = [this](QObject* sender) { QuadParamChange(sender); };
    for (const ParamAction& action : paramActions_) {
        if (!action.userOnly) continue;
        if (auto* group = dynamic_cast<forms::RadioGroup*>(action.sender)) group->OnUserClick = paramChange;
        if (auto* box = dynamic_cast<forms::CheckBox*>(action.sender)) box->OnUserClick = paramChange;
        if (auto* box = dynamic_cast<forms::EditBox*>(action.sender)) box->OnUserEdit = paramChange;
        if (auto* upDown = dynamic_cast<forms::UpDown*>(action.sender)) upDown->OnClick = paramChange;
        if (auto* list = dynamic_cast<forms::ComboBox*>(action.sender)) list->OnChange = paramChange;
    }
    TapNumber->OnChange = [this](QObject* sender) { TapNumberChange(sender); };
}

}  // namespace tw::editor
