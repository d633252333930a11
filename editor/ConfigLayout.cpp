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

}  // namespace

ConfigLayout LayoutOf(int c) {
    const bool listed = c >= 0 && c < static_cast<int>(std::size(kPlaces));
    const Place& place = listed ? kPlaces[c] : kOtherPlace;
    return {SectionsOf(c), place.delayLeft, place.pitchLine};
}

}  // namespace tw::editor
