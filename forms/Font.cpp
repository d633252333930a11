#include "forms/Font.h"

#include <QFontDatabase>

namespace tw::forms {

QFont DesignFont(int pixelHeight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelHeight);
    return font;
}

}  // namespace tw::forms
