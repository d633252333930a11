/*
 * Caches the rectangles a style computes for a group box's parts, one entry per widget and part. A
 * lookup compares the box's current option with the stored one and asks the base style again only
 * when they differ. PaintGroupBox goes through the same lookup to decide whether the caption needs
 * drawing.
 */
#include "forms/GroupBoxStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QRegion>
#include <QStyleFactory>
#include <QStylePainter>

namespace tw::forms {
namespace {

// Whatever the places of a caption and frame depend on.
bool SamePlaces(const QStyleOptionGroupBox& a, const QStyleOptionGroupBox& b) {
    constexpr QStyle::SubControls kCheckBox = QStyle::SC_GroupBoxCheckBox;
    // Of the subcontrols just the check box bit counts, so clearing the label bit in PaintGroupBox
    // does not force a new measurement.
    return a.rect == b.rect && a.text == b.text && a.textAlignment == b.textAlignment && a.features == b.features &&
           a.lineWidth == b.lineWidth && a.midLineWidth == b.midLineWidth && a.state == b.state &&
           a.direction == b.direction && a.fontMetrics == b.fontMetrics &&
           (a.subControls & kCheckBox) == (b.subControls & kCheckBox);
}

}  // namespace

QStyle* GroupBoxStyle::Shared() {
    static QPointer<GroupBoxStyle> shared;
    // The QPointer turns null when the application deletes the style, so a later call builds a new
    // one.
    if (!shared) {
        shared = new GroupBoxStyle(QStyleFactory::create(QApplication::style()->name()));
        shared->setParent(qApp);
    }
    return shared;
}

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                    const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // Without a box option and a widget there is nothing to compare or key on, so the base answers
    // directly.
    if (control != CC_GroupBox || !box || !widget) return QProxyStyle::subControlRect(control, option, sub, widget);
    Measured& measured = measured_[qMakePair(widget, static_cast<int>(sub))];
    if (!measured.rect || !SamePlaces(measured.option, *box)) {
        measured.option = *box;
        measured.rect = QProxyStyle::subControlRect(control, option, sub, widget);
    }
    return *measured.rect;
}

void PaintGroupBox(QGroupBox& box, QStyleOptionGroupBox& option, const QRegion& region) {
    const QRect caption = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    if (!region.intersects(caption)) option.subControls &= ~QStyle::SC_GroupBoxLabel;
    QStylePainter painter(&box);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace tw::forms
