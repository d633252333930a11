#include "editor/QuadEditor.h"

#include <string>

#include "common/Log.h"
#include "editor/BarCatalogue.h"
#include "editor/BoxNumbers.h"
#include "editor/FormBuilder.h"
#include "editor/FormTables.h"
#include "patch/PatchBank.h"

namespace tw::editor {

QuadEditor::QuadEditor(QWidget* panel) : panel_(panel) {
    BindEvents();
    BindUserEdits();
}

bool QuadEditor::Build() {
    BuildEditorForm(panel_);
    return true;
}

// Bound once every control exists and holds its first text, so that building
// the form raises nothing.
void QuadEditor::BindEvents() {
    const forms::NotifyEvent paramChange = [this](QObject* sender) { QuadParamChange(sender); };
    const forms::NotifyEvent barChange = [this](QObject* sender) { BarChange(sender); };

    for (const BarDescriptor& d : BarCatalogue()) {
        auto* bar = Control<forms::TrackBar>(d.name);
        if (d.event == BarEvent::QuadParamChange) bar->OnChange = paramChange;
        if (d.event == BarEvent::BarChange) bar->OnChange = barChange;
    }
    for (const RadioGroupDescriptor& g : RadioGroups()) {
        auto* group = Control<forms::RadioGroup>(g.name);
        if (g.event == RadioEvent::QuadParamChange) group->OnClick = paramChange;
        if (g.event == RadioEvent::DelayModeClick) group->OnClick = [this](QObject* s) { DelayModeClick(s); };
    }
    EditQuadPatchName->OnChange = paramChange;
    ModNumber->OnChange = paramChange;
    for (forms::RadioButton* type : {MixModNone, MixModTrem, MixModPan}) type->OnClick = paramChange;

    QuadPatchNum->OnKeyDown = [this](QObject* s, int key) { QuadPatchNumKeyDown(s, key); };
    QuadPatchNum->OnExit = [this](QObject* s) { QuadPatchNumExit(s); };
    UpDownQuadPatch->OnClick = [this](QObject* s) { UpDownQuadPatchClick(s); };
    ResUpDown->OnClick = [this](QObject* s) { UpDownQuadPatchClick(s); };
    ResNumber->OnKeyDown = [this](QObject* s, int key) { ResNumberKeyDown(s, key); };
    ResNumber->OnExit = [this](QObject* s) { ResNumberExit(s); };
}

void QuadEditor::FillModTargets() {
    QStringList names;
    for (const char* name : ModTargetNames()) names << QString::fromLatin1(name);
    ModTarget->SetItems(names);
}

std::optional<int> QuadEditor::CurrentPatch() const {
    const std::optional<int> n = BoxNumber(QuadPatchNum);
    if (!n || *n < 0 || *n >= kBankSize) return std::nullopt;
    return n;
}

void QuadEditor::QuadPatchNumKeyDown(QObject* sender, int key) {
    if (key == forms::kKeyEnter) QuadPatchNumExit(sender);
}

void QuadEditor::QuadPatchNumExit(QObject*) {
    const std::string text = QuadPatchNum->Text().toStdString();
    LogLine("Quad Patch [" + text + "] selected");
    const std::optional<int> n = CurrentPatch();
    if (!n) {
        LogLine("No patch shown: the patch number box holds no patch number");
        return;
    }
    ShowPatch(*n);
}

// The up-down has already stepped the box's number, wrapping round at the
// ends; the resonator's up-down leaves it, so the same patch is shown again.
void QuadEditor::UpDownQuadPatchClick(QObject* sender) { QuadPatchNumExit(sender); }

}  // namespace tw::editor
