/*
 * Holds the keyboard rules for a set of radio buttons as plain index arithmetic and focus
 * policies; the caller does the selecting and moves the focus.
 */
#include "forms/RadioKeys.h"

#include <QAbstractButton>
#include <algorithm>

namespace tw::forms {

void KeepOneTabStop(const std::vector<QAbstractButton*>& buttons, int selected) {
    const int stop = selected >= 0 ? selected : 0;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        buttons[static_cast<std::size_t>(i)]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

std::optional<int> ArrowTarget(int key, int from, int count, int rows) {
    // Items run down the columns, so the column beside is `rows` items away: of 6 items in 3 rows,
    // Right goes from 1 to 4, and from 4 stays, as 7 is outside.
    const int across = rows < count ? rows : 1;
    int step = 0;
    switch (key) {
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Left:
        step = -across;
        break;
    case Qt::Key_Right:
        step = across;
        break;
    default:
        return std::nullopt;
    }
    const int to = from + step;
    return to >= 0 && to < count ? to : from;
}

}  // namespace tw::forms
