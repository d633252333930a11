#pragma once
// One patch as the editor shows it: a fixed 208-byte record made from the
// field list of PatchFields.h. The native bank file is the bank's memory
// image, so this layout is also a file format.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "patch/PatchFields.h"

namespace tw {

// A 16-bit field stored little-endian whatever the host's byte order, with no
// alignment requirement so that it can sit at an odd offset if ever needed.
class U16LE {
public:
    U16LE() = default;
    constexpr U16LE(std::uint16_t v) { set(v); }
    constexpr operator std::uint16_t() const {
        return static_cast<std::uint16_t>(bytes_[0] | (bytes_[1] << 8));
    }
    constexpr U16LE& operator=(std::uint16_t v) { set(v); return *this; }

private:
    constexpr void set(std::uint16_t v) {
        bytes_[0] = static_cast<std::uint8_t>(v & 0xFF);
        bytes_[1] = static_cast<std::uint8_t>(v >> 8);
    }
    std::uint8_t bytes_[2];
};
static_assert(sizeof(U16LE) == 2 && alignof(U16LE) == 1);

// A field's type in the record: count elements of its kind's stored type.
template <FieldKind kind> struct StoredAs { using type = std::uint8_t; };
template <> struct StoredAs<FieldKind::S8> { using type = std::int8_t; };
template <> struct StoredAs<FieldKind::U16> { using type = U16LE; };
template <FieldKind kind, std::size_t count>
using RecordMember = std::conditional_t<count == 1, typename StoredAs<kind>::type,
                                        typename StoredAs<kind>::type[count]>;

struct PatchRecord {
#define TW_PATCH_MEMBER(name, offset, kind, count) RecordMember<FieldKind::kind, count> name;
    TW_PATCH_FIELDS(TW_PATCH_MEMBER)
#undef TW_PATCH_MEMBER
};

constexpr int kPatchRecordSize = 208;
static_assert(sizeof(PatchRecord) == kPatchRecordSize);
static_assert(std::is_trivial_v<PatchRecord> && std::is_standard_layout_v<PatchRecord>);

// The list's offsets are the struct's, and its fields cover the record
// byte for byte, each starting where the one before ends.
#define TW_PATCH_OFFSET(name, offset, kind, count) \
    static_assert(offsetof(PatchRecord, name) == (offset), #name);
TW_PATCH_FIELDS(TW_PATCH_OFFSET)
#undef TW_PATCH_OFFSET

constexpr bool FieldsCoverTheRecord() {
    std::size_t next = 0;
    for (const PatchField& f : kPatchFields) {
        if (f.offset != next) return false;
        next += f.Bytes();
    }
    return next == kPatchRecordSize;
}
static_assert(FieldsCoverTheRecord());

}  // namespace tw
