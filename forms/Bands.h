#pragma once
// Tall drawing in bands. Qt's raster engine (6.4) hands every fill of 96 rows
// or more to its thread pool, in pieces, and waits for them: on a busy
// machine the hand-offs cost more than the fills, and a repaint of the panel
// holds the window thread for each tall bar and group frame (some 550 hand-
// offs, 5 ms, when the bank is locked). Drawn band by band under a clip, each
// fill stays on the window thread, and every pixel is the one drawing at once
// leaves.
#include <QPainter>
#include <QRect>
#include <algorithm>

namespace tw::forms {

inline constexpr int kBandRows = 64;
inline constexpr int kThreadedRows = 96;  // the height from which Qt hands a fill on

template <typename Draw>
void DrawInBands(QPainter& painter, const QRect& rect, Draw draw) {
    if (rect.height() < kThreadedRows) return draw();
    for (int top = rect.top(); top <= rect.bottom(); top += kBandRows) {
        painter.save();
        painter.setClipRect(QRect(rect.left(), top, rect.width(), std::min(kBandRows, rect.bottom() + 1 - top)),
                            Qt::IntersectClip);
        draw();
        painter.restore();
    }
}

}  // namespace tw::forms
