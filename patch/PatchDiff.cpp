/*
 * Builds the rows for two records in three passes: the name, the parameters by section, then the
 * raw values of fields that no parameter reaches. ComparePatches takes the last two passes from
 * BySection and Uncovered, whose lists are built once, on its first call, and hold pointers into
 * the parameter and field tables, so those tables must stay in place and unchanged. CompareBanks
 * runs it just for the slots whose bytes differ.
 */
#include "patch/PatchDiff.h"

#include <algorithm>
#include <cstring>

#include "patch/NameText.h"
#include "patch/ShownText.h"

namespace tw {
namespace {

// Compares the whole record, reserved bytes included, so two records can be unequal here although
// every row of their comparison matches.
bool Same(const PatchRecord& a, const PatchRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The parameters in the table's order within each section, the sections in
// their order on the panel.
std::vector<const Parameter*> BySection() {
    std::vector<const Parameter*> rows;
    for (const Parameter& p : Parameters()) rows.push_back(&p);
    std::ranges::stable_sort(rows, {}, [](const Parameter* p) { return p->section; });
    return rows;
}

// No text is distinct from every text, even an empty one, so a parameter that just one patch shows
// counts as a difference.
std::optional<std::string> TextIn(const Parameter& p, const PatchRecord& r, int i) {
    if (!ShowsValue(p, r)) return std::nullopt;
    return ShownText(p, r, i);
}

// Whether some parameter shows the field, in any record: the name stands
// for itself, the reserved bytes for nothing.
bool Covered(const PatchField& field) {
    if (field.kind == FieldKind::Text || field.kind == FieldKind::Reserved) return true;
    for (const Parameter& p : Parameters()) {
        // Element 0 stands for the whole array: a match at its offset covers every element.
        if (p.field.Bound() && FieldOffset(p.field, 0) == field.offset) return true;
        for (const Bytes8 chosen : p.chosen)
            if (FieldOffset(Field(chosen), 0) == field.offset) return true;
    }
    return false;
}

// The fields that no parameter shows, in the record's order.
std::vector<const PatchField*> Uncovered() {
    std::vector<const PatchField*> fields;
    for (const PatchField& field : kPatchFields)
        if (!Covered(field)) fields.push_back(&field);
    return fields;
}

int StoredValue(const PatchRecord& r, const PatchField& field, int i) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&r) + field.offset;
    switch (field.kind) {
        case FieldKind::S8:
            return static_cast<std::int8_t>(bytes[i]);
        case FieldKind::U16:
            // Low byte first: the bytes 44 and 1 give 44 + 1 * 256 = 300.
            return bytes[2 * i] | bytes[2 * i + 1] << 8;
        default:
            return bytes[i];
    }
}

}  // namespace

int PatchDiff::Differences() const {
    return static_cast<int>(std::ranges::count_if(rows, &DiffRow::Differs));
}

PatchDiff ComparePatches(const PatchRecord& a, const PatchRecord& b) {
    PatchDiff diff;
    diff.configurationsDiffer = a.QuadConfig != b.QuadConfig;
    diff.rows.push_back({nullptr, "Name", -1, NameText(a), NameText(b)});
    static const std::vector<const Parameter*> kBySection = BySection();
    for (const Parameter* p : kBySection) {
        if (!ShowsValue(*p, a) && !ShowsValue(*p, b)) continue;
        if (p->field.element == Element::None) {
            diff.rows.push_back({p, p->name, -1, TextIn(*p, a, 0), TextIn(*p, b, 0)});
            continue;
        }
        for (int i = 0; i < kSlots; ++i) diff.rows.push_back({p, p->name, i, TextIn(*p, a, i), TextIn(*p, b, i)});
    }
    static const std::vector<const PatchField*> kUncovered = Uncovered();
    for (const PatchField* field : kUncovered) {
        const int count = static_cast<int>(field->count);
        for (int i = 0; i < count; ++i) {
            // Unlike the parameter rows, equal values get no row, so each row added here counts in
            // Differences.
            const int was = StoredValue(a, *field, i), is = StoredValue(b, *field, i);
            if (was != is)
                diff.rows.push_back({nullptr, field->name, count > 1 ? i : -1, std::to_string(was), std::to_string(is)});
        }
    }
    // Needs the finished rows: no differing row but unequal bytes means that the change lies where
    // no row shows it, as in a reserved byte.
    diff.onlyHiddenDiffer = diff.Differences() == 0 && !Same(a, b);
    return diff;
}

std::vector<SlotDiff> CompareBanks(const PatchBankData& a, const PatchBankData& b) {
    std::vector<SlotDiff> slots;
    for (int n = 0; n < kBankSize; ++n)
        if (!Same(a[n], b[n])) slots.push_back({n, ComparePatches(a[n], b[n])});
    return slots;
}

}  // namespace tw
