#include "forms/UpDown.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/EditBox.h"

namespace tw::forms {

UpDown::UpDown(QWidget* parent, const char* name, EditBox* associate, int min, int max, bool wrap)
    : QWidget(parent), associate_(associate), min_(min), max_(max), wrap_(wrap), position_(min) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const bool up : {true, false}) {
        auto* arrow = new QToolButton(this);
        arrow->setObjectName(up ? "Up" : "Down");
        arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);  // the keys go to the box
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(arrow);
        connect(arrow, &QToolButton::clicked, this, [this, up] { Click(up); });
    }
}

void UpDown::SetRange(int min, int max) {
    min_ = min;
    max_ = max;
    position_ = std::clamp(position_, min_, max_);
}

void UpDown::SetPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    if (associate_) associate_->SetText(QString::number(position_));
}

void UpDown::Click(bool up) {
    // The box may have been typed into since the last step.
    if (associate_) {
        bool ok = false;
        const int typed = associate_->Text().trimmed().toInt(&ok);
        if (ok) position_ = std::clamp(typed, min_, max_);
    }
    int next = position_ + (up ? 1 : -1);
    if (next > max_) next = wrap_ ? min_ : max_;
    if (next < min_) next = wrap_ ? max_ : min_;
    SetPosition(next);
    Raise(OnClick, this);
}

}  // namespace tw::forms
