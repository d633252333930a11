/*
 * Decides what the editor shows for each effect configuration, by looking up a constant table with
 * the configuration number. Numbers outside the table get a separate fallback row, so callers
 * always receive a usable layout. ShownDelayMode builds on that lookup to adjust a patch's delay
 * mode without changing the patch.
 */
#include "editor/ConfigLayout.h"

#include <algorithm>
#include <iterator>

#include "patch/Config.h"

namespace tw::editor {
namespace {

using enum ReverbLayout;
using Area = PitchArea;
using Res = ResonatorLayout;
using P = PatchRecord;

// The row's position is the configuration number, so rows must not be reordered. The misc caption
// and level go together: both are set or both are null.
constexpr ConfigLayout kLayouts[] = {
    // reverb          delay   multitap   pitch area      pitch line               eq3     eq3Mode   eq5     graphic   resonator               master   mixPitch   misc        misc level       preampOut
    {AllControls,    420,    false,     Area::Pitch,    "Redraw pitch",          true,   true,     false,  false,    Res::WithEqResonators,  true,    true,      nullptr,    nullptr,         true},  // Eq-Pitch-Delay-Reverb
    {AllControls,    420,    false,     Area::Leslie,   "Redraw leslie",         false,  false,    false,  false,    Res::Hidden,            true,    false,     "Leslie",   &P::MixLeslie,   true},  // Leslie-Delay-Reverb
    {Hidden,         420,    false,     Area::None,     "Redraw no-pitch",       false,  false,    false,  true,     Res::Hidden,            true,    false,     nullptr,    nullptr,         true},  // Graphic Eq-Delay
    {Hidden,         420,    true,      Area::Pitch,    "Redraw pitch",          false,  false,    true,   false,    Res::WithEqResonators,  true,    true,      nullptr,    nullptr,         true},  // 5 Band Eq-Pitch-Delay
    {WithoutInput1,  0,      false,     Area::Chorus,   "Redraw reverb chorus",  true,   false,    false,  false,    Res::Hidden,            true,    false,     nullptr,    nullptr,         true},  // 3 Band Eq-Reverb
    {AllControls,    420,    false,     Area::RingMod,  nullptr,                 false,  false,    false,  false,    Res::Hidden,            true,    false,     "RingMod",  &P::MixRingMod,  true},  // Ring Mod-Delay-Reverb
    {AllControls,    660,    false,     Area::None,     "Redraw no-pitch",       false,  false,    false,  false,    Res::Shown,             true,    false,     "Reson.",   &P::MixPitch,    true},  // Resonator-Delay-Reverb
    {Hidden,         420,    false,     Area::None,     "Redraw no-pitch",       false,  false,    false,  false,    Res::Hidden,            false,   false,     nullptr,    nullptr,         false},  // Sampling
};

// Guards the number of rows, not their order.
static_assert(std::size(kLayouts) == kConfigCount, "one layout per configuration");

// Any other value: the reverb and pitch areas stay as they were, and every
// rule that names the configurations it leaves out applies.
constexpr ConfigLayout kOtherLayout =
    {Keep,           420,    false,     Area::Keep,     nullptr,                 false,  false,    false,  false,    Res::Hidden,            true,    false,     nullptr,    nullptr,         true};

}  // namespace

const ConfigLayout& LayoutOf(int c) {
    // Negative numbers are tested first; the cast keeps the second comparison signed.
    if (c < 0 || c >= static_cast<int>(std::size(kLayouts))) return kOtherLayout;
    return kLayouts[c];
}

// Unlike LayoutOf, this clamps: 9 shows the last name but takes the fallback layout.
const char* ShownConfigName(int c) { return kConfigNames[std::clamp(c, 0, kConfigCount - 1)]; }

std::uint8_t ShownDelayMode(const PatchRecord& p) {
    const ConfigLayout& layout = LayoutOf(p.QuadConfig);
    // The conditional covers the whole chain of tests. Mode 3 becomes 0 in configuration 0, stays
    // 3 in configuration 3, which has multitap, and stays 3 in configuration 4, whose delay is
    // hidden. The fallback layout has a delay without multitap, so there it becomes 0 too.
    return layout.delayLeft != 0 && !layout.multitap && p.DelayMode == kMultitapMode ? 0 : p.DelayMode;
}

}  // namespace tw::editor
