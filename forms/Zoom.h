#pragma once
// The zoom of a part of a window laid out in pixels: every widget in it is
// placed and sized, and every font in it sized, at the design's pixels times
// the factor, so that the part is drawn anew at its size, sharp at every
// step, rather than scaled as a picture. The design is what a widget had
// when the zoom first saw it at 1; nothing is kept until the factor first
// leaves 1. Widgets a layout places are left to it.
#include <QPoint>
#include <QRect>

class QWidget;

namespace tw::forms {

// Scales the widgets under root (and root's own font and minimum size).
void SetZoom(QWidget* root, double factor);
// The factor root is zoomed by (1 unless SetZoom said otherwise).
double ZoomOf(const QWidget* root);

// Where a widget stands in the design, whatever the zoom.
QRect DesignPlace(const QWidget* widget);
// Moves widget to a design position, scaled by the zoom of the part it
// stands in, now and at every later zoom.
void MoveInDesign(QWidget* widget, QPoint place);
// Moves and sizes widget so, as MoveInDesign moves it.
void PlaceInDesign(QWidget* widget, QRect place);

}  // namespace tw::forms
