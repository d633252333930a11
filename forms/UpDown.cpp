/*
 * Keeps a bounded number in step with the text of an edit box. Click reads the box's text back
 * into position_, steps it and hands it to SetPosition, which writes it to the box; a changed text
 * then reaches MarkOutOfRange through the textChanged connection. Wheel events over the box are
 * caught by the event filter and become the same Click calls. Without a box, position_ alone is
 * stepped.
 */
#include "forms/UpDown.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "forms/EditBox.h"
#include "forms/WheelNotches.h"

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
    if (associate_) {
        associate_->installEventFilter(this);
        connect(associate_, &QLineEdit::textChanged, this, [this] { MarkOutOfRange(); });
    }
}

void UpDown::SetRange(int min, int max) {
    min_ = min;
    max_ = max;
    // The number is pulled into the new range but the box keeps its text. std::clamp needs min <=
    // max.
    position_ = std::clamp(position_, min_, max_);
    MarkOutOfRange();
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
        // With 0..99, a typed 150 counts as 99, so a step up then wraps to 0 or stays at 99. Text
        // that is no number leaves position_ as it was.
        if (ok) position_ = std::clamp(typed, min_, max_);
    }
    int next = position_ + (up ? 1 : -1);
    if (next > max_) next = wrap_ ? min_ : max_;
    if (next < min_) next = wrap_ ? max_ : min_;
    SetPosition(next);
    Raise(OnClick, this);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched != associate_ || event->type() != QEvent::Wheel) return false;
    const int notches = WheelNotches(*static_cast<QWheelEvent*>(event), wheelDelta_);
    for (int i = 0; i < std::abs(notches); ++i) Click(notches > 0);
    return true;
}

void UpDown::MarkOutOfRange() {
    if (!associate_) return;
    bool ok = false;
    const int typed = associate_->Text().trimmed().toInt(&ok);
    const bool outside = ok && (typed < min_ || typed > max_);
    // Acts on a crossing alone: saving the tooltip again while marked would store the warning as
    // the box's own hint.
    if (outside == marked_) return;
    if (outside) hint_ = associate_->toolTip();
    marked_ = outside;
    QPalette colours = associate_->palette();
    colours.setColor(QPalette::Base, outside ? QColor(255, 200, 200) : QPalette().color(QPalette::Base));
    associate_->setPalette(colours);
    associate_->setToolTip(outside ? QStringLiteral("From %1 to %2 only").arg(min_).arg(max_) : hint_);
}

}  // namespace tw::forms
