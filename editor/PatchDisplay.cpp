// Showing a patch of the bank on the editor. Setting a bar from here raises
// no event; selecting a radio item, ticking a box or changing a text raises
// its event when the value changes, and the handlers then lay out again the
// patch named by the patch number box, which is therefore set first, but
// store nothing: what showing changes on purpose is stored before the
// controls are set (ShownRecord). A record shown in the patch's place
// (ShowInstead) is shown the same way, and nothing is stored.
#include <QString>

#include "editor/BarBinding.h"
#include "editor/BoxNumbers.h"
#include "editor/ConfigLayout.h"
#include "editor/DisplayRules.h"
#include "editor/PatchName.h"
#include "editor/QuadEditor.h"
#include "editor/ValueControls.h"
#include "patch/Config.h"

namespace tw::editor {
namespace {

bool Visible(const QWidget* widget) { return !widget->isHidden(); }

}  // namespace

void QuadEditor::ShowControls(Section section, int n) {
    const PatchRecord& p = Shown(n);
    for (const BoundBar& b : controls_.Bars()) {
        const Parameter& param = *b.row->param;
        if (param.section != section || !param.field.Bound()) continue;
        if (const std::optional<int> i = ElementOf(param.field.element))
            ShowBarValue(b.bar, b.box, param, LoadField(p, param.field, *i));
    }
    for (const BoundRadioGroup& g : controls_.RadioGroups()) {
        const Parameter& param = *g.row->param;
        if (param.section == section && param.field.Bound() && !param.mode)
            g.group->SetItemIndex(LoadField(p, param.field, 0));
    }
    for (const BoundCheckBox& c : controls_.CheckBoxes()) {
        if (c.row->param->section == section) c.box->SetChecked(LoadField(p, c.row->param->field, 0) == 1);
    }
}

void QuadEditor::ShowPatch(int n) {
    if (n < 0 || n >= kBankSize) return;  // no such patch in the bank
    if (instead_ && instead_->slot != n) EndShowInstead();
    if (!instead_)
        bank_.SetPatch(n, ShownRecord(bank_[n], QuadConfig->ItemIndex(), EditQuadPatchName->Text()),
                       ChangeSource::Display, "Show");
    const ShowingPatch showing(showing_);
    const PatchRecord& patch = Shown(n);
    QuadPatchNum->SetText(QString::number(n));
    EditQuadPatchName->SetText(PatchNameText(patch.Name));
    QuadConfig->SetItemIndex(patch.QuadConfig);
    ShowReverbSection(n);
    ShowDelaySection(n);
    ShowPitchSection(n);
    ShowEqSection(n);
    ShowMixSection(n);
    ShowModSection(n);
    ShowPreampSection(n);
    ShowResonatorSection(n);
    for (const auto& listener : shownListeners_) listener(n);
}

void QuadEditor::ShowNoPatchName() {
    const ShowingPatch showing(showing_);
    EditQuadPatchName->SetText(QStringLiteral("---"));
}

void QuadEditor::ShowReverbSection(int n) {
    const ShowingPatch showing(showing_);
    LayoutReverb(n);
    if (Visible(Control("QuadReverb"))) {
        ShowControls(Section::Reverb, n);
        ShowControls(Section::ReverbInput1, n);  // whether the layout shows them or not
    }
}

// Bars that the delay mode does not use keep what they showed.
void QuadEditor::ShowDelaySection(int n) {
    const ShowingPatch showing(showing_);
    LayoutDelay(n);  // may reset the record's delay mode
    if (!Visible(Control("PanelQuadDelay"))) return;
    const int mode = Shown(n).DelayMode;
    DelayMode->SetItemIndex(mode);
    ShowControls(Section::Delay, n);
    if (mode <= 2) ShowControls(Section::DelayLeft, n);
    if (mode == 1) ShowControls(Section::DelayRight, n);
    if (mode == 3) ShowTap(n);
}

// The tap that the tap number box names.
void QuadEditor::ShowTap(int n) {
    const ShowingPatch showing(showing_);
    ShowControls(Section::Taps, n);
}

// The pitch area's log line falls among its values.
void QuadEditor::ShowPitchSection(int n) {
    const ShowingPatch showing(showing_);
    LayoutPitchArea(n);
    const PitchArea area = LayoutOfPatch(n).pitchArea;
    if (area == PitchArea::Chorus) ShowControls(Section::Chorus, n);
    if (area == PitchArea::RingMod) ShowControls(Section::RingMod, n);
    LogPitchArea(n);
    if (area == PitchArea::Pitch) ShowControls(Section::Pitch, n);
}

// One set of fields serves both parametric EQs: the 3-band EQ is bands 1, 3
// and 5 of the 5-band EQ.
void QuadEditor::ShowEqSection(int n) {
    const ShowingPatch showing(showing_);
    LayoutEq(n);
    const ConfigLayout& layout = LayoutOfPatch(n);
    const int mode = Shown(n).EqMode;
    if (layout.eq3) {
        Eq3Mode->SetItemIndex(mode);
        ShowControls(Section::Eq3, n);
    }
    if (layout.eq5) {
        Eq5Mode->SetItemIndex(mode);
        ShowControls(Section::Eq5, n);
    }
    if (layout.graphicEq) ShowControls(Section::GraphicEq, n);
}

void QuadEditor::ShowMixSection(int n) {
    const ShowingPatch showing(showing_);
    LayoutMix(n);
    const PatchRecord& p = Shown(n);
    const ConfigLayout& layout = LayoutOf(p.QuadConfig);
    ShowControls(Section::Mix, n);
    if (layout.master) ShowControls(Section::MixMaster, n);
    PrePostEq->SetItemIndex(p.PrePostEq);
    ShowPreampEqMix(n);
    if (layout.mixPitch) ShowControls(Section::MixPitch, n);
    ShowModType(p);
    if (layout.miscLevel)
        SetBar(MixLeslieRingModReson, MixLeslieRingModResonVal, BarKind::Inverted, p.*layout.miscLevel);
}

// A type above 2 selects no button and leaves the six controls as they were.
void QuadEditor::ShowModType(const PatchRecord& p) {
    const int type = p.MixModType;
    forms::RadioButton* const buttons[] = {MixModNone, MixModTrem, MixModPan};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->SetChecked(type == i);
        if (type == i) EnableDepthAndSpeed(type != 0);
    }
}

void QuadEditor::EnableDepthAndSpeed(bool enabled) {
    for (const char* name : {"ModDepth", "ModDepthVal", "Depth", "ModSpeed", "ModSpeedVal", "Speed"})
        Control(name)->setEnabled(enabled);
}

// Follows the selected item of PrePostEq, which the mix section has just set.
void QuadEditor::ShowPreampEqMix(int n) {
    const ShowingPatch showing(showing_);
    LayoutPreampEqMix(n);
    const PatchRecord& p = Shown(n);
    SetBar(MixPreampEq, MixPreampEqVal, BarKind::Inverted, PrePostEq->ItemIndex() == 0 ? p.MixPreEq : p.MixPostEq);
}

// Sampling leaves the modulation controls as they were.
void QuadEditor::ShowModSection(int n) {
    const ShowingPatch showing(showing_);
    const PatchRecord& p = Shown(n);
    const std::optional<int> s = ElementOf(Element::ModSlot);
    if (p.QuadConfig == Config::Sampling || !s) return;
    ModSource->SetText(QString::number(p.ModSource[*s]));
    ModTarget->SetItemIndex(p.ModTarget[*s]);
    ShowControls(Section::ModSlot, n);
}

void QuadEditor::ShowPreampSection(int n) {
    const ShowingPatch showing(showing_);
    LayoutPreamp(n);
    ShowControls(Section::Preamp, n);
    // Follows the configuration group, which ShowPatch has set from the record.
    if (LayoutOf(QuadConfig->ItemIndex()).preampOut) ShowControls(Section::PreampOut, n);
}

// The resonator controls show no stored value; only the layout applies.
void QuadEditor::ShowResonatorSection(int n) { LayoutResonator(n); }

}  // namespace tw::editor
