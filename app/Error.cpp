/*
 * Shows an error code with its text and blocks in a modal display until the window is hidden or Ok
 * is clicked; both ways end in FormHide, which sets the modal result.
 */
#include "app/Error.h"

#include "common/Log.h"
#include "forms/Font.h"

using namespace tw::forms;

TFormError* FormError = nullptr;

TFormError::TFormError() : Form("FormError") {
    SetCaption("FormError");
    setFont(DesignFont(11));
    LabelError = new Label(Client(), "LabelError", "LabelError");
    LabelError->move(48, 24);
    ButtonOk = new Button(Client(), "ButtonOk", "Ok");
    ButtonOk->setGeometry(144, 104, 75, 25);
    ButtonOk->OnClick = [this](QObject* sender) { ButtonOkClick(sender); };
    OnHide = [this](QObject* sender) { FormHide(sender); };
    SetBounds(226, 283, 363, 198);
    tw::LogLine("FormError create");
}

void TFormError::ShowError(int code, const QString& text) {
    // Code 5 gives "Error [5] " before the text. The text is joined after arg(), so a "%1" inside
    // it stays as it is.
    LabelError->SetCaption(QStringLiteral("Error [%1] ").arg(code) + text);
    LabelError->adjustSize();
    ShowModal();
}

void TFormError::ButtonOkClick(QObject* sender) { FormHide(sender); }

// Runs however the window is hidden, so every way of closing it ends the
// modal display.
void TFormError::FormHide(QObject*) { SetModalResult(kModalOk); }
