#pragma once
// A track bar. Position set from code clamps to Min..Max and raises no change
// event; only the user's moves raise OnChange. A vertical bar has Min at its
// top end. The hint is kept whether or not it is shown as a tooltip. The
// groove is filled between the Min end and the handle, or, for a bar whose
// value grows towards Min, between the Max end and the handle.
#include <QSlider>
#include <QString>

#include "forms/Events.h"

namespace tw::forms {

class TrackBar : public QSlider {
public:
    TrackBar(QWidget* parent, const char* name, Qt::Orientation orientation, int min, int max);

    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Position() const { return value(); }
    void SetPosition(int position);

    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    void SetFilledFromMax(bool fromMax);

    NotifyEvent OnChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    // One notch of the wheel is one step.
    void wheelEvent(QWheelEvent* event) override;

private:
    int wheelDelta_ = 0;  // of a notch not yet whole (fine-grained wheels)
    QString hint_;
    bool showHint_ = true;
    bool filledFromMax_ = false;
};

}  // namespace tw::forms
