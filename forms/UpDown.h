#pragma once
// Up and down arrows that step the number in an associated edit box between
// Min and Max, wrapping round at the ends when Wrap is set. A click steps the
// box's number first (the box raises its own change event), then raises
// OnClick.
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

private:
    EditBox* associate_;
    int min_;
    int max_;
    bool wrap_;
    int position_;
};

}  // namespace tw::forms
