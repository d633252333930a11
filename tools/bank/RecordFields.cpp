/*
 * Builds the list of a record's fields at compile time, reserved ones left out, and turns a
 * field's stored bytes into text.
 */
#include "tools/bank/RecordFields.h"

#include <array>

#include "patch/NameText.h"

namespace tw::bank {

namespace {

using enum FieldKind;

// Counted in a pass of its own because the array below needs its size as a constant; both passes
// must use the same test.
constexpr std::size_t kFieldCount = [] {
    std::size_t n = 0;
    for (const PatchField& f : kPatchFields) n += f.kind != Reserved;
    return n;
}();

constexpr std::array<RecordField, kFieldCount> kFields = [] {
    std::array<RecordField, kFieldCount> fields{};
    std::size_t n = 0;
    for (const PatchField& f : kPatchFields)
        if (f.kind != Reserved) fields[n++] = f;
    return fields;
}();

// Bytes FF give -1 as S8 but 255 as a plain byte; 2C 01 as U16 give 44 + 256 = 300.
int ElementValue(const std::uint8_t* p, FieldKind kind) {
    switch (kind) {
        case S8: return static_cast<std::int8_t>(p[0]);
        case U16: return p[0] | (p[1] << 8);  // stored little-endian
        default: return p[0];
    }
}


}  // namespace

std::span<const RecordField> RecordFields() { return kFields; }

std::string PatchName(const PatchRecord& record) { return NameText(record); }

std::string FieldValue(const PatchRecord& record, const RecordField& field) {
    if (field.kind == Text) return PatchName(record);
    // Offsets count bytes from the start of the record, hence the byte pointer; KindBytes gives
    // the step from one element to the next.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&record) + field.offset;
    std::string text;
    for (std::size_t i = 0; i < field.count; ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(ElementValue(p + i * KindBytes(field.kind), field.kind));
    }
    return text;
}

}  // namespace tw::bank
