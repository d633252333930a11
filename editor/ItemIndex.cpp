/*
 * Turns a radio group's selection into a record byte.
 */
#include "editor/ItemIndex.h"

#include "forms/RadioGroup.h"

namespace tw::editor {

void StoreItemIndex(const forms::RadioGroup* group, std::uint8_t& field) {
    // Without the test, -1 would be stored as 255.
    if (const int index = group->ItemIndex(); index >= 0) field = static_cast<std::uint8_t>(index);
}

}  // namespace tw::editor
