#pragma once
// A patch's values as the editor shows them: each bar's text through its
// transform, radio groups by the caption of their item, check boxes as on or
// off, the configuration by name; only the sections the patch's
// configuration (and its delay and EQ modes) show: the radio groups, the
// check boxes, then the bars, each in the editor's table order.
#include <string>
#include <vector>

#include "patch/PatchRecord.h"

namespace tw::bank {

struct ShownValue {
    std::string control;  // the control's name on the form
    std::string text;
};

std::vector<ShownValue> ShownValues(const PatchRecord& record);

}  // namespace tw::bank
