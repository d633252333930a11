#pragma once
// A record whose every value lies in its parameter's range, for tests that
// need one the range check finds nothing in.
#include <type_traits>

#include "patch/Parameters.h"

namespace tw {

// Every parameter at the low end of its range.
inline PatchRecord AtTheLowEnds() {
    PatchRecord r{};
    for (const Parameter& p : Parameters())
        for (int i = 0; i < (p.field.element == Element::None ? 1 : kSlots); ++i)
            VisitField(r, p.field, i, [&](auto& f) {
                using T = std::remove_cvref_t<decltype(f)>;
                using Stored = std::conditional_t<std::is_same_v<T, U16LE>, std::uint16_t, T>;
                f = static_cast<Stored>(RangeOf(p).min);
            });
    return r;
}

}  // namespace tw
