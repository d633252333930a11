#pragma once
// Numbers the user types into the editor's number boxes.
#include <algorithm>
#include <optional>

#include "patch/PatchRecord.h"

namespace tw::forms {
class EditBox;
}

namespace tw::editor {

// The box's text as an integer, or nothing when it holds no number.
std::optional<int> BoxNumber(const forms::EditBox* box);

// The array element of tap or modulation slot number 1..8; a typed 0 or 9
// stays inside the arrays.
constexpr int SlotIndex(int number) { return std::clamp(number, 1, kSlots) - 1; }

}  // namespace tw::editor
