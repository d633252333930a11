// The senders of QuadParamChange that have rules of their own, in the order
// the handler compares them with the sender. Every other sender stores the
// field that its table row names. Each stores through Edit, so nothing is
// stored while the display sets the controls; what they lay out again, they
// lay out whoever set them.
#include <algorithm>
#include <cstdint>

#include "editor/BoxNumbers.h"
#include "editor/ConfigLayout.h"
#include "editor/ItemIndex.h"
#include "editor/PatchName.h"
#include "editor/QuadEditor.h"
#include "editor/ValueControls.h"
#include "editor/DisplayRules.h"

namespace tw::editor {
namespace {

constexpr int kMaxModSource = 126;

}  // namespace

std::vector<ParamAction> QuadEditor::ParamActions() {
    // The EQ mode, from either EQ's mode group: the EQ and the resonator
    // follow it. A stored mode beyond the list, shown as the last item, stays.
    const auto eqMode = [this](forms::RadioGroup* group) {
        return [this, group](int n) {
            Edit(n, group, [group](PatchRecord& p) { StoreItemIndex(group, p.EqMode); });
            ShowEqSection(n);
            ShowResonatorSection(n);
        };
    };
    // The output modulation type of a radio button.
    const auto modType = [this](std::uint8_t type) {
        return [this, type](int n) {
            forms::RadioButton* const buttons[] = {MixModNone, MixModTrem, MixModPan};
            Edit(n, buttons[type], [type](PatchRecord& p) { p.MixModType = type; });
            EnableDepthAndSpeed(type != 0);
        };
    };

    return {
        // One change with what the new configuration brings (the display's
        // rules), then the window laid out for it.
        {QuadConfig, [this](int n) {
             std::vector<std::string> notes;
             Edit(n, QuadConfig, [&](PatchRecord& p) {
                 StoreItemIndex(QuadConfig, p.QuadConfig);
                 ShownRecordResult shown = ShownRecord(p);
                 p = shown.record;
                 notes = std::move(shown.notes);
             });
             if (!notes.empty()) Announce(ShownRecordAnnouncement(n, notes));
             ShowPatch(n);
         }},
        {EditQuadPatchName, [this](int n) {
             Edit(n, EditQuadPatchName, [this](PatchRecord& p) { StorePatchName(p.Name, EditQuadPatchName->Text()); });
         }},
        {Eq3Mode, eqMode(Eq3Mode)},
        {Eq5Mode, eqMode(Eq5Mode)},
        {PrePostEq, [this](int n) {
             Edit(n, PrePostEq, [this](PatchRecord& p) { StoreItemIndex(PrePostEq, p.PrePostEq); });
             ShowPreampEqMix(n);
         }},
        {MixModNone, modType(0)},
        {MixModTrem, modType(1)},
        {MixModPan, modType(2)},
        {ModNumber, [this](int n) { ShowModSection(n); }},
        {MixPreampEq, [this](int n) {
             Edit(n, MixPreampEq, [this](PatchRecord& p) {
                 ReadBarInverted(MixPreampEq, MixPreampEqVal, p.PrePostEq == 0 ? p.MixPreEq : p.MixPostEq);
             });
         }},
        // The MISC bar is the level of the configuration's own effect, if any.
        {MixLeslieRingModReson, [this](int n) {
             Edit(n, MixLeslieRingModReson, [this](PatchRecord& p) {
                 if (const auto level = LayoutOf(p.QuadConfig).miscLevel)
                     ReadBarInverted(MixLeslieRingModReson, MixLeslieRingModResonVal, p.*level);
             });
         }},
        // A source typed beyond the sources is stored as the last one, and shown so.
        {ModSource, [this](int n) {
             const std::optional<int> slot = ElementOf(Element::ModSlot);
             const std::optional<int> typed = BoxNumber(ModSource);
             if (showing_ || !slot || !typed) return;
             const int source = std::clamp(*typed, 0, kMaxModSource);
             Edit(n, ModSource, [&](PatchRecord& p) { p.ModSource[*slot] = static_cast<std::uint8_t>(source); });
             if (source != *typed) ModSource->SetText(QString::number(source));
         }},
        {ModTarget, [this](int n) {
             if (const std::optional<int> slot = ElementOf(Element::ModSlot))
                 Edit(n, ModTarget, [&](PatchRecord& p) {
                     p.ModTarget[*slot] = static_cast<std::uint8_t>(ModTarget->ItemIndex());
                 });
         }},
    };
}

}  // namespace tw::editor
