#include "forms/TrackBar.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>
#include <deque>
#include <set>
#include <tuple>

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
QStyleOptionSlider TrackBar::StyleOption() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (filledFromMax_) {
        option.upsideDown = !option.upsideDown;
        option.sliderPosition = option.maximum - option.sliderPosition + option.minimum;
        option.sliderValue = option.maximum - option.sliderValue + option.minimum;
    }
    return option;
}

// A tall bar is drawn in bands (forms/Bands.h).
void TrackBar::Draw(QPainter& painter, const QStyleOptionSlider& option) const {
    DrawInBands(painter, rect(), [&] { style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this); });
}

void TrackBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw(painter, StyleOption());
}

// As a widget's own style option is then, but with no focus, hover or press.
QStyleOptionSlider TrackBar::Look(bool enabled, bool active) const {
    QStyleOptionSlider option = StyleOption();
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken);
    option.state.setFlag(QStyle::State_Enabled, enabled);
    option.state.setFlag(QStyle::State_Active, active);
    option.activeSubControls = QStyle::SC_None;
    option.palette.setCurrentColorGroup(!enabled ? QPalette::Disabled : active ? QPalette::Active : QPalette::Inactive);
    return option;
}

namespace {

constexpr int kIdleMs = 500;
constexpr int kLooks = 4;  // enabled or not, in the active window or not

// The bars waiting to draw their looks, the next look of the first, and
// the bars whose looks are drawn, by what the style keeps its pictures by
// besides the state: the size and the palette.
struct Looks {
    std::deque<QPointer<TrackBar>> waiting;
    int next = 0;
    std::set<std::tuple<int, int, int, qint64, bool>> drawn;
};

Looks& TheLooks() {
    static Looks looks;
    return looks;
}

}  // namespace

QTimer& TrackBar::LooksTimer() {
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, &TrackBar::DrawNextLook);
    }
    return *timer;
}

std::tuple<int, int, int, qint64, bool> TrackBar::LooksKey() const {
    return {width(), height(), orientation(), palette().cacheKey(), window()->testAttribute(Qt::WA_KeyboardFocusChange)};
}

void TrackBar::showEvent(QShowEvent* event) {
    QSlider::showEvent(event);
    WaitToDrawLooks();
}

void TrackBar::resizeEvent(QResizeEvent* event) {
    QSlider::resizeEvent(event);
    if (isVisible()) WaitToDrawLooks();
}

void TrackBar::WaitToDrawLooks() {
    Looks& looks = TheLooks();
    if (looks.drawn.contains(LooksKey())) return;
    looks.waiting.push_back(this);
    if (!LooksTimer().isActive()) LooksTimer().start(kIdleMs);
}

// One look a turn, so that the window is never held for more than one. A
// transfer greys the bars and brings them back while its own window or a
// question may be the active one: all four looks are drawn.
void TrackBar::DrawNextLook() {
    Looks& looks = TheLooks();
    while (!looks.waiting.empty()) {
        TrackBar* bar = looks.waiting.front();
        if (bar && bar->isVisible() && !looks.drawn.contains(bar->LooksKey())) {
            const int look = looks.next++;
            const QStyleOptionSlider option = bar->Look(look / 2 == 0, look % 2 == 0);
            const qreal ratio = bar->devicePixelRatioF();
            QImage unseen(bar->size() * ratio, QImage::Format_ARGB32_Premultiplied);
            unseen.setDevicePixelRatio(ratio);
            QPainter painter(&unseen);
            bar->Draw(painter, option);
            if (looks.next == kLooks) {
                looks.drawn.insert(bar->LooksKey());
                looks.waiting.pop_front();
                looks.next = 0;
            }
            if (!looks.waiting.empty()) LooksTimer().start(0);
            return;
        }
        looks.waiting.pop_front();
        looks.next = 0;
    }
}

}  // namespace tw::forms
