#pragma once
// The error window: reports a failure with its code and a short text and
// waits, modally, until the user has dismissed it.
#include <QString>

#include "forms/Buttons.h"
#include "forms/Containers.h"
#include "forms/Form.h"

class TFormError : public tw::forms::Form {
public:
    TFormError();

    tw::forms::Label* LabelError;
    tw::forms::Button* ButtonOk;

    // Shows "Error [code] text" and returns once the window is closed, in
    // whatever way it is closed.
    void ShowError(int code, const QString& text);

    void ButtonOkClick(QObject* sender);
    void FormHide(QObject* sender);
};

extern TFormError* FormError;
