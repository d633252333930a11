#pragma once
// The error window: reports a failure with its code and a short text and
// waits, modally, until the user has dismissed it. It comes up centred on
// the window the user was in.
#include <QPointer>
#include <QString>
#include <QStringList>

#include "forms/Buttons.h"
#include "forms/Containers.h"
#include "forms/Form.h"

namespace tw::app {

// The message, wrapped at blanks and after the separators of a path, so that
// a long file name breaks between its folders rather than inside a name.
class ErrorLabel : public tw::forms::Label {
public:
    using Label::Label;
    // The caption's lines at the label's width.
    QStringList Lines() const { return LinesAt(width()); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList LinesAt(int width) const;
};

class TFormError : public tw::forms::Form {
public:
    TFormError();

    ErrorLabel* LabelError;
    tw::forms::Button* ButtonOk;

    // Shows "Error [code] text" and returns once the window is closed, in
    // whatever way it is closed.
    void ShowError(int code, const QString& text);

    void ButtonOkClick(QObject* sender);
    void FormHide(QObject* sender);

private:
    QWidget* Owner() const;

    QPointer<QWidget> owner_;  // the window active when the error came
    int designHeight_ = 0;
};

// The error window, null until it is first shown: ErrorWindow makes it then.
extern TFormError* FormError;
TFormError& ErrorWindow();

}  // namespace tw::app
