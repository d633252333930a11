/*
 * Turns a stored value into a bar position and a text, and a position back into a value and a
 * text, by a switch on the bar's kind. ShowPosition and ReadValue are inverses for the kinds that
 * write a field, so a change to one needs its match in the other. Nothing is kept between calls.
 */
#include "patch/BarTransforms.h"

#include <cstdio>

namespace tw {
namespace {

// The unit's EQ gain steps are 0.05 dB, worked in extended precision.
constexpr long double kEqGainStep = 0.05L;

}  // namespace

bool PositionFallsAsValueRises(BarKind kind) {
    switch (kind) {
        case BarKind::Inverted:
        case BarKind::Inverted16:
        case BarKind::SignedVertical:
        case BarKind::EqGain:
        case BarKind::GraphicBand:
            return true;
        case BarKind::Signed:
        case BarKind::Direct:
        case BarKind::Direct16:
        case BarKind::Unbound:
            return false;
    }
    return false;
}

// Unbound falls to the default too, where 0 to 255 is only a filler, as such a bar has no field.
ValueRange FieldRange(BarKind kind) {
    switch (kind) {
        case BarKind::Signed:
        case BarKind::SignedVertical:
        case BarKind::GraphicBand:
            return {-128, 127};
        case BarKind::Inverted16:
        case BarKind::Direct16:
        case BarKind::EqGain:
            return {0, 65535};
        default:
            return {0, 255};
    }
}

int ShowPosition(BarKind kind, int max, int value) {
    switch (kind) {
        case BarKind::Inverted:
        case BarKind::Inverted16:
        case BarKind::EqGain:
            return max - value;
        case BarKind::SignedVertical:
        case BarKind::GraphicBand:
            return -value;
        case BarKind::Signed:
        case BarKind::Direct:
        case BarKind::Direct16:
        case BarKind::Unbound:
            return value;
    }
    return value;
}

// The offset counts for Inverted alone: a stored 98 with offset 1 reads "99". An EqGain value
// equal to max is 0 dB, so with max 280 a stored 300 is 20 steps up and reads "1".
std::string ShowText(BarKind kind, int max, int value, int offset) {
    switch (kind) {
        case BarKind::Inverted:
            return std::to_string(value + offset);
        case BarKind::EqGain:
            return FormatEqGain(static_cast<long double>(value - max) * kEqGainStep);
        default:  // a graphic band's text is its level
            return std::to_string(value);
    }
}

// The casts wrap and do not clamp: Inverted with max 99 and position 100 gives -1, which becomes
// 255.
int ReadValue(BarKind kind, int max, int position) {
    switch (kind) {
        case BarKind::Inverted:
            return static_cast<std::uint8_t>(max - position);
        case BarKind::Inverted16:
        case BarKind::EqGain:
            return static_cast<std::uint16_t>(max - position);
        case BarKind::Signed:
            return static_cast<std::int8_t>(position);
        case BarKind::SignedVertical:
            return static_cast<std::int8_t>(-position);
        case BarKind::Direct:
            return static_cast<std::uint8_t>(position);
        case BarKind::Direct16:
            return static_cast<std::uint16_t>(position);
        case BarKind::GraphicBand:
        case BarKind::Unbound:
            return 0;  // these bars write no field
    }
    return 0;
}

// EqGain works from the position, which is max - value, so max cancels out: position -20 reads
// "1", as ShowText has it for 300 with max 280. The other kinds ignore the position and show
// stored.
std::string ReadText(BarKind kind, int position, int stored, int offset) {
    switch (kind) {
        case BarKind::Inverted:
            return std::to_string(stored + offset);
        case BarKind::EqGain:
            return FormatEqGain(static_cast<long double>(position) * -kEqGainStep);
        default:
            return std::to_string(stored);
    }
}

// Rounding to 15 digits hides that 0.05 has no exact binary form: three steps print "0.15".
std::string FormatEqGain(long double gain) {
    if (gain == 0) gain = 0;  // 0 x -0.05 is negative zero, which reads "0"
    char text[64];
    std::snprintf(text, sizeof text, "%.15Lg", gain);
    return text;
}

}  // namespace tw
