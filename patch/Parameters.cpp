#include "patch/Parameters.h"

#include <algorithm>
#include <utility>

namespace tw {
namespace {

using enum BarKind;

// A bar's kind says how wide and how signed its field is; a choice and a
// switch hold a byte, and so do the fields a mode chooses for a bar.
constexpr bool FitsItsField(const Parameter& p) {
    if (!p.chosen.empty()) return p.type == ParamType::Bar && (p.kind == Inverted || p.kind == Direct);
    if (!p.field.Bound()) return true;  // a parameter with its own rules
    const auto& m = p.field.member;
    const bool array = p.field.element != Element::None;
    if (p.type != ParamType::Bar) return !array && std::holds_alternative<Bytes8>(m);
    switch (p.kind) {
        case Inverted:
        case Direct:
            return array ? std::holds_alternative<SlotBytes>(m) : std::holds_alternative<Bytes8>(m);
        case Signed:
        case SignedVertical:
        case GraphicBand:
            return array ? std::holds_alternative<SlotSigned>(m) : std::holds_alternative<Signed8>(m);
        case Inverted16:
        case Direct16:
        case EqGain:
            return !array && std::holds_alternative<Word16>(m);
        case Unbound:
            return false;
    }
    return false;
}
static_assert(std::ranges::all_of(params::kParameters, FitsItsField), "a parameter's field does not fit its kind");

constexpr bool NamedOnce() {
    const auto all = Parameters();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (std::string_view(all[i].name) == all[j].name) return false;
    return true;
}
static_assert(NamedOnce(), "two parameters of one name");

int Elements(const RecordField& field) { return field.element == Element::None ? 1 : kSlots; }

}  // namespace

ValueRange RangeOf(const Parameter& p) {
    if (p.type != ParamType::Bar || p.kind == Unbound || p.kind == GraphicBand) {
        // A graphic band stores its level, the negated position.
        if (p.kind == GraphicBand) return {-p.max, -p.min};
        return {p.min, p.max};
    }
    const int a = ReadValue(p.kind, p.max, p.min);
    const int b = ReadValue(p.kind, p.max, p.max);
    return {std::min(a, b), std::max(a, b)};
}

namespace {

// Each field the table binds, once, with the first parameter that shows it
// and that parameter's range, in the table's order.
struct CheckedField {
    const Parameter* parameter;
    RecordField field;
    ValueRange range;
};

const std::vector<CheckedField>& CheckedFields() {
    static const std::vector<CheckedField> fields = [] {
        std::vector<CheckedField> all;
        const auto add = [&](const Parameter& p, const RecordField& field) {
            if (field.Bound() && std::ranges::none_of(all, [&](const CheckedField& f) { return f.field == field; }))
                all.push_back({&p, field, RangeOf(p)});
        };
        for (const Parameter& p : Parameters()) {
            add(p, p.field);
            for (const Bytes8 chosen : p.chosen) add(p, Field(chosen));
        }
        return all;
    }();
    return fields;
}

// Hands each value outside its range to found, in the table's order, while
// found asks for more.
template <typename Found>
void VisitOutOfRange(const PatchRecord& record, Found found) {
    for (const CheckedField& checked : CheckedFields())
        for (int i = 0; i < Elements(checked.field); ++i) {
            const int value = LoadField(record, checked.field, i);
            if ((value < checked.range.min || value > checked.range.max) &&
                !found(OutOfRange{checked.parameter, checked.field, i, value}))
                return;
        }
}

}  // namespace

std::vector<OutOfRange> OutOfRangeValues(const PatchRecord& record) {
    std::vector<OutOfRange> found;
    VisitOutOfRange(record, [&](const OutOfRange& value) {
        found.push_back(value);
        return true;
    });
    return found;
}

std::optional<OutOfRange> FirstOutOfRange(const PatchRecord& record) {
    std::optional<OutOfRange> first;
    VisitOutOfRange(record, [&](const OutOfRange& value) {
        first = value;
        return false;  // one is enough
    });
    return first;
}

// A text grows with its value's distance from zero, so the widest lies at an
// end of the field's range or, for the EQ gain's steps of 0.05, one step in.
std::string LongestText(const Parameter& p) {
    if (p.kind == Unbound) {  // shows its position, if anything
        const std::string low = std::to_string(p.min);
        const std::string high = std::to_string(p.max);
        return low.size() > high.size() ? low : high;
    }
    const ValueRange range = FieldRange(p.kind);
    std::string longest;
    for (const int value : {range.min, range.max, range.min + 1, range.max - 1}) {
        const std::string text = ShowText(p.kind, p.max, value, p.offset);
        if (text.size() > longest.size()) longest = text;
    }
    return longest;
}

}  // namespace tw
