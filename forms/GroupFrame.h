#pragma once
// The Fusion style's group box frame, drawn from its picture as the style
// draws it (qDrawBorderPixmap: corners copied, edges stretched), but with
// the picture's inside, one colour and most of the frame's area, filled as
// that colour instead of stretched as a picture at every paint. A panel of
// a dozen group boxes repainted whole spent a sixth of its time stretching
// those insides. The sides and the inside go in bands (forms/Bands.h).
class QPainter;
class QRect;

namespace tw::forms {

// Draws the frame the style draws into rect; false, drawing nothing, where
// the style's picture is not one this draws (its inside not one colour) or
// the painter's scale would make the fill differ from the stretched picture.
bool DrawGroupFrame(QPainter& painter, const QRect& rect);

}  // namespace tw::forms
