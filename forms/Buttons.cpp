#include "forms/Buttons.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>

#include "forms/RadioKeys.h"
#include "forms/ValueMark.h"

namespace tw::forms {

Button::Button(QWidget* parent, const char* name, const QString& caption, const QString& hint)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setToolTip(hint);
    connect(this, &QPushButton::clicked, this, [this] { Raise(OnClick, this); });
}

QString Button::Caption() const {
    // Keeps the character after each marker: "&Save" reads "Save", and "&&" reads "&".
    static const QRegularExpression kMarker(QStringLiteral("&(.)"));
    return QString(text()).replace(kMarker, QStringLiteral("\\1"));
}

void Button::SetDefault() {
    setDefault(true);  // drawn as the default
    // Qt tells the main Return key from the keypad's Enter, so both are bound.
    PressedBy({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
}

void Button::SetCancel() { PressedBy({QKeySequence(Qt::Key_Escape)}); }

// Our windows are not dialogs, which alone give Qt's buttons these keys.
void Button::PressedBy(QList<QKeySequence> keys) {
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &QPushButton::click);
}

CheckBox::CheckBox(QWidget* parent, const char* name, const QString& caption)
    : QCheckBox(caption, parent) {
    setObjectName(name);
    connect(this, &QCheckBox::clicked, this, [this] { Raise(OnClick, this); });
}

void CheckBox::SetChecked(bool checked) {
    // Setting the present state again raises nothing.
    if (checked == isChecked()) return;
    {
        const QSignalBlocker quiet(this);
        setChecked(checked);
    }
    Raise(OnClick, this);
}

void CheckBox::SetMark(const QString& text, const QString& hint) {
    SetValueMark(mark_, this, QRect(width() - 26, 2, 24, 14), text, hint);
}

QString CheckBox::Mark() const { return ValueMarkText(mark_); }

RadioButton::RadioButton(QWidget* parent, const char* name, const QString& caption)
    : RadioItem(caption, parent) {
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
    KeepOneTabStop();
}

void RadioButton::SetChecked(bool checked) {
    if (!checked) {
        const QSignalBlocker quiet(this);
        setChecked(false);
        KeepOneTabStop();
    } else if (!isChecked()) {
        Select();
    }
}

void RadioButton::Select() {
    // One pass clears the others and sets this one, so a handler sees exactly one selected.
    for (RadioButton* other : Set()) {
        const QSignalBlocker quiet(other);
        other->setChecked(other == this);
    }
    KeepOneTabStop();
    Raise(OnClick, this);
}

std::vector<RadioButton*> RadioButton::Set() const {
    // Only direct children count, so buttons inside a nested panel form a set of their own.
    const QList<RadioButton*> set = parentWidget()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly);
    return {set.begin(), set.end()};
}

void RadioButton::KeepOneTabStop() const {
    const std::vector<RadioButton*> set = Set();
    const auto selected = std::ranges::find_if(set, [](const RadioButton* b) { return b->isChecked(); });
    // Passes the selected button's position in the set, or -1 when none is selected.
    tw::forms::KeepOneTabStop(std::vector<QAbstractButton*>(set.begin(), set.end()),
                              selected == set.end() ? -1 : static_cast<int>(selected - set.begin()));
}

void RadioButton::keyPressEvent(QKeyEvent* event) {
    const std::vector<RadioButton*> set = Set();
    const int from = static_cast<int>(std::ranges::find(set, this) - set.begin());
    const int count = static_cast<int>(set.size());
    const std::optional<int> to = ArrowTarget(event->key(), from, count, count);
    if (!to) {
        RadioItem::keyPressEvent(event);
        return;
    }
    RadioButton* target = set[static_cast<std::size_t>(*to)];
    target->setFocus(Qt::TabFocusReason);
    target->SetChecked(true);
}

}  // namespace tw::forms
