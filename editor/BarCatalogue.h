#pragma once
// Every bar of the editor, described once: the handlers, the display and the
// form are all driven from this table.
#include <span>
#include <string>

#include "editor/BarTransforms.h"
#include "editor/RecordField.h"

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
    const char* name;
    BarKind kind;
    bool vertical;
    int min;
    int max;
    int offset;            // added to the stored value in the text
    const char* valueBox;  // nullptr when the bar has none
    bool showHint;
    BarEvent event;
    BarPlace place;
    BarLabel label;      // name nullptr when the bar carries no label
    RecordField field;   // unbound for the bars that keep their own rules
    Section section;
};

std::span<const BarDescriptor> BarCatalogue();

// The longest text the bar's value box can show: for any value its field can
// hold, in range or not (records come from the unit and from files).
std::string LongestText(const BarDescriptor& bar);

}  // namespace tw::editor
