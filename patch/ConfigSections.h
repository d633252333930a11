#pragma once
// What each effect configuration shows: one row per configuration, and the
// one function that says, from these rows and the record's own modes,
// whether a record shows a section. The editor lays its boxes out by the
// same rows; the tools list what a patch shows by the same function.
#include <cstdint>

#include "patch/PatchRecord.h"
#include "patch/RecordField.h"

namespace tw {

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

struct ConfigSections {
    ReverbLayout reverb;
    bool delay;
    bool multitap;          // the delay mode list offers "Multitap"
    PitchArea pitchArea;
    bool eq3;
    bool eq3Mode;           // the 3-band EQ's mode group, while the 3-band EQ is shown
    bool eq5;
    bool graphicEq;
    ResonatorLayout resonator;
    bool master;            // the master level in the mix
    bool mixPitch;          // the pitch level in the mix
    const char* misc;       // the MISC level's name; nullptr when it is hidden
    std::uint8_t PatchRecord::*miscLevel;  // the level the MISC bar shows and edits
    bool preampOut;         // the preamp's output level
};

// The sections of configuration c. Values above 7 come only from received
// or loaded data; they leave the reverb and pitch areas as they were.
const ConfigSections& SectionsOf(int c);

// Whether the record shows the section: by its configuration, its delay
// mode as shown and its EQ mode. The sections above the others and the
// preamp and mix are always shown.
bool Shows(const PatchRecord& record, Section section);

// The configuration's name as the configuration group shows it: a value
// beyond the list selects the last item.
const char* ShownConfigName(int c);

// The delay mode a patch shows: a multitap mode where the configuration's
// delay has no multitap falls back to mono (a configuration without a delay
// keeps its mode).
std::uint8_t ShownDelayMode(const PatchRecord& patch);

}  // namespace tw
