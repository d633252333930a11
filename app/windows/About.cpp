#include "app/windows/About.h"

#include "app/windows/Icon.h"
#include "common/Log.h"

using namespace tw::forms;

TFormAbout* FormAbout = nullptr;

TFormAbout::TFormAbout() : Form("FormAbout") {
    SetCaption("FormAbout");
    Image1 = new Image(Client(), "Image1");
    Image1->setGeometry(168, 8, 33, 33);
    Image1->SetPicture(QPixmap::fromImage(ProgramIcon()));
    LabelAbout1 = new Label(Client(), "LabelAbout1", "LabelAbout1");
    LabelAbout1->move(160, 48);
    LabelAbout2 = new Label(Client(), "LabelAbout2", "LabelAbout2");
    LabelAbout2->move(160, 80);
    ButtonAboutOk = new Button(Client(), "ButtonAboutOk", "&Ok");
    ButtonAboutOk->setGeometry(152, 136, 75, 25);
    // The window's only button: Enter and Escape both dismiss it.
    ButtonAboutOk->SetDefault();
    ButtonAboutOk->SetCancel();
    ButtonAboutOk->OnClick = [this](QObject* sender) { ButtonAboutOkClick(sender); };
    OnShow = [this](QObject* sender) { FormShow(sender); };
    SetBounds(672, 188, 420, 264);
    tw::LogLine("Create");
}

void TFormAbout::FormShow(QObject*) {
    LabelAbout1->SetCaption("Tonewrighter V1.0");
    LabelAbout1->adjustSize();
}

void TFormAbout::ButtonAboutOkClick(QObject*) { SetModalResult(kModalOk); }
