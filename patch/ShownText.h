#pragma once
// A parameter's value as the editor shows it, from the parameter table
// alone: the field a control shows in a record (its own, or the one its mode
// chooses), whether the record's configuration and modes show it, and its
// text: a bar's through its transform, a choice's item, a switch on or off.
#include <string>

#include "patch/Parameters.h"

namespace tw {

// The parameter's own field or, for a bar of its own rules, the one its mode
// chooses: the pre or post EQ level by the pre/post choice (only 0 is pre),
// the MISC level by the configuration. NoField where none is shown and for
// the parameters bound to no field.
RecordField ShownField(const Parameter& parameter, const PatchRecord& record);

// Whether the record shows the parameter with a value: its section is shown
// and it has a field there.
bool ShowsValue(const Parameter& parameter, const PatchRecord& record);

// The text of the value (element i of a tap or modulation slot field): a
// bar's as its value box shows it ('.' as the decimal point), a choice's
// item ("item 9" for a value beyond them; the delay mode as shown), a
// switch "on" or "off" (any other value as its number, as the box's mark).
std::string ShownText(const Parameter& parameter, const PatchRecord& record, int i = 0);

}  // namespace tw
