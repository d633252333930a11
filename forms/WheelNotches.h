#pragma once
// One notch of the wheel is one step, whatever the desktop's lines per notch.
#include <QWheelEvent>

namespace tw::forms {

// The whole notches the event turns, up positive; the part of a notch that a
// fine-grained wheel gives is kept in pending until it makes one.
inline int WheelNotches(const QWheelEvent& event, int& pending) {
    constexpr int kNotch = 120;  // in eighths of a degree
    const QPoint delta = event.angleDelta();
    pending += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = pending / kNotch;
    pending %= kNotch;
    return notches;
}

}  // namespace tw::forms
