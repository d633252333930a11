#pragma once
// Up and down arrows that step the number in an associated edit box between
// Min and Max, wrapping round at the ends when Wrap is set. A click, or a
// notch of the wheel over the box, steps the box's number first (the box
// raises its own change event), then raises OnClick. A number typed outside
// Min..Max stays as typed, and the box says so in its colour and tooltip.
#include <QWidget>

#include "forms/Events.h"

namespace tw::forms {

class EditBox;

class UpDown : public QWidget {
public:
    UpDown(QWidget* parent, const char* name, EditBox* associate, int min, int max, bool wrap);

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);
    int Position() const { return position_; }
    void SetPosition(int position);
    bool Wrap() const { return wrap_; }

    // One step up or down, as a click on an arrow.
    void Click(bool up);

    NotifyEvent OnClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MarkOutOfRange();

    EditBox* associate_;
    int min_;
    int max_;
    bool wrap_;
    int position_;
    int wheelDelta_ = 0;  // of a notch not yet whole (fine-grained wheels)
    QString hint_;        // the box's own tooltip, while its number is in range
    bool marked_ = false;
};

}  // namespace tw::forms
