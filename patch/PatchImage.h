#pragma once
// Conversion between a patch record and the unit's own 128-byte program form.
// The unit's layout depends on the patch's configuration, packs several
// fields into bit fields, stores 16-bit values high byte first and signed
// values with an offset; the record holds everything in the editor's form.
#include <array>
#include <cstdint>

#include "patch/PatchBank.h"
#include "patch/PatchImageLayout.h"

namespace tw {

// The pure conversions: no log, no dump file, no shared state, so any
// thread may run them on records of its own.
// Writes the bytes the record's layout uses into image (128 bytes); every
// other byte keeps the caller's contents.
void EncodeImage(const PatchRecord& record, std::uint8_t* image);
// Stores the fields image (128 bytes) carries into record; every other field
// keeps its value.
void DecodeImage(const std::uint8_t* image, PatchRecord& record);

// Per record byte: whether the unit keeps it, that is, whether the record's
// image carries it to the unit and back into the record.
std::array<bool, kPatchRecordSize> CarriedBytes(const PatchRecord& record);

// Builds the image of bank[program] into image (128 bytes). Returns 1,
// touching nothing, when program is above 99; otherwise 0.
int EncodePatchImage(const PatchBankData& bank, std::uint8_t program, std::uint8_t* image);

// Stores image (128 bytes) into bank[program]. Returns 1, touching nothing,
// when program is above 99; otherwise 0.
int DecodePatchImage(PatchBankData& bank, std::uint8_t program, const std::uint8_t* image);

// 16-bit values in image bytes, unsigned.
inline std::uint16_t GetU16Split(const std::uint8_t* image, int low, int high) {
    return static_cast<std::uint16_t>(image[high] * 256 + image[low]);
}
inline std::uint16_t GetU16BE(const std::uint8_t* image, int p) {
    return GetU16Split(image, p + 1, p);
}
inline void PutU16Split(std::uint16_t v, std::uint8_t* image, int low, int high) {
    image[high] = static_cast<std::uint8_t>(v / 256);
    image[low] = static_cast<std::uint8_t>(v % 256);
}
inline void PutU16BE(std::uint16_t v, std::uint8_t* image, int p) {
    PutU16Split(v, image, p + 1, p);
}

}  // namespace tw
