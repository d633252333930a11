#pragma once
// A patch's name as text for a terminal or a database: its Latin-1 bytes,
// as the name box stores them, up to the terminating zero, in UTF-8, with
// control characters as '?'.
#include <string>

#include "patch/PatchRecord.h"

namespace tw {

std::string NameText(const PatchRecord& record);

}  // namespace tw
