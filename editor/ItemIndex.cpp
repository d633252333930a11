/*
 * Writes a selection back only when it differs from what the field already shows.
 */
#include "editor/ItemIndex.h"

#include <algorithm>

#include "forms/RadioGroup.h"

namespace tw::editor {

void StoreItemIndex(const forms::RadioGroup* group, std::uint8_t& field) {
    const int last = static_cast<int>(group->Items().size()) - 1;
    const int index = group->ItemIndex();
    // With four items and 9 stored, selecting item 3 keeps the 9; a negative index stores nothing.
    if (index >= 0 && std::min<int>(field, last) != index) field = static_cast<std::uint8_t>(index);
}

}  // namespace tw::editor
