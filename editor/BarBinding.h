#pragma once
// A bar's parameter between its record field and its controls: shown and
// read with the routines of its kind.
#include "patch/Parameters.h"

namespace tw::forms {
class EditBox;
class TrackBar;
}  // namespace tw::forms

namespace tw::editor {

// Shows the field's value: position, value box and hint.
void ShowBarValue(forms::TrackBar* bar, forms::EditBox* box, const Parameter& row, int value);

// Reads the bar's position into its field of the record (element i of an
// array field). A graphic band stores its level, which BarChange shows.
void ReadBarField(forms::TrackBar* bar, forms::EditBox* box, const Parameter& row, PatchRecord& record, int i);

}  // namespace tw::editor
