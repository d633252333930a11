#include "forms/Zoom.h"

#include <QApplication>
#include <QFont>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

#include "forms/DeferredIconStyle.h"

namespace tw::forms {
namespace {

// Dynamic properties, so that what a widget's design was goes with it.
constexpr char kFactor[] = "twZoom";
constexpr char kRect[] = "twDesignRect";
constexpr char kFont[] = "twDesignFont";
constexpr char kMinimum[] = "twDesignMinimum";

int Scaled(int pixels, double factor) { return static_cast<int>(std::lround(pixels * factor)); }

// Edges scaled, so that widgets that touched at the design still touch.
QRect Scaled(const QRect& r, double factor) {
    const int left = Scaled(r.left(), factor);
    const int top = Scaled(r.top(), factor);
    return {left, top, Scaled(r.left() + r.width(), factor) - left, Scaled(r.top() + r.height(), factor) - top};
}

QRect Unscaled(const QRect& r, double factor) { return Scaled(r, 1 / factor); }

// Rounded down, so that a text still fits the box sized for it.
QFont ScaledFont(QFont font, double factor) {
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

// The desktop's style with the sizes it draws in pixels (indicators,
// handles, arrows, spacings) scaled too, so that a control grows whole.
class ZoomStyle : public QProxyStyle {
public:
    explicit ZoomStyle(double factor)
        : QProxyStyle(QStyleFactory::create(ApplicationStyleName())), factor_(factor) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
        case PM_SliderThickness:
        case PM_SliderLength:
        case PM_SliderControlThickness:
        case PM_MenuButtonIndicator:
        case PM_SmallIconSize:
        case PM_ButtonIconSize:
            return Scaled(pixels, factor_);
        default:
            return pixels;
        }
    }

    // The arrows of the up-downs: the style draws them at one size, from a
    // picture; drawn here as a shape at the zoomed size.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorArrowUp && element != PE_IndicatorArrowDown)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const QRect& r = option->rect;
        const double width = std::min({Scaled(kArrowWidth, factor_), r.width(), 2 * r.height()}) - 1;
        const double height = width / 2;
        const QPointF centre = QRectF(r).center();
        const double tip = element == PE_IndicatorArrowUp ? -height / 2 : height / 2;
        const QPointF arrow[] = {{centre.x() - width / 2, centre.y() - tip},
                                 {centre.x() + width / 2, centre.y() - tip},
                                 {centre.x(), centre.y() + tip}};
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(option->palette.color(option->state & State_Enabled ? QPalette::Active : QPalette::Disabled,
                                                QPalette::ButtonText));
        painter->drawPolygon(arrow, 3);
        painter->restore();
    }

private:
    static constexpr int kArrowWidth = 8;  // as the style draws them at 100 %
    double factor_;
};

// One style for each factor, for every zoomed widget; none at 1.
QStyle* StyleFor(double factor) {
    static std::map<double, QPointer<ZoomStyle>> styles;
    if (factor == 1) return nullptr;
    QPointer<ZoomStyle>& style = styles[factor];
    if (!style) {
        style = new ZoomStyle(factor);
        style->setParent(qApp);
    }
    return style;
}

// Widgets with a style of their own (the group boxes') keep it.
void SetStyle(QWidget* widget, double factor) {
    if (widget->testAttribute(Qt::WA_SetStyle) && !dynamic_cast<ZoomStyle*>(widget->style())) return;
    widget->setStyle(StyleFor(factor));
}

bool PlacedByLayout(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(widget) >= 0;
}

// The design of a widget seen first at the given factor.
void Remember(QWidget* widget, double factor, bool root) {
    if (!root && !PlacedByLayout(widget) && !widget->property(kRect).isValid())
        widget->setProperty(kRect, Unscaled(widget->geometry(), factor));
    if ((root || widget->testAttribute(Qt::WA_SetFont)) && !widget->property(kFont).isValid())
        widget->setProperty(kFont, ScaledFont(widget->font(), 1 / factor));
}

void Apply(QWidget* widget, double factor, bool root) {
    if (const QVariant rect = widget->property(kRect); rect.isValid()) widget->setGeometry(Scaled(rect.toRect(), factor));
    if (const QVariant font = widget->property(kFont); font.isValid())
        widget->setFont(ScaledFont(font.value<QFont>(), factor));
    if (root) {
        const QSize minimum = widget->property(kMinimum).toSize();
        widget->setMinimumSize(Scaled(minimum.width(), factor), Scaled(minimum.height(), factor));
    }
}

void ZoomTree(QWidget* widget, double from, double to, bool root) {
    if (!root && widget->isWindow()) return;  // a popup or a dialog of its own
    Remember(widget, from, root);
    Apply(widget, to, root);
    SetStyle(widget, to);
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) ZoomTree(child, from, to, false);
}

double FactorAt(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (w->property(kFactor).isValid()) return ZoomOf(w);
    }
    return 1;
}

}  // namespace

double ZoomOf(const QWidget* root) {
    const QVariant factor = root->property(kFactor);
    return factor.isValid() ? factor.toDouble() : 1.0;
}

void SetZoom(QWidget* root, double factor) {
    const double from = ZoomOf(root);
    if (factor == from) return;
    if (!root->property(kMinimum).isValid()) root->setProperty(kMinimum, root->minimumSize());
    root->setProperty(kFactor, factor);
    ZoomTree(root, from, factor, true);
}

QRect DesignPlace(const QWidget* widget) {
    const QVariant rect = widget->property(kRect);
    return rect.isValid() ? rect.toRect() : Unscaled(widget->geometry(), FactorAt(widget));
}

void MoveInDesign(QWidget* widget, QPoint place) {
    QRect design = DesignPlace(widget);
    design.moveTo(place);
    PlaceInDesign(widget, design);
}

void PlaceInDesign(QWidget* widget, QRect place) {
    if (widget->property(kRect).isValid()) widget->setProperty(kRect, place);
    widget->setGeometry(Scaled(place, FactorAt(widget)));
}

}  // namespace tw::forms
