#include "forms/Containers.h"

#include <QPainter>
#include <QTextDocument>

#include "forms/StyleSprites.h"

namespace tw::forms {

// As QLabel draws a text without frame, margin, indent or wrapping: in its
// contents rectangle, in the style's item text.
void Label::paintEvent(QPaintEvent* event) {
    const QString& caption = text();
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(caption));
    if (!plain || !PlainCaption(caption) || frameShape() != QFrame::NoFrame || margin() != 0 || indent() > 0 ||
        wordWrap() || !pixmap().isNull() || !DrawnByFusion(*this))
        return QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    caption_.Draw(painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), caption);
}

}  // namespace tw::forms
