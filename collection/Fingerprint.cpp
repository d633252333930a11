#include "collection/Fingerprint.h"

#include <cstdio>
#include <cstring>

#include "patch/PatchImage.h"

namespace tw::collection {

std::uint64_t Hash64(const void* bytes, std::size_t count, std::uint64_t seed) {
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    std::uint64_t h = seed;
    for (std::size_t i = 0; i < count; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::uint64_t SoundFingerprint(const PatchRecord& record) {
    // The image, not the record: a bank file's record keeps fields the unit
    // never hears of, which make no difference to the sound.
    PatchRecord unnamed = record;
    std::memset(unnamed.Name, 0, sizeof unnamed.Name);
    std::uint8_t image[kPatchImageSize] = {};
    EncodeImage(unnamed, image);
    return Hash64(image, sizeof image);
}

std::string HexText(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace tw::collection
