#include "app/windows/Icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace tw::app {

namespace {

constexpr int kSize = 128;  // the drawing's own size

}  // namespace

// A control knob over a waveform on a dark panel, drawn rather than stored so
// that the program carries no picture file of its own.
void PaintIcon(QPainter& p, int size) {
    p.save();
    p.scale(size / double(kSize), size / double(kSize));
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient panel(0, 0, 0, kSize);
    panel.setColorAt(0, QColor(0x2b, 0x3a, 0x4f));
    panel.setColorAt(1, QColor(0x10, 0x16, 0x20));
    p.fillRect(QRect(0, 0, kSize, kSize), panel);

    // The waveform: a decaying sine across the lower part.
    QPainterPath wave;
    for (int x = 8; x <= kSize - 8; ++x) {
        const double t = (x - 8) / double(kSize - 16);
        const double y = 104 - 14 * std::exp(-2.2 * t) * std::sin(t * 6 * std::numbers::pi);
        if (x == 8)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    p.setPen(QPen(QColor(0x4f, 0xd1, 0xc5), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);

    // The knob with its scale of eleven ticks over 270 degrees.
    const QPointF centre(64, 52);
    p.setPen(QPen(QColor(0xe8, 0xe8, 0xe8), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i <= 10; ++i) {
        const double a = (225 - 27 * i) * std::numbers::pi / 180;
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(centre + dir * 38, centre + dir * 44);
    }
    QRadialGradient cap(centre - QPointF(10, 10), 40);
    cap.setColorAt(0, QColor(0xff, 0xc8, 0x57));
    cap.setColorAt(1, QColor(0xc0, 0x6a, 0x10));
    p.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 2));
    p.setBrush(cap);
    p.drawEllipse(centre, 32, 32);
    // The pointer on the seventh tick.
    const double pointer = (225 - 27 * 7) * std::numbers::pi / 180;
    p.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(std::cos(pointer), -std::sin(pointer)) * 8,
               centre + QPointF(std::cos(pointer), -std::sin(pointer)) * 28);
    p.restore();
}

QImage ProgramIcon(int size) {
    QImage icon(size, size, QImage::Format_RGB888);
    QPainter p(&icon);
    PaintIcon(p, size);
    return icon;
}

// Drawn once: the application and the About window both show it.
QImage ProgramIcon() {
    static const QImage icon = ProgramIcon(kSize);
    return icon;
}

}  // namespace tw::app
