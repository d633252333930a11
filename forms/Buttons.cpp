#include "forms/Buttons.h"

#include <QSignalBlocker>

namespace tw::forms {

Button::Button(QWidget* parent, const char* name, const QString& caption, const QString& hint)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setToolTip(hint);
    connect(this, &QPushButton::clicked, this, [this] { Raise(OnClick, this); });
}

CheckBox::CheckBox(QWidget* parent, const char* name, const QString& caption)
    : QCheckBox(caption, parent) {
    setObjectName(name);
    connect(this, &QCheckBox::clicked, this, [this] { Raise(OnClick, this); });
}

void CheckBox::SetChecked(bool checked) {
    if (checked == isChecked()) return;
    {
        const QSignalBlocker quiet(this);
        setChecked(checked);
    }
    Raise(OnClick, this);
}

RadioButton::RadioButton(QWidget* parent, const char* name, const QString& caption)
    : QRadioButton(caption, parent) {
    setObjectName(name);
    setAutoExclusive(false);  // exclusivity is ours, so that none may be selected
    connect(this, &QRadioButton::clicked, this, [this](bool nowChecked) {
        if (!nowChecked) {  // a click on the selected button keeps it selected
            const QSignalBlocker quiet(this);
            setChecked(true);
            return;
        }
        setChecked(false);
        Select();
    });
}

void RadioButton::SetChecked(bool checked) {
    if (!checked) {
        const QSignalBlocker quiet(this);
        setChecked(false);
    } else if (!isChecked()) {
        Select();
    }
}

void RadioButton::Select() {
    for (RadioButton* other : parentWidget()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly)) {
        const QSignalBlocker quiet(other);
        other->setChecked(other == this);
    }
    Raise(OnClick, this);
}

}  // namespace tw::forms
