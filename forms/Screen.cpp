/*
 * Reads the primary screen's geometry and computes window rectangles. The two placing functions
 * use nothing but their arguments, so the area may be any rectangle.
 */
#include "forms/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace tw::forms {

int ScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width(); }
int ScreenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }

QRect AvailableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QRect FitOnScreen(QSize outer, const QRect& area) {
    const QSize size = outer.boundedTo(area.size());
    // An 800 pixel wide window in an area 1920 wide from 0 gets left 560.
    return {area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2,
            size.width(), size.height()};
}

QRect KeepOnScreen(const QRect& outer, const QRect& area) {
    const QSize size = outer.size().boundedTo(area.size());
    // Bounding the size first keeps the upper limit from falling below the lower, which std::clamp
    // requires. With that area and width, a left of 1500 becomes 1120.
    const int left = std::clamp(outer.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(outer.top(), area.top(), area.top() + area.height() - size.height());
    return {left, top, size.width(), size.height()};
}

}  // namespace tw::forms
