/*
 * Stands between the group boxes and the base style in two places: it answers where a box's parts
 * go from a store kept per widget and part, and it draws the frame by DrawGroupFrame where that
 * can. PaintGroupBox drives both: it asks the box's style for the caption's place, drops a caption
 * outside the region, and then has the style draw the rest. Whatever the shortcuts do not cover
 * goes on to QProxyStyle, so the base style's result is the fallback throughout.
 */
#include "forms/GroupBoxStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QRegion>
#include <QStyleFactory>
#include <QStylePainter>
#include <algorithm>

#include "forms/CaptionText.h"
#include "forms/DeferredIconStyle.h"
#include "forms/GroupFrame.h"
#include "forms/StyleSprites.h"

namespace tw::forms {
namespace {

// Whatever the places of a caption and frame depend on.
bool SamePlaces(const QStyleOptionGroupBox& a, const QStyleOptionGroupBox& b) {
    // Of the subcontrols only the check box's bit counts: PaintGroupBox clears the label's bit
    // between its own query and the style's, and comparing that too would measure the same places
    // again.
    constexpr QStyle::SubControls kCheckBox = QStyle::SC_GroupBoxCheckBox;
    return a.rect == b.rect && a.text == b.text && a.textAlignment == b.textAlignment && a.features == b.features &&
           a.lineWidth == b.lineWidth && a.midLineWidth == b.midLineWidth && a.state == b.state &&
           a.direction == b.direction && a.fontMetrics == b.fontMetrics &&
           (a.subControls & kCheckBox) == (b.subControls & kCheckBox);
}

}  // namespace

QStyle* GroupBoxStyle::Shared() {
    // The application deletes the style as its child; the QPointer then reads null, and a later
    // call makes a new style instead of returning a dangling one.
    static QPointer<GroupBoxStyle> shared;
    if (!shared) {
        // A fresh base is created because QProxyStyle takes ownership of the style it is given.
        shared = new GroupBoxStyle(QStyleFactory::create(ApplicationStyleName()));
        shared->setParent(qApp);
    }
    return shared;
}

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                    const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // Without a widget there is no key to store a measurement under, so the base is asked each
    // time.
    if (control != CC_GroupBox || !box || !widget) return QProxyStyle::subControlRect(control, option, sub, widget);
    // A new key gives an entry whose rect is empty, which forces the first measurement.
    Measured& measured = measured_[qMakePair(widget, static_cast<int>(sub))];
    if (!measured.rect || !SamePlaces(measured.option, *box)) {
        measured.option = *box;
        measured.rect = QProxyStyle::subControlRect(control, option, sub, widget);
    }
    return *measured.rect;
}

// As the Fusion style places its frame: below the caption's line, or 3
// pixels down in a box without caption or check box.
void GroupBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    constexpr int kTopMargin = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (element == PE_FrameGroupBox && box && DrawnByFusion(*box)) {
        // With an indicator 13 pixels high and a font 16 high, the frame starts 16 + 3 = 19 pixels
        // down.
        const int top = !box->isCheckable() && box->title().isEmpty()
                            ? kTopMargin
                            : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                                  kTopMargin;
        // False means that nothing was drawn, so the base style can still draw the whole frame
        // below.
        if (DrawGroupFrame(*painter, option->rect.adjusted(0, top, 0, 0))) return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// The caller's option is changed in place: it may come back without its label bit.
void PaintGroupBox(QGroupBox& box, QStyleOptionGroupBox& option, const QRegion& region, CaptionText& caption) {
    const QRect place = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    if (!region.intersects(place)) option.subControls &= ~QStyle::SC_GroupBoxLabel;
    QStylePainter painter(&box);
    // The label bit must still be set here, so a caption out of reach takes the style's path,
    // which then draws no caption. Check boxes and the focus mark are left to the style as well.
    const bool own = (option.subControls & QStyle::SC_GroupBoxLabel) && DrawnByFusion(box) && !box.isCheckable() &&
                     !(option.state & QStyle::State_HasFocus) && PlainCaption(option.text);
    if (!own) return painter.drawComplexControl(QStyle::CC_GroupBox, option);
    // As the style draws it: the frame, then the caption in the window text.
    option.subControls &= ~QStyle::SC_GroupBoxLabel;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    painter.setPen(QPen(option.palette.windowText(), 1));
    caption.Draw(painter, place, Qt::AlignLeft | static_cast<int>(option.textAlignment), option.text);
}

}  // namespace tw::forms
