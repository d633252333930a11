#include "forms/EditBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace tw::forms {

EditBox::EditBox(QWidget* parent, const char* name) : QLineEdit(parent) {
    setObjectName(name);
    connect(this, &QLineEdit::textChanged, this, [this] { Raise(OnChange, this); });
}

void EditBox::SetText(const QString& text) {
    if (text == this->text()) return;
    const QValidator* judge = validator();
    setValidator(nullptr);  // a validator may change what it is given
    setText(text);
    setValidator(judge);
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    // Enter and Return both arrive as key code 13, as the handlers expect.
    int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) key = kKeyEnter;
    if (key == Qt::Key_Escape) key = kKeyEscape;
    if (key == Qt::Key_PageUp) key = kKeyPageUp;
    if (key == Qt::Key_PageDown) key = kKeyPageDown;
    Raise(OnKeyDown, this, key);
    QLineEdit::keyPressEvent(event);
}

// An exit is the focus moving on to another control of the same window.
// Activating another window, opening a menu or a popup, or closing the window
// takes the focus away without leaving the box for another control.
void EditBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const QWidget* next = QApplication::focusWidget();  // already the new focus
    const Qt::FocusReason reason = event->reason();
    const bool away = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                      reason == Qt::MenuBarFocusReason;
    if (!away && next && next != this && next->window() == window()) Raise(OnExit, this);
}

MaskEdit::MaskEdit(QWidget* parent, const char* name, int maxDigits) : EditBox(parent, name) {
    setMaxLength(maxDigits);
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maxDigits)), this));
}

}  // namespace tw::forms
