// The editing handlers: from the controls back to the patch on screen, never
// to one only typed in the patch number box.
#include <algorithm>

#include "editor/BarBinding.h"
#include "editor/BoxNumbers.h"
#include "editor/ItemIndex.h"
#include "editor/QuadEditor.h"

namespace tw::editor {

// Only the tap controls depend on the tap number. The controls with rules of
// their own come first (they lay out again whoever sets them); the others
// store the field their row names, and only what the user sets.
void QuadEditor::QuadParamChange(QObject* sender) {
    const std::optional<int> n = ShownPatch();
    if (!n) return;
    const auto action = std::find_if(paramActions_.begin(), paramActions_.end(),
                                     [sender](const ParamAction& a) { return a.sender == sender; });
    if (action != paramActions_.end()) {
        action->run(*n);
        return;
    }
    if (const BoundBar* b = controls_.BarOf(sender)) {
        if (const std::optional<int> i = ElementOf(b->row->param->field.element))
            Edit(*n, sender, [&](PatchRecord& p) { ReadBarField(b->bar, b->box, *b->row->param, p, *i); });
    } else if (const BoundRadioGroup* g = controls_.RadioGroupOf(sender)) {
        if (const Bytes8 field = ByteField(g->row->param->field); field && !g->row->param->mode)
            Edit(*n, sender, [&](PatchRecord& p) { StoreItemIndex(g->group, p.*field); });
    } else if (const BoundCheckBox* c = controls_.CheckBoxOf(sender)) {
        const Bytes8 field = ByteField(c->row->param->field);
        Edit(*n, sender, [&](PatchRecord& p) { p.*field = c->box->Checked() ? 1 : 0; });
    }
}

// A graphic band's hint is its level, which it also stores; a Leslie bar's
// tells how far it stands from its bottom end and stands for no stored value.
void QuadEditor::BarChange(QObject* sender) {
    auto* bar = static_cast<forms::TrackBar*>(sender);
    const BoundBar* b = controls_.BarOf(sender);
    const bool band = b && b->row->param->kind == BarKind::GraphicBand;
    bar->SetHint(QString::number(band ? -bar->Position() : bar->Max() - bar->Position()));
    QuadParamChange(sender);
}

void QuadEditor::DelayModeClick(QObject* sender) {
    const std::optional<int> n = ShownPatch();
    if (!n) return;
    Edit(*n, sender, [this](PatchRecord& p) { StoreItemIndex(DelayMode, p.DelayMode); });
    ShowDelaySection(*n);  // the controls of the new mode
}

void QuadEditor::ResNumberKeyDown(QObject* sender, int key) {
    if (key == forms::kKeyEnter) ResNumberExit(sender);
}

// The resonator number selects nothing yet: the resonator's layout is redone.
void QuadEditor::ResNumberExit(QObject*) {
    if (const std::optional<int> n = ShownPatch()) ShowResonatorSection(*n);
}

// The tap bars show the tap that the box names, as they store into it.
void QuadEditor::TapNumberChange(QObject*) {
    if (const std::optional<int> n = ShownPatch()) ShowTap(*n);
}

}  // namespace tw::editor
