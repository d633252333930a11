#pragma once
// Unit images for the bank file tests: image n carries the name "Image-NN"
// (bytes 106 to 119 of an image hold the name) among patterned bytes, with
// configuration n % 8 (byte 68) and a delay mode below multitap (byte 39),
// so that showing a decoded patch changes nothing in it.
#include <cstdint>
#include <string>
#include <vector>

#include "patch/PatchImage.h"
#include "sysex/SysExPacking.h"

namespace tw::testing {

inline std::vector<std::uint8_t> TestImage(int n) {
    std::vector<std::uint8_t> image(kPatchImageSize);
    for (int i = 0; i < kPatchImageSize; ++i) image[i] = static_cast<std::uint8_t>(n * 31 + i * 13);
    image[68] = static_cast<std::uint8_t>(n % 8);
    image[39] = static_cast<std::uint8_t>(n % 3);
    const std::string name = "Image-" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    for (int i = 0; i < kNameChars; ++i)
        image[106 + i] = i < static_cast<int>(name.size()) ? static_cast<std::uint8_t>(name[i]) : 0;
    return image;
}

// The 100 images one after the other, as in the unit's bank file.
inline std::vector<std::uint8_t> TestImages() {
    std::vector<std::uint8_t> all;
    for (int n = 0; n < 100; ++n) {
        const std::vector<std::uint8_t> image = TestImage(n);
        all.insert(all.end(), image.begin(), image.end());
    }
    return all;
}

// The 147 SysEx data bytes of an image.
inline std::vector<std::uint8_t> Packed(const std::vector<std::uint8_t>& image) {
    std::vector<std::uint8_t> packed(kPackedImageSize);
    EncodeToSysEx(image.data(), image.size(), packed.data(), packed.size());
    return packed;
}

// A bank dump as the unit sends it: the header with program 101, the 100
// packed images, EOX.
inline std::vector<std::uint8_t> BankDump() {
    std::vector<std::uint8_t> dump = {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x65};
    for (int n = 0; n < 100; ++n) {
        const std::vector<std::uint8_t> packed = Packed(TestImage(n));
        dump.insert(dump.end(), packed.begin(), packed.end());
    }
    dump.push_back(0xF7);
    return dump;
}

inline std::string NameOf(const PatchRecord& r) {
    return std::string(reinterpret_cast<const char*>(r.Name));
}

}  // namespace tw::testing
