#pragma once
// The eight effect configurations of the unit, as stored in a patch's
// QuadConfig byte and listed in the configuration radio group.
#include <cstdint>

namespace tw {

enum class Config : std::uint8_t {
    EqPitchDelayReverb,
    LeslieDelayReverb,
    GraphicEqDelay,
    FiveBandEqPitchDelay,
    ThreeBandEqReverb,
    RingModDelayReverb,
    ResonatorDelayReverb,
    Sampling,
};

inline constexpr int kConfigCount = 8;

// The stored byte compared with a configuration; a byte beyond the list
// (from a file or the unit) equals none of them.
constexpr bool operator==(std::uint8_t stored, Config c) {
    return stored == static_cast<std::uint8_t>(c);
}
constexpr bool operator==(int stored, Config c) { return stored == static_cast<int>(c); }

// The names in the order of the configuration radio group.
inline constexpr const char* kConfigNames[kConfigCount] = {
    "Eq-Pitch-Delay-Reverb", "Leslie-Delay-Reverb", "Graphic Eq-Delay",
    "5 Band Eq-Pitch-Delay", "3 Band Eq-Reverb", "Ring Mod-Delay-Reverb",
    "Resonator-Delay-Reverb", "Sampling",
};

}  // namespace tw
