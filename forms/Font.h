#pragma once
// The windows' font: the desktop's own sans-serif font, semi-condensed, with
// its character height in pixels, so that captions fit the pixel layout of
// the windows.
#include <QFont>

namespace tw::forms {

QFont DesignFont(int pixelHeight);

// Every window's font: the 8-point face the windows were laid out with.
constexpr int kWindowFontPixels = 11;

}  // namespace tw::forms
