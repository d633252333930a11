#pragma once
// A picture stretched to fill the control.
#include <QLabel>
#include <QPixmap>

namespace tw::forms {

class Image : public QLabel {
public:
    Image(QWidget* parent, const char* name) : QLabel(parent) {
        setObjectName(name);
        setScaledContents(true);
    }
    void SetPicture(const QPixmap& picture) { setPixmap(picture); }
};

}  // namespace tw::forms
