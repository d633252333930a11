#pragma once
// The keys of a set of exclusive radio buttons, as Qt gives them to its own
// groups: Tab stops once in the set, at the selected button (the first when
// none is), and the arrow keys move the selection.
#include <optional>
#include <vector>

class QAbstractButton;

namespace tw::forms {

// Lets Tab stop at the selected button only; a click still focuses any.
void KeepOneTabStop(const std::vector<QAbstractButton*>& buttons, int selected);

// Where an arrow key moves from button `from` of `count` buttons laid in
// columns of `rows`: Up and Down to the item before and after, Left and
// Right to the column beside, or like Up and Down in a single column; no
// further than the ends. Nothing for any other key.
std::optional<int> ArrowTarget(int key, int from, int count, int rows);

}  // namespace tw::forms
