#pragma once
// A bar's row of the catalogue by its name, as the tests look rows up.
#include <algorithm>
#include <string_view>

#include "editor/BarCatalogue.h"

// nullptr when no bar has that name.
inline const tw::editor::BarDescriptor* FindBar(std::string_view name) {
    const auto bars = tw::editor::BarCatalogue();
    const auto it = std::find_if(bars.begin(), bars.end(), [name](const auto& bar) { return name == bar.name; });
    return it == bars.end() ? nullptr : &*it;
}
