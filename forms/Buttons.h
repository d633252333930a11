#pragma once
// Push buttons, check boxes and radio buttons.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "forms/Events.h"
#include "forms/RadioItem.h"

class QLabel;

namespace tw::forms {

// A command button; the hint is shown as its tooltip. An '&' in the caption
// marks the letter that presses it with Alt.
class Button : public QPushButton {
public:
    Button(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
    // The caption as it reads, without the '&' that marks its mnemonic.
    QString Caption() const;
    // Enter anywhere in its window presses it: a dialog's default button.
    void SetDefault();
    // Escape anywhere in its window presses it: a dialog's cancel button.
    void SetCancel();
    NotifyEvent OnClick;

private:
    void PressedBy(QList<QKeySequence> keys);
};

// A check box. Changing Checked from code raises OnClick, as the user's click
// does.
class CheckBox : public QCheckBox {
public:
    CheckBox(QWidget* parent, const char* name, const QString& caption);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    // A short text at the right end, beside the caption: a value the box
    // stands for that is neither off nor on. Empty: no mark.
    void SetMark(const QString& text, const QString& hint);
    QString Mark() const;
    NotifyEvent OnClick;

private:
    QLabel* mark_ = nullptr;  // made when first needed
};

// A radio button that is exclusive with the radio buttons of the same parent.
// Selecting it, from code or by the user, raises OnClick when it was not
// selected; deselecting it from code raises nothing, and all of a parent's
// buttons may be deselected at once. Tab stops once among them, at the
// selected one; the arrow keys select the one they move to.
class RadioButton : public RadioItem {
public:
    RadioButton(QWidget* parent, const char* name, const QString& caption);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    NotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Select();
    // This button and the others of its parent, in the order they were made.
    std::vector<RadioButton*> Set() const;
    void KeepOneTabStop() const;
};

}  // namespace tw::forms
