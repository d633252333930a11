/*
 * Walks the parameter table over a record and lets a callback replace each value. MoveValues picks
 * the fields and their range, then stores each answer before it goes on, so later parameters are
 * judged by the configuration and modes already moved. ValuesOf makes the same walk on a copy,
 * with a callback that only collects.
 */
#include "explore/Values.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "patch/ConfigSections.h"
#include "patch/ShownText.h"

namespace tw::explore {
namespace {

int Elements(const RecordField& field) { return field.element == Element::None ? 1 : kSlots; }

// The fields a bar of its own rules may show: the one its mode chooses now,
// or all of them.
std::vector<RecordField> FieldsOf(const Parameter& p, const PatchRecord& record, Reach reach) {
    if (p.field.Bound()) return {p.field};
    std::vector<RecordField> fields;
    if (reach == Reach::All) {
        for (const Bytes8 chosen : p.chosen) fields.push_back(Field(chosen));
    } else if (const RecordField shown = ShownField(p, record); shown.Bound()) {
        fields.push_back(shown);
    }
    return fields;
}

// The highest item the record offers: the delay modes without multitap where
// the configuration's delay has none.
int HighestItem(const Parameter& p, const PatchRecord& record) {
    // Every item from the multitap mode up is withheld. The configuration is read from the record
    // as it stands in the walk, so a configuration moved earlier counts.
    if (ByteField(p.field) == &PatchRecord::DelayMode && !SectionsOf(record.QuadConfig).multitap)
        return kMultitapMode - 1;
    return p.max;
}

// A configuration whose delay has no multitap would show a locked multitap
// delay as another mode: the configuration stays.
int Kept(const Value& value, int current, int moved, const PatchRecord& record, const Locks& locks) {
    if (ByteField(value.field) != &PatchRecord::QuadConfig || !locks.Locked(Lock::Delay)) return moved;
    const ConfigSections& sections = SectionsOf(moved);
    // Only a configuration that has a delay without multitap is turned down; one with no delay at
    // all is let through.
    return record.DelayMode == kMultitapMode && sections.delay && !sections.multitap ? current : moved;
}

}  // namespace

void StoreField(PatchRecord& record, const RecordField& field, int i, int value) {
    VisitField(record, field, i, [&](auto& f) {
        using T = std::remove_cvref_t<decltype(f)>;
        // The cast narrows without a check, so the value must already fit: 300 would end in an
        // unsigned byte as 44.
        if constexpr (std::is_same_v<T, U16LE>)
            f = static_cast<std::uint16_t>(value);
        else
            f = static_cast<T>(value);
    });
}

void MoveValues(PatchRecord& record, const Locks& locks, Reach reach, const Move& move) {
    // A field that several parameters show is moved once, by the first of them. Moved twice, a
    // morph at 0.5 from 0 to 100 would give 50 and then 75.
    std::vector<std::pair<RecordField, int>> done;
    for (const Parameter& p : Parameters()) {
        if (locks.Locked(LockOf(p.section))) continue;
        if (reach == Reach::Shown && !Shows(record, p.section)) continue;
        const bool item = p.type != ParamType::Bar;
        for (const RecordField& field : FieldsOf(p, record, reach)) {
            const ValueRange range = item ? ValueRange{p.min, HighestItem(p, record)} : RangeOf(p);
            for (int i = 0; i < Elements(field); ++i) {
                if (std::ranges::find(done, std::pair{field, i}) != done.end()) continue;
                done.emplace_back(field, i);
                const Value value{&p, field, i, range.min, range.max, item};
                const int current = LoadField(record, field, i);
                // Clamping applies even when move returns the current value, so content outside
                // its range is brought inside.
                const int moved = value.Clamped(move(value, current));
                StoreField(record, field, i, Kept(value, current, moved, record, locks));
            }
        }
    }
}

std::vector<Value> ValuesOf(const PatchRecord& record, const Locks& locks, Reach reach) {
    std::vector<Value> values;
    PatchRecord copy = record;
    MoveValues(copy, locks, reach, [&](const Value& value, int current) {
        values.push_back(value);
        return current;
    });
    return values;
}

}  // namespace tw::explore
