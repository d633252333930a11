#pragma once
// A radio group's selected item stored into the record field it shows.
#include <cstdint>

namespace tw::forms {
class RadioGroup;
}

namespace tw::editor {

// The selected item, when one is: a group that shows a value beyond its
// items selects none, and leaves the field as it is.
void StoreItemIndex(const forms::RadioGroup* group, std::uint8_t& field);

}  // namespace tw::editor
