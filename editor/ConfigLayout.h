#pragma once
// Where each effect configuration puts its boxes: the sections it shows
// (the core's rows) with the places of the delay and resonator boxes and
// the log line of its pitch area. Several group boxes share one place on
// the panel, and only the ones the configuration uses are shown.
#include "editor/FormTables.h"
#include "patch/ConfigSections.h"

namespace tw::editor {

struct ConfigLayout : ConfigSections {
    int delayLeft;          // the delay box's left edge, where it is shown
    Rect resonatorPlace;    // the resonator box's place and size, where it is shown
    const char* pitchLine;  // logged among the pitch area's values; nullptr for none
};

// The layout of configuration c; values above 7 as SectionsOf says.
ConfigLayout LayoutOf(int c);

}  // namespace tw::editor
