#include "forms/TrackBar.h"

#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QWheelEvent>

#include "forms/Bands.h"
#include "forms/WheelNotches.h"

namespace tw::forms {

TrackBar::TrackBar(QWidget* parent, const char* name, Qt::Orientation orientation, int min, int max)
    : QSlider(orientation, parent) {
    setObjectName(name);
    setRange(min, max);
    if (orientation == Qt::Vertical) {
        // Min at the top, and the Up key moves towards it.
        setInvertedAppearance(true);
        setInvertedControls(true);
    }
    connect(this, &QSlider::valueChanged, this, [this] { Raise(OnChange, this); });
}

void TrackBar::SetPosition(int position) {
    const QSignalBlocker quiet(this);
    setValue(position);  // QSlider clamps to its range
}

void TrackBar::wheelEvent(QWheelEvent* event) {
    const int notches = WheelNotches(*event, wheelDelta_);
    if (notches != 0) setValue(value() + (invertedControls() ? -notches : notches) * singleStep());
    event->accept();
}

void TrackBar::SetHint(const QString& hint) {
    hint_ = hint;
    setToolTip(showHint_ ? hint_ : QString());
}

void TrackBar::SetShowHint(bool show) {
    showHint_ = show;
    setToolTip(showHint_ ? hint_ : QString());
}

void TrackBar::SetFilledFromMax(bool fromMax) {
    filledFromMax_ = fromMax;
    update();
}

// The styles fill from the Min end. From the other end, the handle stands at
// the same place: the position mirrored in a bar that runs the other way.
// A tall bar is drawn in bands (forms/Bands.h).
void TrackBar::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (filledFromMax_) {
        option.upsideDown = !option.upsideDown;
        option.sliderPosition = option.maximum - option.sliderPosition + option.minimum;
        option.sliderValue = option.maximum - option.sliderValue + option.minimum;
    }
    QStylePainter painter(this);
    DrawInBands(painter, rect(), [&] { painter.drawComplexControl(QStyle::CC_Slider, option); });
}

}  // namespace tw::forms
