/*
 * Builds the About window in code and keeps a single instance of it. AboutWindow makes it on the
 * first call and hands back the same one afterwards; FormShow fills in the name and version at
 * each show, and Ok closes it by setting the modal result.
 */
#include "app/windows/About.h"

#include "app/Version.h"
#include "app/windows/Icon.h"

namespace tw::app {

using namespace tw::forms;

TFormAbout* FormAbout = nullptr;

TFormAbout::TFormAbout() : Form("FormAbout") {
    SetCaption("About Tonewright");
    Image1 = new Image(Client(), "Image1");
    Image1->setGeometry(168, 8, 33, 33);
    Image1->SetPicture(QPixmap::fromImage(ProgramIcon()));
    // Empty until FormShow sets the product name and version.
    LabelAbout1 = new Label(Client(), "LabelAbout1", "");
    LabelAbout1->setGeometry(8, 48, 404, 24);
    LabelAbout1->setAlignment(Qt::AlignCenter);
    // What the program is and the terms it comes under.
    LabelAbout2 = new Label(Client(), "LabelAbout2",
                            QStringLiteral("%1.\nLicensed under the %2.").arg(kFileDescription, kLicence));
    LabelAbout2->setGeometry(8, 80, 404, 48);
    LabelAbout2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelAbout2->setWordWrap(true);
    ButtonAboutOk = new Button(Client(), "ButtonAboutOk", "&Ok");
    ButtonAboutOk->setGeometry(152, 136, 75, 25);
    // The window's only button: Enter and Escape both dismiss it.
    ButtonAboutOk->SetDefault();
    ButtonAboutOk->SetCancel();
    ButtonAboutOk->OnClick = [this](QObject* sender) { ButtonAboutOkClick(sender); };
    OnShow = [this](QObject* sender) { FormShow(sender); };
    SetBounds(672, 188, 420, 264);
}

TFormAbout& AboutWindow() {
    // The check takes no lock, and Qt widgets belong to the GUI thread, so call this from there
    // only.
    if (!FormAbout) FormAbout = new TFormAbout;
    return *FormAbout;
}

void TFormAbout::FormShow(QObject*) {
    LabelAbout1->SetCaption(QStringLiteral("%1 %2").arg(kProductName, kProductVersion));
}

void TFormAbout::ButtonAboutOkClick(QObject*) { SetModalResult(kModalOk); }

}  // namespace tw::app
