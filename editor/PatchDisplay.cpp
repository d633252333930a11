// Showing a patch of the bank on the editor. Every control shows the shown
// record's own value, hint and enabled state, whatever was shown before.
// Setting a bar from here raises no event; selecting a radio item, ticking a
// box or changing a text raises its event when the value changes, and the
// handlers then lay out again the patch on screen, but store nothing: what
// showing changes on purpose is stored before the controls are set
// (ShownRecord), as a step of its own, and announced. A record shown in the
// patch's place (ShowInstead) is shown the same way, and nothing is stored.
#include <QString>

#include "editor/BarBinding.h"
#include "editor/BoxNumbers.h"
#include "editor/ConfigLayout.h"
#include "editor/DisplayRules.h"
#include "editor/PatchName.h"
#include "editor/QuadEditor.h"
#include "editor/ValueControls.h"
#include "common/Log.h"
#include "forms/HeldUpdates.h"
#include "patch/Config.h"
#include "patch/PatchImage.h"

namespace tw::editor {
namespace {

bool Visible(const QWidget* widget) { return !widget->isHidden(); }

const QString kNotKept = QStringLiteral("Not kept by the unit in this configuration");

QString HoldsNoneOfThese(int value) { return QStringLiteral("The patch holds %1, which is none of these").arg(value); }

}  // namespace

void QuadEditor::ShowItem(forms::RadioGroup* group, int value) {
    const bool listed = value >= 0 && value < static_cast<int>(group->Items().size());
    group->SetItemIndex(listed ? value : -1);
    group->SetMark(listed ? QString() : QString::number(value), HoldsNoneOfThese(value));
}

void QuadEditor::ShowKept(QWidget* control, QWidget* box, std::size_t offset, const QString& hint,
                          const std::array<bool, kPatchRecordSize>& carried) {
    const bool kept = carried[offset];
    for (QWidget* w : {control, box}) {
        if (!w) continue;
        w->setEnabled(kept);
        if (auto* bar = dynamic_cast<forms::TrackBar*>(w)) {
            bar->SetHint(kept ? hint : kNotKept);
            if (!kept) bar->setToolTip(kNotKept);  // shown even where the value's hint is not
        } else {
            w->setToolTip(kept ? hint : kNotKept);
        }
    }
}

// A tap number that picks no tap leaves the tap controls as they are, and
// unusable until it does.
void QuadEditor::ShowControls(Section section, int n) {
    const PatchRecord& p = Shown(n);
    const std::array<bool, kPatchRecordSize> carried = CarriedBytes(p);
    for (const BoundBar& b : controls_.Bars()) {
        const Parameter& param = *b.row->param;
        if (param.section != section || !param.field.Bound()) continue;
        const std::optional<int> i = ElementOf(param.field.element);
        if (!i) {
            for (QWidget* w : std::initializer_list<QWidget*>{b.bar, b.box})
                if (w) w->setEnabled(false);
            continue;
        }
        ShowBarValue(b.bar, b.box, param, LoadField(p, param.field, *i));
        ShowKept(b.bar, b.box, FieldOffset(param.field, *i), b.bar->Hint(), carried);
    }
    for (const BoundRadioGroup& g : controls_.RadioGroups()) {
        const Parameter& param = *g.row->param;
        if (param.section != section || !param.field.Bound() || param.mode) continue;
        ShowItem(g.group, LoadField(p, param.field, 0));
        ShowKept(g.group, nullptr, FieldOffset(param.field, 0), QString(), carried);
    }
    for (const BoundCheckBox& c : controls_.CheckBoxes()) {
        const Parameter& param = *c.row->param;
        if (param.section != section) continue;
        // A value neither off nor on shows unticked, with a mark.
        const int value = LoadField(p, param.field, 0);
        c.box->SetChecked(value == 1);
        c.box->SetMark(value == 0 || value == 1 ? QString() : QString::number(value),
                       QStringLiteral("The patch holds %1, which is neither off nor on").arg(value));
        ShowKept(c.box, nullptr, FieldOffset(param.field, 0), QString(), carried);
    }
}

void QuadEditor::ShowPatch(int n) {
    if (n < 0 || n >= kBankSize) return;  // no such patch in the bank
    if (instead_ && instead_->slot != n) EndShowInstead();
    if (!instead_) {
        const ShownRecordResult shown = ShownRecord(bank_[n]);
        if (!shown.notes.empty()) {
            const std::string text = ShownRecordAnnouncement(n, shown.notes);
            bank_.SetPatch(n, shown.record, ChangeSource::Display, "Show Patch " + std::to_string(n));
            Announce(text);
        }
    }
    // A new configuration shows and hides whole sections: the panel is then
    // repainted once, whole, rather than the window merging the rectangles
    // of hundreds of controls. In the same configuration the controls whose
    // values change repaint themselves alone, far fewer pixels.
    std::optional<forms::HeldUpdates> held;
    if (QuadConfig->ItemIndex() != Shown(n).QuadConfig) held.emplace(panel_);
    const ShowingPatch showing(showing_);
    shown_ = n;
    const PatchRecord& patch = Shown(n);
    QuadPatchNum->SetText(QString::number(n));
    EditQuadPatchName->SetText(PatchNameText(patch.Name));
    ShowItem(QuadConfig, patch.QuadConfig);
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

void QuadEditor::Announce(const std::string& text) const {
    LogLine(text);
    for (const auto& listener : storedListeners_) listener(text);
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

// A mode beyond the list shows the left and right delays as the record holds
// them (the unit keeps none of them then).
void QuadEditor::ShowDelaySection(int n) {
    const ShowingPatch showing(showing_);
    LayoutDelay(n);
    if (!Visible(Control("PanelQuadDelay"))) return;
    const int mode = Shown(n).DelayMode;
    ShowItem(DelayMode, mode);
    ShowControls(Section::Delay, n);
    if (mode != kMultitapMode) ShowControls(Section::DelayLeft, n);
    if (mode != 0 && mode != 2 && mode != kMultitapMode) ShowControls(Section::DelayRight, n);
    if (mode == kMultitapMode) ShowTap(n);
}

// The tap that the tap number box names; the box says when it names none.
void QuadEditor::ShowTap(int n) {
    const ShowingPatch showing(showing_);
    ShowControls(Section::Taps, n);
    TapNumber->setToolTip(ElementOf(Element::Tap)
                              ? QString()
                              : QStringLiteral("No tap chosen: type a tap number from 1 to %1; until then the tap "
                                               "controls show and change no tap").arg(kSlots));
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
        ShowItem(Eq3Mode, mode);
        ShowControls(Section::Eq3, n);
    }
    if (layout.eq5) {
        ShowItem(Eq5Mode, mode);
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
    ShowItem(PrePostEq, p.PrePostEq);
    ShowPreampEqMix(n);
    if (layout.mixPitch) ShowControls(Section::MixPitch, n);
    ShowModType(p);
    if (layout.miscLevel) {
        ShowBarInverted(MixLeslieRingModReson, MixLeslieRingModResonVal, p.*layout.miscLevel, 0);
        ShowKept(MixLeslieRingModReson, MixLeslieRingModResonVal, FieldOffset(Field(layout.miscLevel), 0),
                 MixLeslieRingModReson->Hint(), CarriedBytes(p));
    }
}

// A type beyond the three selects no button, disables the six controls and
// shows its value.
void QuadEditor::ShowModType(const PatchRecord& p) {
    const int type = p.MixModType;
    forms::RadioButton* const buttons[] = {MixModNone, MixModTrem, MixModPan};
    for (int i = 0; i < 3; ++i) buttons[i]->SetChecked(type == i);
    EnableDepthAndSpeed(type == 1 || type == 2);
    MixModTypeMark->SetCaption(QString::number(type));
    MixModTypeMark->setToolTip(HoldsNoneOfThese(type));
    MixModTypeMark->setVisible(type > 2);
}

void QuadEditor::EnableDepthAndSpeed(bool enabled) {
    for (const char* name : {"ModDepth", "ModDepthVal", "Depth", "ModSpeed", "ModSpeedVal", "Speed"})
        Control(name)->setEnabled(enabled);
}

// The level the record's pre/post choice names: only 0 is pre.
void QuadEditor::ShowPreampEqMix(int n) {
    const ShowingPatch showing(showing_);
    LayoutPreampEqMix(n);
    const PatchRecord& p = Shown(n);
    std::uint8_t PatchRecord::*const level = p.PrePostEq == 0 ? &PatchRecord::MixPreEq : &PatchRecord::MixPostEq;
    ShowBarInverted(MixPreampEq, MixPreampEqVal, p.*level, 0);
    ShowKept(MixPreampEq, MixPreampEqVal, FieldOffset(Field(level), 0), MixPreampEq->Hint(), CarriedBytes(p));
}

// Every configuration's image carries the modulation slots, Sampling's too.
void QuadEditor::ShowModSection(int n) {
    const ShowingPatch showing(showing_);
    const PatchRecord& p = Shown(n);
    const std::optional<int> s = ElementOf(Element::ModSlot);
    if (!s) return;
    ModSource->SetText(QString::number(p.ModSource[*s]));
    ModTarget->SetItemIndex(p.ModTarget[*s]);
    ShowControls(Section::ModSlot, n);
}

void QuadEditor::ShowPreampSection(int n) {
    const ShowingPatch showing(showing_);
    LayoutPreamp(n);
    ShowControls(Section::Preamp, n);
    if (LayoutOfPatch(n).preampOut) ShowControls(Section::PreampOut, n);
}

// The resonator controls show no stored value; only the layout applies.
void QuadEditor::ShowResonatorSection(int n) { LayoutResonator(n); }

}  // namespace tw::editor
