/*
 * Answers what a record shows from a constant table with one row per configuration. SectionsOf
 * picks the row by the QuadConfig byte, with a spare row for bytes beyond the table, and Shows
 * combines that row with the record's delay and EQ modes. ShownDelayMode corrects the delay mode
 * first, so that the delay sections agree with the mode on display. The record is only read.
 */
#include "patch/ConfigSections.h"

#include <algorithm>
#include <iterator>

#include "patch/Config.h"

namespace tw {
namespace {

using enum ReverbLayout;
using Area = PitchArea;
using Res = ResonatorLayout;
using P = PatchRecord;

// These are item indexes and must follow the lists in Parameters.h: "Stereo" is item 1 of
// kDelayModes, and "Eq/Resonator" is item 1 of both kEq5Modes and kEq3Modes.
constexpr std::uint8_t kStereo = 1;
constexpr std::uint8_t kEqWithResonators = 1;

// The row's index is the stored configuration byte, so rows must stand in the order of Config; the
// assertion below checks their number, not their order. The resonator row shows MixPitch as its
// MISC level and so turns mixPitch off, which keeps that byte from appearing on two bars.
constexpr ConfigSections kSections[] = {
    // reverb          delay   multitap   pitch area      eq3     eq3Mode   eq5     graphic   resonator               master   mixPitch   misc        misc level       preampOut
    {AllControls,    true,   false,     Area::Pitch,    true,   true,     false,  false,    Res::WithEqResonators,  true,    true,      nullptr,    nullptr,         true},  // Eq-Pitch-Delay-Reverb
    {AllControls,    true,   false,     Area::Leslie,   false,  false,    false,  false,    Res::Hidden,            true,    false,     "Leslie",   &P::MixLeslie,   true},  // Leslie-Delay-Reverb
    {Hidden,         true,   false,     Area::None,     false,  false,    false,  true,     Res::Hidden,            true,    false,     nullptr,    nullptr,         true},  // Graphic Eq-Delay
    {Hidden,         true,   true,      Area::Pitch,    false,  false,    true,   false,    Res::WithEqResonators,  true,    true,      nullptr,    nullptr,         true},  // 5 Band Eq-Pitch-Delay
    {WithoutInput1,  false,  false,     Area::Chorus,   true,   false,    false,  false,    Res::Hidden,            true,    false,     nullptr,    nullptr,         true},  // 3 Band Eq-Reverb
    {AllControls,    true,   false,     Area::RingMod,  false,  false,    false,  false,    Res::Hidden,            true,    false,     "RingMod",  &P::MixRingMod,  true},  // Ring Mod-Delay-Reverb
    {AllControls,    true,   false,     Area::None,     false,  false,    false,  false,    Res::Shown,             true,    false,     "Reson.",   &P::MixPitch,    true},  // Resonator-Delay-Reverb
    {Hidden,         true,   false,     Area::None,     false,  false,    false,  false,    Res::Hidden,            false,   false,     nullptr,    nullptr,         false},  // Sampling
};

static_assert(std::size(kSections) == kConfigCount, "one row per configuration");

// Any other value: the reverb and pitch areas stay as they were, and every
// rule that names the configurations it leaves out applies.
constexpr ConfigSections kOtherSections =
    {Keep,           true,   false,     Area::Keep,     false,  false,    false,  false,    Res::Hidden,            true,    false,     nullptr,    nullptr,         true};

}  // namespace

// Both results are constants with static storage, so the reference stays valid for the whole run.
const ConfigSections& SectionsOf(int c) {
    if (c < 0 || c >= static_cast<int>(std::size(kSections))) return kOtherSections;
    return kSections[c];
}

// Works from the delay mode as shown, not as stored: with configuration 0 and a stored mode of 3
// the mode counts as 0, so DelayLeft shows while DelayRight and Taps do not.
bool Shows(const PatchRecord& r, Section section) {
    const ConfigSections& s = SectionsOf(r.QuadConfig);
    const std::uint8_t delayMode = ShownDelayMode(r);
    const bool multitap = delayMode == kMultitapMode;
    switch (section) {
        case Section::PreampOut: return s.preampOut;
        case Section::MixMaster: return s.master;
        case Section::MixPitch: return s.mixPitch;
        case Section::Delay: return s.delay;
        case Section::DelayLeft: return s.delay && !multitap;
        case Section::DelayRight: return s.delay && delayMode == kStereo;
        case Section::Taps: return s.delay && multitap;
        case Section::Pitch: return s.pitchArea == PitchArea::Pitch;
        case Section::Chorus: return s.pitchArea == PitchArea::Chorus;
        case Section::RingMod: return s.pitchArea == PitchArea::RingMod;
        case Section::Leslie: return s.pitchArea == PitchArea::Leslie;
        // Keep counts as not shown, since a record alone cannot tell what the box held before; the
        // four pitch area tests above treat Area::Keep the same way.
        case Section::Reverb: return s.reverb == AllControls || s.reverb == WithoutInput1;
        case Section::ReverbInput1: return s.reverb == AllControls;
        case Section::GraphicEq: return s.graphicEq;
        case Section::Eq5: return s.eq5;
        case Section::Eq3: return s.eq3;
        case Section::Eq3Mode: return s.eq3 && s.eq3Mode;
        case Section::Resonator:
            return s.resonator == Res::Shown || (s.resonator == Res::WithEqResonators && r.EqMode == kEqWithResonators);
        case Section::Patch:
        case Section::Preamp:
        case Section::ModSlot:
        case Section::Mix:
            return true;
    }
    return true;
}

// A byte of 9 is named "Sampling" here, yet SectionsOf gives it kOtherSections and not the
// Sampling row.
const char* ShownConfigName(int c) { return kConfigNames[std::clamp(c, 0, kConfigCount - 1)]; }

// Only the returned mode changes; the record keeps its byte, so multitap is back once a
// configuration that offers it is chosen.
std::uint8_t ShownDelayMode(const PatchRecord& p) {
    const ConfigSections& s = SectionsOf(p.QuadConfig);
    return s.delay && !s.multitap && p.DelayMode == kMultitapMode ? 0 : p.DelayMode;
}

}  // namespace tw
