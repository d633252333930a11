/*
 * Shows a list of texts as radio buttons in a grid and keeps the selection itself, as an index
 * where -1 means none. Changes to the list end in Rebuild, which fits the buttons to the texts and
 * calls ShowSelection to make them agree with the index. Clicks and arrow keys meet in
 * UserSelected, while code sets the index through SetItemIndex; both raise OnClick only when the
 * index changes, after the buttons show it.
 */
#include "forms/RadioGroup.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QPaintEvent>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "forms/GroupBoxStyle.h"
#include "forms/RadioItem.h"
#include "forms/RadioKeys.h"
#include "forms/ValueMark.h"

namespace tw::forms {

RadioGroup::RadioGroup(QWidget* parent, const char* name, const QString& caption,
                       const QStringList& items, int columns)
    : QGroupBox(caption, parent), items_(items), grid_(new QGridLayout(this)), columns_(columns) {
    setObjectName(name);
    // setStyle does not take ownership, which lets many groups share one style.
    setStyle(GroupBoxStyle::Shared());
    // Rows packed close, so that the groups of the windows' design hold them.
    grid_->setContentsMargins(2, 0, 0, 0);
    grid_->setHorizontalSpacing(0);
    grid_->setVerticalSpacing(0);
    Rebuild();
}

void RadioGroup::SetItems(const QStringList& items) {
    items_ = items;
    // A selection past the new end moves to the last item: index 4 with three items left becomes
    // 2, and an empty list gives -1. OnClick is not raised for this.
    itemIndex_ = std::min(itemIndex_, static_cast<int>(items_.size()) - 1);
    Rebuild();
}

void RadioGroup::AddItem(const QString& item) {
    items_.append(item);
    Rebuild();
}

void RadioGroup::DeleteItem(int index) {
    if (index < 0 || index >= items_.size()) return;
    items_.removeAt(index);
    // The selection keeps its number, not its item: with item 2 of four selected, deleting item 0
    // leaves 2, now the former item 3.
    itemIndex_ = std::min(itemIndex_, static_cast<int>(items_.size()) - 1);
    Rebuild();
}

void RadioGroup::SetItemIndex(int index) {
    // An empty list makes both bounds -1, so the range stays valid.
    index = std::clamp(index, -1, static_cast<int>(items_.size()) - 1);
    if (index == itemIndex_) return;
    itemIndex_ = index;
    ShowSelection();
    Raise(OnClick, this);
}

void RadioGroup::SetMark(const QString& text, const QString& hint) {
    // The mark is 36 pixels wide and ends 4 short of the right edge, by the group's width at the
    // time of this call.
    SetValueMark(mark_, this, QRect(width() - 40, 0, 36, 14), text, hint);
}

QString RadioGroup::Mark() const { return ValueMarkText(mark_); }

QRadioButton* RadioGroup::Button(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(index)] : nullptr;
}

int RadioGroup::Rows() const {
    // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows. An empty list still counts as one
    // row, and columns_ must not be 0.
    return std::max(1, (static_cast<int>(items_.size()) + columns_ - 1) / columns_);
}

void RadioGroup::Rebuild() {
    const int count = static_cast<int>(items_.size());
    // Buttons are reused, and surplus ones deleted later: the list can change
    // inside the handler of a click on one of them.
    while (static_cast<int>(buttons_.size()) > count) {
        QRadioButton* b = buttons_.back();
        buttons_.pop_back();
        grid_->removeWidget(b);
        // Deletion waits for the event loop, so the button is hidden at once.
        b->hide();
        b->deleteLater();
    }
    while (static_cast<int>(buttons_.size()) < count) {
        const int i = static_cast<int>(buttons_.size());
        auto* b = new RadioItem(this);
        b->setAutoExclusive(false);  // the group keeps the one selection itself
        b->installEventFilter(this);
        // The captured index stays right because buttons are added and removed only at the end of
        // the vector.
        connect(b, &QRadioButton::clicked, this, [this, i] { UserSelected(i); });
        buttons_.push_back(b);
    }
    const int rows = Rows();
    for (int i = 0; i < count; ++i) {
        QRadioButton* b = buttons_[static_cast<size_t>(i)];
        b->setText(items_[i]);
        // The row count may have changed, so every button is placed anew, down the columns first:
        // with 5 items in 2 columns there are 3 rows, and item 4 goes to row 1, column 1.
        grid_->removeWidget(b);
        grid_->addWidget(b, i % rows, i / rows);
        // A child added to a window already on screen stays hidden until it is shown.
        b->show();
    }
    ShowSelection();
}

void RadioGroup::ShowSelection() {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        // Blocked so that setting the checks emits no toggled signals. With index -1 all end up
        // unchecked, which auto-exclusive buttons would refuse.
        const QSignalBlocker quiet(buttons_[static_cast<size_t>(i)]);
        buttons_[static_cast<size_t>(i)]->setChecked(i == itemIndex_);
    }
    KeepOneTabStop(std::vector<QAbstractButton*>(buttons_.begin(), buttons_.end()), itemIndex_);
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto from = std::find(buttons_.begin(), buttons_.end(), watched);
    if (from == buttons_.end()) return false;
    const int count = static_cast<int>(items_.size());
    const std::optional<int> to = ArrowTarget(static_cast<QKeyEvent*>(event)->key(),
                                              static_cast<int>(from - buttons_.begin()), count, Rows());
    // Other keys go on to the button.
    if (!to) return false;
    QRadioButton* target = buttons_[static_cast<size_t>(*to)];
    target->setFocus(Qt::TabFocusReason);
    UserSelected(*to);
    // Taken here, so that the button does not also act on the arrow key itself.
    return true;
}

void RadioGroup::UserSelected(int index) {
    const bool changed = index != itemIndex_;
    itemIndex_ = index;
    ShowSelection();  // a click on the selected item must not clear it
    if (!changed) return;
    // Raised last, when index and buttons already agree, so a handler may change the list or the
    // selection.
    Raise(OnClick, this);
}

void RadioGroup::paintEvent(QPaintEvent* event) {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    PaintGroupBox(*this, option, event->region(), caption_);
}

}  // namespace tw::forms
