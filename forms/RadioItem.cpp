/*
 * Paints a radio button in three parts: circle, caption and, with the focus, a frame. One style
 * option, filled from the button, feeds them all, and the style's subElementRect places each part.
 */
#include "forms/RadioItem.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "forms/StyleSprites.h"

namespace tw::forms {

// As the style's CE_RadioButton: the circle, the caption beside it, the
// focus frame around the caption.
void RadioItem::paintEvent(QPaintEvent* event) {
    // An icon, a caption that PlainCaption refuses or a style other than Fusion sends the whole
    // paint to Qt.
    if (!DrawnByFusion(*this) || !icon().isNull() || !PlainCaption(text()))
        return QRadioButton::paintEvent(event);
    const QStyle& style = *this->style();
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    // A copy, because the later subElementRect calls need option.rect to stay the whole button's.
    QStyleOptionButton part = option;
    part.rect = style.subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    DrawCachedPrimitive(painter, style, QStyle::PE_IndicatorRadioButton, part, this);
    const QRect caption = style.subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    painter.setPen(QPen(option.palette.brush(QPalette::WindowText), painter.pen().widthF()));
    caption_.Draw(painter, caption, QStyle::visualAlignment(option.direction, Qt::AlignLeft | Qt::AlignVCenter),
                  option.text);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Assigns the shared base part alone (state, direction, palette), as the two option types
        // differ.
        focus.QStyleOption::operator=(option);
        focus.rect = style.subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace tw::forms
