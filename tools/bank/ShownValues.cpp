#include "tools/bank/ShownValues.h"

#include "patch/ConfigSections.h"
#include "patch/Parameters.h"
#include "tools/bank/RecordFields.h"

namespace tw::bank {

namespace {

// Element by element for the taps and modulation slots.
std::string BarText(const PatchRecord& r, const Parameter& bar) {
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

std::string Caption(std::span<const char* const> items, int index) {
    if (index >= 0 && index < static_cast<int>(items.size())) return items[index];
    return "item " + std::to_string(index);
}

std::string Text(const PatchRecord& r, const Parameter& p) {
    switch (p.type) {
        case ParamType::Choice: {
            const bool delayMode = ByteField(p.field) == &PatchRecord::DelayMode;
            return Caption(p.items, delayMode ? ShownDelayMode(r) : LoadField(r, p.field, 0));
        }
        case ParamType::Switch:
            return LoadField(r, p.field, 0) == 1 ? "on" : "off";
        case ParamType::Bar:
            return BarText(r, p);
    }
    return {};
}

}  // namespace

std::vector<ShownValue> ShownValues(const PatchRecord& r) {
    std::vector<ShownValue> values{{"Name", PatchName(r)}};
    for (const ParamType type : {ParamType::Choice, ParamType::Switch, ParamType::Bar})
        for (const Parameter& p : Parameters())
            if (p.type == type && p.field.Bound() && Shows(r, p.section)) values.push_back({p.name, Text(r, p)});
    // The MISC level: the one bar whose field the configuration chooses.
    const ConfigSections& sections = SectionsOf(r.QuadConfig);
    if (sections.misc)
        values.push_back({sections.misc, std::to_string(r.*sections.miscLevel)});
    return values;
}

}  // namespace tw::bank
