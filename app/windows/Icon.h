#pragma once
// The program's icon, 128 x 128 in 24-bit colour: shown by the About window,
// set on every window and installed for the desktop, there at every size
// and as a drawing.
#include <QImage>

class QPainter;

namespace tw::app {

QImage ProgramIcon();
// Drawn at size x size pixels.
QImage ProgramIcon(int size);
// Paints it into the square (0, 0, size, size).
void PaintIcon(QPainter& painter, int size);

}  // namespace tw::app
