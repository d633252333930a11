#include "forms/CaptionText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <algorithm>

namespace tw::forms {

// Printable ASCII lays out left to right, one glyph a character, with no
// mnemonic ('&') to underline.
bool PlainCaption(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('&'); });
}

void CaptionText::Draw(QPainter& painter, const QRect& rect, int alignment, const QString& text) {
    if (text.isEmpty()) return;
    const QFont& font = painter.font();
    if (!ready_ || text != text_ || font != font_) {
        text_ = text;
        font_ = font;
        laid_ = QStaticText(text);
        laid_.setTextFormat(Qt::PlainText);
        laid_.prepare(QTransform(), font);
        const QFontMetricsF metrics(font);
        advance_ = metrics.horizontalAdvance(text);
        height_ = metrics.height();
        ready_ = true;
    }
    // As drawText places a single line in the rect.
    const QRectF r(rect);
    qreal x = r.x();
    qreal y = r.y();
    if (alignment & Qt::AlignRight)
        x += r.width() - advance_;
    else if (alignment & Qt::AlignHCenter)
        x += (r.width() - advance_) / 2;
    if (alignment & Qt::AlignBottom)
        y += r.height() - height_;
    else if (alignment & Qt::AlignVCenter)
        y += (r.height() - height_) / 2;
    if (r.contains(QRectF(x, y, advance_, height_))) {
        painter.drawStaticText(QPointF(x, y), laid_);
        return;
    }
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawStaticText(QPointF(x, y), laid_);
    painter.restore();
}

}  // namespace tw::forms
