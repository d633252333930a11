#pragma once
// What each effect configuration shows: one row per configuration, read by
// the layout step of every section. Several group boxes share one place on
// the panel, and only the ones the configuration uses are shown.
#include <cstdint>

#include "patch/PatchRecord.h"

namespace tw::editor {

enum class ReverbLayout : std::uint8_t {
    Keep,           // the reverb box stays as it was
    Hidden,
    AllControls,
    WithoutInput1,  // the reverb's first input and its in-mix are not used
};

// The one box shown at the pitch section's place, if any.
enum class PitchArea : std::uint8_t { Keep, None, Pitch, Leslie, RingMod, Chorus };

enum class ResonatorLayout : std::uint8_t {
    Hidden,
    WithEqResonators,  // shown while the EQ runs with resonators
    Shown,
};

// The delay mode that only a layout with multitap offers.
inline constexpr std::uint8_t kMultitapMode = 3;

struct ConfigLayout {
    ReverbLayout reverb;
    int delayLeft;          // the delay box's left edge; 0 when it is hidden
    bool multitap;          // the delay mode list offers "Multitap"
    PitchArea pitchArea;
    const char* pitchLine;  // logged among the pitch area's values; nullptr for none
    bool eq3;
    bool eq3Mode;           // the 3-band EQ's mode group, while the 3-band EQ is shown
    bool eq5;
    bool graphicEq;
    ResonatorLayout resonator;
    bool master;            // the master level in the mix
    bool mixPitch;          // the pitch level in the mix
    const char* misc;       // the MISC level's caption; nullptr when it is hidden
    std::uint8_t PatchRecord::*miscLevel;  // the level the MISC bar shows and edits
    bool preampOut;         // the preamp's output level
};

// The layout of configuration c. Values above 7 come only from received or
// loaded data; they leave the reverb and pitch areas as they were.
const ConfigLayout& LayoutOf(int c);

// The configuration's name as the configuration group shows it: a value
// beyond the list selects the last item.
const char* ShownConfigName(int c);

// The delay mode a patch shows: a multitap mode where the configuration's
// delay has no multitap falls back to mono (a configuration without a delay
// keeps its mode).
std::uint8_t ShownDelayMode(const PatchRecord& patch);

}  // namespace tw::editor
