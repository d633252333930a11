#pragma once
// The controls of the form layer draw themselves from pieces kept between
// paints where the Fusion style's own drawing is what a repaint costs: the
// style's small antialiased pictures (a radio button's circle) drawn once
// per size and state and copied at every later paint, and captions laid out
// once (CaptionText). Under another style the controls leave it to Qt.
#include <QStyle>

class QPainter;
class QStyleOption;
class QWidget;

namespace tw::forms {

// True when widget is drawn by the Fusion style (proxies of it included),
// whose drawing the form layer's own painting reproduces.
bool DrawnByFusion(const QWidget& widget);

// Draws the style's primitive as style.drawPrimitive(element, option,
// &painter, widget) does, from a picture of it made the first time this
// size, state and palette are drawn. Where the style's strokes overlap, the
// picture's pixels are blended once more than the style blends them: the
// colour of such a pixel may differ by one or two levels in 255.
void DrawCachedPrimitive(QPainter& painter, const QStyle& style, QStyle::PrimitiveElement element,
                         const QStyleOption& option, const QWidget* widget);

}  // namespace tw::forms
