#pragma once
// Conversion between a bank entry and the unit's own 128-byte program form.
// The unit's layout depends on the patch's configuration, packs several
// fields into bit fields, stores 16-bit values high byte first and signed
// values with an offset; the record holds everything in the editor's form.
#include <cstdint>

namespace tw {

constexpr int kPatchImageSize = 128;

// Builds the image of PatchBank[program] into image (128 bytes). Bytes the
// patch's layout does not use keep the caller's contents. Returns 1, touching
// nothing, when program is above 99; otherwise dumps the image to
// "patch_outquadgt.txt" and returns 0.
int EncodePatchImage(std::uint8_t program, std::uint8_t* image);

// Dumps image (128 bytes) to "patch_inquadgt.txt" and stores the fields it
// carries into PatchBank[program]; every other field keeps its value.
// Returns 1, touching nothing, when program is above 99; otherwise 0.
int DecodePatchImage(std::uint8_t program, const std::uint8_t* image);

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
