#pragma once
// A widget's repaints held while its controls are changed one by one, and
// the widget repainted once, as one rectangle, when the hold ends: cheaper
// than the window merging the many small rectangles of the controls. A hold
// inside another leaves the widget to the outer one.
#include <QWidget>

namespace tw::forms {

class HeldUpdates {
public:
    explicit HeldUpdates(QWidget* widget) : widget_(widget->updatesEnabled() ? widget : nullptr) {
        if (widget_) widget_->setUpdatesEnabled(false);
    }
    ~HeldUpdates() {
        if (widget_) widget_->setUpdatesEnabled(true);  // and repaints it whole
    }
    HeldUpdates(const HeldUpdates&) = delete;
    HeldUpdates& operator=(const HeldUpdates&) = delete;

private:
    QWidget* widget_;
};

}  // namespace tw::forms
