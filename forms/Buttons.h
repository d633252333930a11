#pragma once
// Push buttons, check boxes and radio buttons.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "forms/Events.h"

namespace tw::forms {

// A command button; the hint is shown as its tooltip.
class Button : public QPushButton {
public:
    Button(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
    NotifyEvent OnClick;
};

// A check box. Changing Checked from code raises OnClick, as the user's click
// does.
class CheckBox : public QCheckBox {
public:
    CheckBox(QWidget* parent, const char* name, const QString& caption);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    NotifyEvent OnClick;
};

// A radio button that is exclusive with the radio buttons of the same parent.
// Selecting it, from code or by the user, raises OnClick when it was not
// selected; deselecting it from code raises nothing, and all of a parent's
// buttons may be deselected at once.
class RadioButton : public QRadioButton {
public:
    RadioButton(QWidget* parent, const char* name, const QString& caption);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    NotifyEvent OnClick;

private:
    void Select();
};

}  // namespace tw::forms
