/*
 * Converts records to and from program images by walking one table of slots, each giving a record
 * offset, an image position and the condition under which it applies. Encoding takes the
 * conditions from the record, decoding takes them from the image, so the same table serves both
 * directions. CarriedBytes runs both sets of conditions over the table to find the bytes that
 * survive the round trip, and the bank functions add a range check on the program number.
 */
#include "patch/PatchImage.h"

#include "patch/PatchImageLayout.h"

namespace tw {

namespace {

constexpr std::uint8_t kLastProgram = kBankSize - 1;

// The record's bytes; its 16-bit fields are little-endian (U16LE).
std::uint8_t* Bytes(PatchRecord& r) { return reinterpret_cast<std::uint8_t*>(&r); }
const std::uint8_t* Bytes(const PatchRecord& r) {
    return reinterpret_cast<const std::uint8_t*>(&r);
}

// The conditions are a bit set indexed by the slot's when value, so several can hold at once.
bool Applies(const Slot& s, std::uint32_t conditions) {
    return conditions & (1u << static_cast<unsigned>(s.when));
}

// A width of 3 gives binary 111, and a width of 8 gives 255.
std::uint8_t Mask(const Slot& s) { return static_cast<std::uint8_t>((1u << s.width) - 1); }

// The equalizer condition is the top bit of its byte: 128 or more gives 1, anything lower 0. The
// other bits of that byte play no part here.
std::uint32_t DecodeConditions(const std::uint8_t* image) {
    return LayoutConditions(image[kImageConfigByte], image[kImageEqModeByte] >> 7, image[kImageDelayModeByte],
                            image[kImagePrePostByte] & 1);
}

// The record bytes a row stands for.
template <typename Fn>
void RowBytes(const Slot& s, Fn&& fn) {
    // A word slot ignores its count: it covers two record bytes when wide, otherwise one.
    const int count = s.kind == SlotKind::Word ? (s.wide ? 2 : 1) : s.count;
    for (int i = 0; i < count; ++i) fn(s.field + i);
}

}  // namespace

void EncodeImage(const PatchRecord& r, std::uint8_t* image) {
    const std::uint8_t* rec = Bytes(r);
    const std::uint32_t conditions =
        LayoutConditions(r.QuadConfig, r.EqMode == 1, r.DelayMode, r.PrePostEq != 0);

    for (const Slot& s : PatchImageLayout()) {
        if (s.decodeOnly || !Applies(s, conditions)) continue;
        if (s.kind == SlotKind::Word) {
            // A narrow field still fills both image bytes, the high one with zero.
            const int value = s.wide ? rec[s.field] | rec[s.field + 1] << 8 : rec[s.field];
            PutU16Split(static_cast<std::uint16_t>(value), image, s.low, s.pos);
            continue;
        }
        const std::uint8_t mask = Mask(s);
        for (int i = 0; i < s.count; ++i) {
            std::uint8_t& byte = image[s.pos + i * s.stride];
            // The offset is added before masking, so a negative value wraps into the slot's width.
            // With an add of 12 and a width of 5, -5 is stored as 251, and 263 & 31 leaves 7;
            // decoding takes 12 from 7 and gets -5 back.
            const unsigned value = (rec[s.field + i] + s.add) & mask;
            // Clears just this slot's bits, since other slots may share the byte.
            byte = static_cast<std::uint8_t>((byte & ~(mask << s.shift)) | value << s.shift);
        }
    }
}

void DecodeImage(const std::uint8_t* image, PatchRecord& r) {
    std::uint8_t* rec = Bytes(r);
    // The record's old configuration and modes have no say in which slots are read.
    const std::uint32_t conditions = DecodeConditions(image);

    for (const Slot& s : PatchImageLayout()) {
        if (!Applies(s, conditions)) continue;
        if (s.kind == SlotKind::Word) {
            const std::uint16_t value = GetU16Split(image, s.low, s.pos);
            rec[s.field] = static_cast<std::uint8_t>(value % 256);
            if (s.wide) rec[s.field + 1] = static_cast<std::uint8_t>(value / 256);
            continue;
        }
        const std::uint8_t mask = Mask(s);
        for (int i = 0; i < s.count; ++i) {
            const unsigned bits = (image[s.pos + i * s.stride] >> s.shift) & mask;
            rec[s.field + i] = static_cast<std::uint8_t>(bits - s.add);
        }
    }
    // Ends the name at its last byte, whatever the image held.
    r.Name[kNameChars] = 0;
}

// Written by encoding under the record's conditions and read back by
// decoding under the conditions its image then holds: a mode beyond its
// list may read as another once its bits are masked.
std::array<bool, kPatchRecordSize> CarriedBytes(const PatchRecord& r) {
    // Starts from zeros so that the conditions read back below depend on nothing but what encoding
    // wrote.
    std::uint8_t image[kPatchImageSize] = {};
    EncodeImage(r, image);
    const std::uint32_t encoded = LayoutConditions(r.QuadConfig, r.EqMode == 1, r.DelayMode, r.PrePostEq != 0);
    const std::uint32_t decoded = DecodeConditions(image);
    std::array<bool, kPatchRecordSize> written{}, carried{};
    for (const Slot& s : PatchImageLayout())
        if (!s.decodeOnly && Applies(s, encoded)) RowBytes(s, [&](int b) { written[b] = true; });
    for (const Slot& s : PatchImageLayout())
        if (Applies(s, decoded)) RowBytes(s, [&](int b) { carried[b] = written[b]; });
    return carried;
}

int EncodePatchImage(const PatchBankData& bank, std::uint8_t program, std::uint8_t* image) {
    if (program > kLastProgram) return 1;
    EncodeImage(bank[program], image);
    return 0;
}

int DecodePatchImage(PatchBankData& bank, std::uint8_t program, const std::uint8_t* image) {
    if (program > kLastProgram) return 1;
    DecodeImage(image, bank[program]);
    return 0;
}

}  // namespace tw
