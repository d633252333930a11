#pragma once
// The group boxes' style: the application's own, with the places of a box's
// caption and frame measured once for as long as the box keeps its size,
// caption and font. The style lays the caption's text out again each time
// it places them, three times a paint, and showing a patch repaints the
// boxes beneath the controls it changes many times over.
#include <QHash>
#include <QPair>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <optional>

class QGroupBox;
class QRegion;

namespace tw::forms {

class CaptionText;

class GroupBoxStyle : public QProxyStyle {
public:
    // One for every group box, owned by the application: its base is a
    // style of the application's kind.
    static QStyle* Shared();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    // The Fusion style's frame with its inside filled, not stretched (GroupFrame).
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    using QProxyStyle::QProxyStyle;

    struct Measured {
        QStyleOptionGroupBox option;
        std::optional<QRect> rect;
    };
    mutable QHash<QPair<const QWidget*, int>, Measured> measured_;
};

// Paints a group box as QGroupBox does, leaving out its caption where the
// region to paint does not reach it; under the Fusion style, a plain caption
// is drawn laid out once, by the box's CaptionText.
void PaintGroupBox(QGroupBox& box, QStyleOptionGroupBox& option, const QRegion& region, CaptionText& caption);

}  // namespace tw::forms
