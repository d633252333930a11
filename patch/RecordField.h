#pragma once
// The record field a parameter shows and edits, named by a member pointer,
// and the section of the panel it belongs to. The tap and modulation-slot
// fields are arrays: the number that picks their element goes with them.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "patch/PatchRecord.h"

namespace tw {

// A group of parameters that a configuration shows together, under one rule:
// a section of the panel, or the part of one that is shown by itself.
enum class Section : std::uint8_t {
    Patch,       // above the sections: number, name and configuration
    Preamp,
    PreampOut,   // not in the sampling configuration
    ModSlot,     // the slot that the modulation number picks
    Mix,
    MixMaster,   // not in the sampling configuration
    MixPitch,    // the configurations with a pitch section
    Delay,
    DelayLeft,   // the mono, stereo and ping-pong delays
    DelayRight,  // the stereo delay
    Taps,        // the multitap delay: the tap that the tap number picks
    Pitch,
    Chorus,
    RingMod,
    Reverb,
    ReverbInput1,  // the reverb's first input and its in-mix: not with the 3-band EQ
    GraphicEq,
    Eq5,
    Eq3,
    Eq3Mode,     // the 3-band EQ's mode, where it has resonators
    Leslie,
    Resonator,
};

// The number box that picks an array field's element.
enum class Element : std::uint8_t { None, Tap, ModSlot };

using Bytes8 = std::uint8_t PatchRecord::*;
using Signed8 = std::int8_t PatchRecord::*;
using Word16 = U16LE PatchRecord::*;
using SlotBytes = std::uint8_t (PatchRecord::*)[kSlots];
using SlotSigned = std::int8_t (PatchRecord::*)[kSlots];

struct RecordField {
    std::variant<std::monostate, Bytes8, Signed8, Word16, SlotBytes, SlotSigned> member;
    Element element = Element::None;

    constexpr bool Bound() const { return !std::holds_alternative<std::monostate>(member); }
    friend constexpr bool operator==(const RecordField&, const RecordField&) = default;
};

constexpr RecordField NoField{};
constexpr RecordField Field(Bytes8 m) { return {m}; }
constexpr RecordField Field(Signed8 m) { return {m}; }
constexpr RecordField Field(Word16 m) { return {m}; }
constexpr RecordField Field(SlotBytes m, Element e) { return {m, e}; }
constexpr RecordField Field(SlotSigned m, Element e) { return {m, e}; }

// The member of a one-byte field; nullptr for any other.
constexpr Bytes8 ByteField(const RecordField& field) {
    const Bytes8* member = std::get_if<Bytes8>(&field.member);
    return member ? *member : nullptr;
}

// Calls fn with a reference to the field of the record (element i of an
// array field); nothing for a control bound to no field.
template <typename Record, typename Fn>
void VisitField(Record& record, const RecordField& field, int i, Fn&& fn) {
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, SlotBytes> || std::is_same_v<M, SlotSigned>) {
                fn((record.*member)[i]);
            } else if constexpr (!std::is_same_v<M, std::monostate>) {
                fn(record.*member);
            }
        },
        field.member);
}

// The record byte where the field (element i of an array field) begins.
inline std::size_t FieldOffset(const RecordField& field, int i) {
    static const PatchRecord record{};
    std::size_t offset = 0;
    VisitField(record, field, i, [&](const auto& f) {
        offset = static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(&f) -
                                          reinterpret_cast<const std::uint8_t*>(&record));
    });
    return offset;
}

// The field's value, sign-extended for signed fields and zero-extended
// otherwise; 0 for no field.
inline int LoadField(const PatchRecord& record, const RecordField& field, int i) {
    int value = 0;
    VisitField(record, field, i, [&](const auto& f) { value = static_cast<int>(f); });
    return value;
}

}  // namespace tw
