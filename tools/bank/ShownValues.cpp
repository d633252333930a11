#include "tools/bank/ShownValues.h"

#include "patch/ConfigSections.h"
#include "patch/Parameters.h"
#include "patch/ShownText.h"
#include "tools/bank/RecordFields.h"

namespace tw::bank {

namespace {

// Element by element for the taps and modulation slots.
std::string Text(const PatchRecord& r, const Parameter& p) {
    const int elements = p.field.element == Element::None ? 1 : kSlots;
    std::string text;
    for (int i = 0; i < elements; ++i) text += (i ? " " : "") + ShownText(p, r, i);
    return text;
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
