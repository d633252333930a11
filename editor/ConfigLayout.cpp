#include "editor/ConfigLayout.h"

#include <iterator>

#include "patch/Config.h"

namespace tw::editor {
namespace {

struct Place {
    int delayLeft;
    const char* pitchLine;
};

constexpr Place kPlaces[] = {
    {420, "Redraw pitch"},          // Eq-Pitch-Delay-Reverb
    {420, "Redraw leslie"},         // Leslie-Delay-Reverb
    {420, "Redraw no-pitch"},       // Graphic Eq-Delay
    {420, "Redraw pitch"},          // 5 Band Eq-Pitch-Delay
    {0, "Redraw reverb chorus"},    // 3 Band Eq-Reverb: no delay
    {420, nullptr},                 // Ring Mod-Delay-Reverb
    {660, "Redraw no-pitch"},       // Resonator-Delay-Reverb: the resonator takes the delay's place
    {420, "Redraw no-pitch"},       // Sampling
};
static_assert(std::size(kPlaces) == kConfigCount, "one place per configuration");

constexpr Place kOtherPlace = {420, nullptr};

// The resonator configuration shows the resonator box where the form puts
// it, the delay box moved aside. The EQ's resonators come with a delay box
// at that place, a pitch box and an EQ box: only the corner right of the
// pitch box, above the EQ, is left, and the box takes that corner's width,
// its right edge in line with the 3-band EQ's below.
constexpr Rect kResonatorPlace = {420, 1, 203, 217};
constexpr Rect kEqResonatorsPlace = {866, 1, 128, 217};

}  // namespace

ConfigLayout LayoutOf(int c) {
    const bool listed = c >= 0 && c < static_cast<int>(std::size(kPlaces));
    const Place& place = listed ? kPlaces[c] : kOtherPlace;
    const ConfigSections& sections = SectionsOf(c);
    return {sections, place.delayLeft,
            sections.resonator == ResonatorLayout::WithEqResonators ? kEqResonatorsPlace : kResonatorPlace,
            place.pitchLine};
}

}  // namespace tw::editor
