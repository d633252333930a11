#pragma once
// A parameter's row by its name, as the tests look rows up.
#include <algorithm>
#include <string_view>

#include "patch/Parameters.h"

// nullptr when no parameter has that name.
inline const tw::Parameter* FindParameter(std::string_view name) {
    const auto all = tw::Parameters();
    const auto it = std::find_if(all.begin(), all.end(), [name](const auto& p) { return name == p.name; });
    return it == all.end() ? nullptr : &*it;
}
