/*
 * Draws a frame as nine parts cut from one picture: four corners at their own size, four edges
 * stretched along their length, and an inside filled with a plain colour. Picture loads and checks
 * the image once; DrawGroupFrame tests everything that could rule the shortcut out before its
 * first stroke, so a caller told false can draw the frame another way.
 */
#include "forms/GroupFrame.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <optional>

#include "forms/Bands.h"

namespace tw::forms {
namespace {

constexpr int kMargin = 6;            // the style's margins of the picture
// Black has the same value premultiplied or not, so this one constant serves both the pixel test
// and QColor::fromRgba.
constexpr QRgb kInside = 0x03000000;  // premultiplied: black at 3 in 255

// The style's picture, when its inside is the one colour this fills.
std::optional<QPixmap> Picture() {
    QPixmap picture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A picture that failed to load has size 0 and ends here too; one 12 pixels wide would be all
    // margin, with no inside to test.
    if (image.width() <= 2 * kMargin || image.height() <= 2 * kMargin) return std::nullopt;
    for (int y = kMargin; y < image.height() - kMargin; ++y)
        for (int x = kMargin; x < image.width() - kMargin; ++x)
            if (image.pixel(x, y) != kInside) return std::nullopt;
    return picture;
}

}  // namespace

bool DrawGroupFrame(QPainter& painter, const QRect& rect) {
    // Loaded at the first call rather than at program start, since a QPixmap needs the application
    // object. A failed check is kept as well and not tried again.
    static const std::optional<QPixmap> picture = Picture();
    // A rect of 12 pixels or less either way leaves no room between the margins. A translated
    // painter is accepted; a scaled or rotated one is not.
    if (!picture || rect.width() <= 2 * kMargin || rect.height() <= 2 * kMargin ||
        painter.device()->devicePixelRatio() != 1 || painter.transform().type() > QTransform::TxTranslate)
        return false;
    // The parts as qDrawBorderPixmap lays them out.
    const int pw = picture->width();
    const int ph = picture->height();
    const int left = rect.left();
    const int top = rect.top();
    // Worked out from the width because QRect::right() is one pixel less than left + width. For
    // left 10 and width 100 this is 104 and the inside is 88 wide: the margins cover 10 to 15 and
    // 104 to 109, the inside 16 to 103.
    const int right = rect.left() + rect.width() - kMargin;  // where the right margin starts
    const int bottom = rect.top() + rect.height() - kMargin;
    const int width = right - left - kMargin;  // of the inside
    const int height = bottom - top - kMargin;
    const QRect across(kMargin, 0, pw - 2 * kMargin, kMargin);  // the top edge in the picture
    const QRect down(0, kMargin, kMargin, ph - 2 * kMargin);    // the left edge
    painter.drawPixmap(QPoint(left, top), *picture, QRect(0, 0, kMargin, kMargin));
    painter.drawPixmap(QRect(left + kMargin, top, width, kMargin), *picture, across);
    painter.drawPixmap(QPoint(right, top), *picture, QRect(pw - kMargin, 0, kMargin, kMargin));
    // The full-height middle, both sides and the inside, is one callback; the top and bottom rows
    // stay outside it.
    DrawInBands(painter, QRect(left, top + kMargin, rect.width(), height), [&] {
        painter.drawPixmap(QRect(left, top + kMargin, kMargin, height), *picture, down);
        painter.fillRect(QRect(left + kMargin, top + kMargin, width, height), QColor::fromRgba(kInside));
        painter.drawPixmap(QRect(right, top + kMargin, kMargin, height), *picture, down.translated(pw - kMargin, 0));
    });
    painter.drawPixmap(QPoint(left, bottom), *picture, QRect(0, ph - kMargin, kMargin, kMargin));
    // The bottom edge is the top edge's source moved down to the picture's last 6 rows.
    painter.drawPixmap(QRect(left + kMargin, bottom, width, kMargin), *picture, across.translated(0, ph - kMargin));
    painter.drawPixmap(QPoint(right, bottom), *picture, QRect(pw - kMargin, ph - kMargin, kMargin, kMargin));
    return true;
}

}  // namespace tw::forms
