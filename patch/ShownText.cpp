/*
 * Finds the record field that a parameter shows, which may depend on the pre/post choice or the
 * configuration, and turns its value into text by the parameter's type.
 */
#include "patch/ShownText.h"

#include "patch/ConfigSections.h"

namespace tw {

RecordField ShownField(const Parameter& p, const PatchRecord& r) {
    if (p.chosen.empty()) return p.field;
    // Compares the address, not the contents: the parameter must refer to this very array to
    // follow PrePostEq. Any other non-empty list takes the configuration's level.
    if (p.chosen.data() == params::kPrePostLevels) return Field(p.chosen[r.PrePostEq == 0 ? 0 : 1]);
    const Bytes8 level = SectionsOf(r.QuadConfig).miscLevel;
    return level ? Field(level) : NoField;
}

bool ShowsValue(const Parameter& p, const PatchRecord& r) { return Shows(r, p.section) && ShownField(p, r).Bound(); }

std::string ShownText(const Parameter& p, const PatchRecord& r, int i) {
    const int value = LoadField(r, ShownField(p, r), i);
    switch (p.type) {
        case ParamType::Choice: {
            // The raw delay mode can name a delay that the configuration lacks, so the item comes
            // from ShownDelayMode instead.
            const int item = ByteField(p.field) == &PatchRecord::DelayMode ? ShownDelayMode(r) : value;
            if (item >= 0 && item < static_cast<int>(p.items.size())) return p.items[item];
            return "item " + std::to_string(item);
        }
        case ParamType::Switch:
            return value == 1 ? "on" : value == 0 ? "off" : std::to_string(value);
        case ParamType::Bar:
            return ShowText(p.kind, p.max, value, p.offset);
    }
    return {};
}

}  // namespace tw
