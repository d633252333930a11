#include "forms/Font.h"

#include <QFontDatabase>

namespace tw::forms {

QFont DesignFont(int pixelHeight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelHeight);
    // The windows were laid out for a narrow 8-point face.
    font.setStretch(QFont::SemiCondensed);
    return font;
}

}  // namespace tw::forms
