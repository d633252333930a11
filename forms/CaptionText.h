#pragma once
// A caption laid out once and drawn at every paint where QPainter::drawText
// (rect, alignment, text) would draw it, glyph for glyph: a panel repainted
// whole draws a hundred captions that seldom change, and laying each out
// again (shaping it) is most of what drawing it costs.
#include <QFont>
#include <QStaticText>
#include <QString>

class QPainter;
class QRect;

namespace tw::forms {

class CaptionText {
public:
    // Draws text in the painter's font and pen, laid out again only when
    // the text or the font differ from the last call's. Cut at the rect,
    // as drawText cuts a text larger than it. For a PlainCaption only.
    void Draw(QPainter& painter, const QRect& rect, int alignment, const QString& text);

private:
    QString text_;
    QFont font_;
    QStaticText laid_;
    qreal advance_ = 0;  // as drawText aligns the line: its horizontal advance
    qreal height_ = 0;
    bool ready_ = false;
};

// True when a CaptionText draws text exactly as drawText does: printable
// ASCII without '&'; other texts are left to drawText.
bool PlainCaption(const QString& text);

}  // namespace tw::forms
