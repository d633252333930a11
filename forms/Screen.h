#pragma once
// The size of the primary display in pixels, and the place of a window on it.
#include <QRect>
#include <QSize>

namespace tw::forms {

int ScreenWidth();
int ScreenHeight();

// The primary display less what the desktop keeps for itself (panels, docks).
QRect AvailableArea();

// A window of this outer size centred on the area, and made no larger than
// the area, so that its frame and its menu bar stay on the screen.
QRect FitOnScreen(QSize outer, const QRect& area);
// The window's outer rectangle made no larger than the area and moved the
// least that puts it inside.
QRect KeepOnScreen(const QRect& outer, const QRect& area);

}  // namespace tw::forms
