#include "app/windows/Error.h"

#include "common/Log.h"

using namespace tw::forms;

TFormError* FormError = nullptr;

TFormError::TFormError() : Form("FormError") {
    SetCaption("Tonewright Error");
    LabelError = new Label(Client(), "LabelError", "LabelError");
    // The longest messages take two lines in the desktop's font.
    LabelError->setGeometry(48, 24, 299, 72);
    LabelError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelError->setWordWrap(true);
    ButtonOk = new Button(Client(), "ButtonOk", "&Ok");
    ButtonOk->setGeometry(144, 104, 75, 25);
    // The window's only button: Enter and Escape both dismiss it.
    ButtonOk->SetDefault();
    ButtonOk->SetCancel();
    ButtonOk->OnClick = [this](QObject* sender) { ButtonOkClick(sender); };
    OnHide = [this](QObject* sender) { FormHide(sender); };
    SetBounds(226, 283, 363, 198);
    tw::LogLine("FormError create");
}

void TFormError::ShowError(int code, const QString& text) {
    LabelError->SetCaption(QStringLiteral("Error [%1] ").arg(code) + text);
    ShowModal();
}

void TFormError::ButtonOkClick(QObject* sender) { FormHide(sender); }

// Runs however the window is hidden, so every way of closing it ends the
// modal display.
void TFormError::FormHide(QObject*) { SetModalResult(kModalOk); }
