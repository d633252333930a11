#pragma once
// The bar kinds: how a stored field becomes a bar position and a text, and
// how a bar position becomes a stored field again. Vertical bars have their
// minimum at the top, so most of them store the distance from their maximum.
// "max" is the bar's own maximum, read when the transform runs.
#include <cstdint>
#include <string>

namespace tw {

enum class BarKind : std::uint8_t {
    Inverted,        // 8-bit unsigned, max - v, text v + offset
    Inverted16,      // 16-bit unsigned, max - v
    Signed,          // 8-bit signed, v
    SignedVertical,  // 8-bit signed, -v
    Direct,          // 8-bit unsigned, v
    Direct16,        // 16-bit unsigned, v
    EqGain,          // 16-bit unsigned, max - v, text in dB
    GraphicBand,     // 8-bit signed, -v, no text and no write-back
    Unbound,         // shows and stores no field
};

// Whether the bar's position falls as its value rises, so that a larger
// value stands nearer the bar's Min end; false for a bar bound to no value.
bool PositionFallsAsValueRises(BarKind kind);

// The lowest and highest value a bar's field can hold, whatever the bar's
// own range: records come from the unit and from files.
struct ValueRange {
    int min;
    int max;
};
ValueRange FieldRange(BarKind kind);

// The value is the field as stored, sign-extended for signed kinds and
// zero-extended otherwise. The bar clamps the position; the text does not.
int ShowPosition(BarKind kind, int max, int value);
std::string ShowText(BarKind kind, int max, int value, int offset);

// The field value a position stands for, truncated to the field's width.
int ReadValue(BarKind kind, int max, int position);
std::string ReadText(BarKind kind, int position, int stored, int offset);

// An EQ gain in dB: at most 15 significant digits, no exponent, no trailing
// zeros, '.' as the decimal point (the display swaps in the locale's).
std::string FormatEqGain(long double gain);

}  // namespace tw
