// A record shown in place of the bank's (a patch as it was stored, for
// comparing): the display reads it instead of the bank and stores nothing,
// and the editing controls are disabled meanwhile, so that what the user
// sees cannot be taken for the patch being edited.
#include <string_view>

#include "editor/DisplayRules.h"
#include "editor/FormTables.h"
#include "editor/QuadEditor.h"
#include "forms/HeldUpdates.h"

namespace tw::editor {

// The display's own rules apply to the record shown as to a stored one.
void QuadEditor::ShowInstead(int n, const PatchRecord& record) {
    if (n < 0 || n >= kBankSize) return;
    instead_ = Instead{n, ShownRecord(record).record};
    EnableEditing(false);
    ShowPatch(n);
}

void QuadEditor::EndShowInstead() {
    instead_.reset();
    EnableEditing(!readOnly_);
}

void QuadEditor::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    EnableEditing(!readOnly_ && !instead_);
}

// Every section's box on the panel, the configuration and the name; the
// patch number stays, to choose another patch. A control disabled on its own
// (the unbound ones, the modulation depth without a type) stays disabled.
// Every control of the boxes changes its look: the panel is repainted once,
// whole, rather than the window merging the rectangles of hundreds.
void QuadEditor::EnableEditing(bool enabled) const {
    const forms::HeldUpdates held(panel_);
    for (const ContainerDescriptor& c : Containers())
        if (std::string_view(c.parent) == kEditorPanel) Control(c.name)->setEnabled(enabled);
    QuadConfig->setEnabled(enabled);
    EditQuadPatchName->setEnabled(enabled);
}

}  // namespace tw::editor
