/*
 * Makes random valid records for tests and checks records against the parameter table. AllFields,
 * Elements and RangeFor expand a parameter into its fields, slots and range. ValidRecord writes
 * through that expansion, Faults tests values against the ranges, and MovableBytes turns the
 * expansion into a byte mask that KeptBytesChanged takes. The random values all come from the
 * caller's rng, so the same generator state gives the same record.
 */
#include "explore/tests/ValidRecords.h"

#include <array>
#include <cstring>
#include <type_traits>

#include "patch/ConfigSections.h"
#include "patch/Parameters.h"
#include "patch/PatchImage.h"

namespace tw::explore::testing {
namespace {

int Elements(const RecordField& field) { return field.element == Element::None ? 1 : kSlots; }

// A parameter whose own field is unbound contributes just its chosen bytes, and the list may be
// empty.
std::vector<RecordField> AllFields(const Parameter& p) {
    std::vector<RecordField> fields;
    if (p.field.Bound()) fields.push_back(p.field);
    for (const Bytes8 chosen : p.chosen) fields.push_back(Field(chosen));
    return fields;
}

ValueRange RangeFor(const Parameter& p) {
    return p.type == ParamType::Bar ? RangeOf(p) : ValueRange{p.min, p.max};
}

// VisitField passes the member with its own type, so one lambda serves every width. The casts
// narrow silently: value must already fit the field.
void Store(PatchRecord& record, const RecordField& field, int i, int value) {
    VisitField(record, field, i, [&](auto& f) {
        using T = std::remove_cvref_t<decltype(f)>;
        if constexpr (std::is_same_v<T, U16LE>)
            f = static_cast<std::uint16_t>(value);
        else
            f = static_cast<T>(value);
    });
}

// The offsets of the field's bytes in the record.
std::vector<std::size_t> BytesOf(const RecordField& field, int i) {
    // Just the addresses inside probe matter; its contents are not used.
    static PatchRecord probe;
    std::vector<std::size_t> bytes;
    VisitField(probe, field, i, [&](auto& f) {
        // A two-byte field starting at offset 10 gives 10 and 11.
        const auto at = static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(&f) -
                                                 reinterpret_cast<const std::uint8_t*>(&probe));
        for (std::size_t b = 0; b < sizeof f; ++b) bytes.push_back(at + b);
    });
    return bytes;
}

}  // namespace

PatchRecord ValidRecord(int config, std::mt19937_64& rng) {
    PatchRecord record;
    auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
    // Fills everything first, so that bytes the table does not describe stay random; the steps
    // below overwrite the rest.
    for (int i = 0; i < kPatchRecordSize; ++i) bytes[i] = static_cast<std::uint8_t>(rng());
    for (const Parameter& p : Parameters()) {
        // Both ends are included: for -5 to 5, rng() % 11 gives 0 to 10, so -5 to 5 is stored. The
        // range must not be empty, or the divisor could be zero.
        const ValueRange range = RangeFor(p);
        for (const RecordField& field : AllFields(p))
            for (int i = 0; i < Elements(field); ++i)
                Store(record, field, i, range.min + static_cast<int>(rng() % (range.max - range.min + 1)));
    }
    record.Name[kNameChars] = 0;  // the terminator the unit's image gives back
    record.QuadConfig = static_cast<std::uint8_t>(config);
    if (!SectionsOf(config).multitap && record.DelayMode == kMultitapMode) record.DelayMode = 0;
    // The bits of the fields no parameter describes that the image carries
    // (the modulation type's two, the resonators' seven), as the unit keeps them.
    const std::uint8_t reverbType = record.ReverbType;
    // Runs after the values are settled, so that the record returned holds what survives the
    // image.
    record = ThroughImage(record);
    record.ReverbType = reverbType;  // the sampling layout carries none
    return record;
}

std::string Faults(const PatchRecord& record) {
    std::string faults;
    for (const OutOfRange& o : OutOfRangeValues(record))
        faults += std::string(o.parameter->name) + "[" + std::to_string(o.element) + "]=" +
                  std::to_string(o.value) + " ";
    for (const Parameter& p : Parameters()) {
        const ValueRange range = RangeFor(p);
        for (const Bytes8 chosen : p.chosen) {
            const int value = record.*chosen;
            // Chosen bytes are read directly and held to the parameter's range, ends included.
            if (value < range.min || value > range.max)
                faults += std::string(p.name) + " level=" + std::to_string(value) + " ";
        }
    }
    if (record.QuadConfig >= kConfigCount) faults += "QuadConfig ";
    // A configuration without a delay keeps whatever mode it held.
    const ConfigSections& sections = SectionsOf(record.QuadConfig);
    // With a delay but no multitap, 2 passes and 3 is a fault; otherwise 3 passes too.
    if (record.DelayMode > (sections.multitap || !sections.delay ? 3 : 2)) faults += "DelayMode ";
    return faults;
}

std::vector<bool> MovableBytes(const Locks& locks) {
    std::vector<bool> movable(kPatchRecordSize, false);
    for (const Parameter& p : Parameters()) {
        // A byte shared by two parameters is movable as soon as one of them is unlocked.
        if (locks.Locked(LockOf(p.section))) continue;
        for (const RecordField& field : AllFields(p))
            for (int i = 0; i < Elements(field); ++i)
                for (const std::size_t b : BytesOf(field, i)) movable[b] = true;
    }
    return movable;
}

// movable needs an entry for each record byte. Differences at 3 and 17 give "3 17 ".
std::string KeptBytesChanged(const PatchRecord& before, const PatchRecord& after, const std::vector<bool>& movable) {
    const auto* a = reinterpret_cast<const std::uint8_t*>(&before);
    const auto* b = reinterpret_cast<const std::uint8_t*>(&after);
    std::string changed;
    for (int i = 0; i < kPatchRecordSize; ++i)
        if (!movable[i] && a[i] != b[i]) changed += std::to_string(i) + " ";
    return changed;
}

PatchRecord ThroughImage(const PatchRecord& record) {
    std::array<std::uint8_t, kPatchImageSize> image{};
    EncodeImage(record, image.data());
    // Starting from a copy keeps the values of fields that decoding does not write.
    PatchRecord decoded = record;
    DecodeImage(image.data(), decoded);
    return decoded;
}

}  // namespace tw::explore::testing
