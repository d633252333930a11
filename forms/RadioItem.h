#pragma once
// A radio button that draws itself with the Fusion style's pixels from
// pieces kept between paints (StyleSprites.h): its circle from the style's
// picture for its state, its caption laid out once.
#include <QRadioButton>

#include "forms/CaptionText.h"

namespace tw::forms {

class RadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CaptionText caption_;
};

}  // namespace tw::forms
