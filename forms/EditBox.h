#pragma once
// A single-line edit box. Its text changing, from code or from the user,
// raises OnChange. OnKeyDown reports each key pressed in it; OnExit reports
// the focus moving from it to another control of its window. Its validator
// judges what the user types and pastes; SetText shows a text as it is.
#include <QLineEdit>

#include "forms/Events.h"

namespace tw::forms {

class EditBox : public QLineEdit {
public:
    EditBox(QWidget* parent, const char* name);

    QString Text() const { return text(); }
    void SetText(const QString& text);

    NotifyEvent OnChange;
    KeyEvent OnKeyDown;
    NotifyEvent OnExit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// An edit box that takes up to maxDigits decimal digits.
class MaskEdit : public EditBox {
public:
    MaskEdit(QWidget* parent, const char* name, int maxDigits);
};

}  // namespace tw::forms
