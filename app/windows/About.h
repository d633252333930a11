#pragma once
// The About window: the program's icon, name and version, what it is and
// its licence.
#include "forms/Buttons.h"
#include "forms/Containers.h"
#include "forms/Form.h"
#include "forms/Image.h"

namespace tw::app {

class TFormAbout : public tw::forms::Form {
public:
    TFormAbout();

    tw::forms::Image* Image1;
    tw::forms::Label* LabelAbout1;
    tw::forms::Label* LabelAbout2;
    tw::forms::Button* ButtonAboutOk;

    void FormShow(QObject* sender);
    void ButtonAboutOkClick(QObject* sender);
};

// The About window, null until it is first shown: AboutWindow makes it then.
extern TFormAbout* FormAbout;
TFormAbout& AboutWindow();

}  // namespace tw::app
