#pragma once
// Every bar of the editor: where it stands, its value box, hint, handler and
// label, joined by name to its parameter in the core (patch/Parameters.h),
// which gives its kind, range, field and section. The handlers, the display
// and the form are all driven from these rows.
#include <span>
#include <string>

#include "patch/Parameters.h"

namespace tw::editor {

// Which handler a bar's change event goes to.
enum class BarEvent : unsigned char { None, QuadParamChange, BarChange };

// Where a bar sits: its container, the top-left corner of its column inside
// it and the column's length along the bar, and whether a vertical bar's
// value box stands under the bar instead of beside it.
struct BarPlace {
    const char* container;
    int left;
    int top;
    int length;
    bool boxBelow = false;
};

// The caption that names a bar on the form.
struct BarLabel {
    const char* name;
    const char* caption;
};

struct BarDescriptor {
    constexpr BarDescriptor(const char* name_, bool vertical_, const char* valueBox_, bool showHint_,
                            BarEvent event_, BarPlace place_, BarLabel label_)
        : name(name_), vertical(vertical_), valueBox(valueBox_), showHint(showHint_), event(event_),
          place(place_), label(label_), param(&ParameterNamed(name_)) {}

    const char* name;
    bool vertical;
    const char* valueBox;  // nullptr when the bar has none
    bool showHint;
    BarEvent event;
    BarPlace place;
    BarLabel label;  // name nullptr when the bar carries no label
    const Parameter* param;  // the core's row of the same name
};

std::span<const BarDescriptor> BarCatalogue();

}  // namespace tw::editor
