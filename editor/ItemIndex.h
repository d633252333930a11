#pragma once
// A radio group's selected item stored into the record field it shows.
#include <cstdint>

namespace tw::forms {
class RadioGroup;
}

namespace tw::editor {

// A field beyond the group's last item shows as the last item: selecting
// that item to show the field leaves the field as it is.
void StoreItemIndex(const forms::RadioGroup* group, std::uint8_t& field);

}  // namespace tw::editor
