/*
 * Turns a patch record into pairs of control name and display text. ShownValues walks the editor's
 * tables of radio groups, check boxes and bars, and for each entry asks Shows about its section
 * and HiddenInItsSection about the control itself. Both decide from the layout that the record's
 * QuadConfig selects, so changing that one byte can change the whole list. Entries that pass
 * become a caption, "on" or "off", or the text of BarText.
 */
#include "tools/bank/ShownValues.h"

#include "editor/BarCatalogue.h"
#include "editor/ConfigLayout.h"
#include "editor/FormTables.h"
#include "patch/Config.h"
#include "tools/bank/RecordFields.h"

namespace tw::bank {

namespace {

using namespace tw::editor;

constexpr std::uint8_t kStereo = 1;
constexpr std::uint8_t kEqWithResonators = 1;

// Whether the patch's configuration shows the section, as the editor's
// layout step decides it.
bool Shows(const PatchRecord& r, Section section) {
    const ConfigLayout& layout = LayoutOf(r.QuadConfig);
    const bool delay = layout.delayLeft != 0;
    // The shown mode can differ from the stored one: with DelayMode 3, BankToolTest expects Mono
    // in configuration 0 and Multitap in configuration 3. Comparing r.DelayMode here would pick
    // the wrong sections.
    const bool multitap = ShownDelayMode(r) == kMultitapMode;
    switch (section) {
        case Section::PreampOut: return layout.preampOut;
        case Section::MixMaster: return layout.master;
        case Section::MixPitch: return layout.mixPitch;
        case Section::Delay: return delay;
        // Mono and stereo both use the left controls; stereo adds the right ones, and multitap
        // replaces both with the taps.
        case Section::DelayLeft: return delay && !multitap;
        case Section::DelayRight: return delay && ShownDelayMode(r) == kStereo;
        case Section::Taps: return delay && multitap;
        case Section::Pitch: return layout.pitchArea == PitchArea::Pitch;
        case Section::Chorus: return layout.pitchArea == PitchArea::Chorus;
        case Section::RingMod: return layout.pitchArea == PitchArea::RingMod;
        case Section::Leslie: return layout.pitchArea == PitchArea::Leslie;
        case Section::Reverb:
            // WithoutInput1 still shows the section; HiddenInItsSection then removes the two
            // controls that this layout lacks.
            return layout.reverb == ReverbLayout::AllControls || layout.reverb == ReverbLayout::WithoutInput1;
        case Section::GraphicEq: return layout.graphicEq;
        case Section::Eq5: return layout.eq5;
        case Section::Eq3: return layout.eq3;
        case Section::Resonator:
            return layout.resonator == ResonatorLayout::Shown ||
                   (layout.resonator == ResonatorLayout::WithEqResonators && r.EqMode == kEqWithResonators);
        // A section without a case counts as shown, so one that depends on the configuration needs
        // its own case.
        default: return true;
    }
}

// The controls a configuration hides inside a section it shows: the
// reverb's first input and its in-mix, the 3-band EQ's mode.
bool HiddenInItsSection(const PatchRecord& r, const char* control) {
    const ConfigLayout& layout = LayoutOf(r.QuadConfig);
    // As a std::string the name is compared by its characters; two const char* would be compared
    // by address.
    const std::string name = control;
    return (layout.reverb == ReverbLayout::WithoutInput1 && (name == "ReverbInput1" || name == "ReverbInMix")) ||
           (!layout.eq3Mode && name == "Eq3Mode");
}

// Element by element for the taps and modulation slots.
std::string BarText(const PatchRecord& r, const BarDescriptor& bar) {
    const int elements = bar.field.element == Element::None ? 1 : kSlots;
    std::string text;
    for (int i = 0; i < elements; ++i) {
        const int value = LoadField(r, bar.field, i);
        // The graphic EQ's bands show their bar alone: the band's gain.
        const std::string shown =
            bar.kind == BarKind::GraphicBand ? std::to_string(value) : ShowText(bar.kind, bar.max, value, bar.offset);
        text += (i ? " " : "") + shown;
    }
    return text;
}

// An index outside the list still gives text: with three captions, 5 becomes "item 5".
std::string Caption(const std::vector<const char*>& items, int index) {
    if (index >= 0 && index < static_cast<int>(items.size())) return items[index];
    return "item " + std::to_string(index);
}

// The radio groups the editor fills by rules of its own, with the field
// each shows.
struct OwnRule {
    const char* group;
    std::uint8_t PatchRecord::*field;
};
// Eq5Mode and Eq3Mode read the same stored byte, EqMode; their sections decide which of them
// appears.
constexpr OwnRule kOwnRules[] = {
    {"QuadConfig", &PatchRecord::QuadConfig}, {"PrePostEq", &PatchRecord::PrePostEq},
    {"DelayMode", &PatchRecord::DelayMode},   {"Eq5Mode", &PatchRecord::EqMode},
    {"Eq3Mode", &PatchRecord::EqMode},
};

std::uint8_t PatchRecord::*GroupField(const RadioGroupDescriptor& group) {
    if (group.field) return group.field;
    for (const OwnRule& rule : kOwnRules)
        if (std::string(rule.group) == group.name) return rule.field;
    // ShownValues skips a group for which neither its descriptor nor kOwnRules gives a field.
    return nullptr;
}

}  // namespace

std::vector<ShownValue> ShownValues(const PatchRecord& r) {
    const auto shown = [&](Section s, const char* control) { return Shows(r, s) && !HiddenInItsSection(r, control); };
    std::vector<ShownValue> values{{"Name", PatchName(r)}};
    for (const RadioGroupDescriptor& group : RadioGroups()) {
        std::uint8_t PatchRecord::*field = GroupField(group);
        if (!field || !shown(group.section, group.name)) continue;
        // The member pointer identifies the delay group, whose caption must follow the shown mode
        // that Shows used.
        const int item = field == &PatchRecord::DelayMode ? ShownDelayMode(r) : r.*field;
        values.push_back({group.name, Caption(group.items, item)});
    }
    // Only a stored 1 reads "on"; 0 and values above 1 read "off".
    for (const CheckBoxDescriptor& box : CheckBoxes())
        if (shown(box.section, box.name)) values.push_back({box.name, r.*box.field == 1 ? "on" : "off"});
    for (const BarDescriptor& bar : BarCatalogue())
        if (bar.field.Bound() && shown(bar.section, bar.name)) values.push_back({bar.name, BarText(r, bar)});
    // The MISC level: the one bar whose field the configuration chooses.
    const ConfigLayout& layout = LayoutOf(r.QuadConfig);
    // The pointer is both the label and the switch: when it is null, miscLevel is not used.
    if (layout.misc)
        values.push_back({layout.misc, std::to_string(r.*layout.miscLevel)});
    return values;
}

}  // namespace tw::bank
