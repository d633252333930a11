#pragma once
// The application's style with two of its icons read from their picture
// files when first drawn rather than when their control is made: a menu
// bar's extension button (shown only when the bar is too narrow for its
// menus) and a text box's clear button (shown only while the box holds
// text). Reading a picture file by its name loads every image format
// plugin and the libraries they need, for pictures nobody sees at start.
#include <QProxyStyle>
#include <QString>

namespace tw::forms {

class DeferredIconStyle : public QProxyStyle {
public:
    // Over a style of the application's kind; becomes the application's
    // (once: installed again, it stays as it is).
    static void Install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

private:
    using QProxyStyle::QProxyStyle;
};

// The name of the application's style beneath any proxy over it, to make
// another style of its kind.
QString ApplicationStyleName();

}  // namespace tw::forms
