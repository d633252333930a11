#pragma once
// What showing a record changes in it on purpose, worked out from the record
// alone before the controls are set, so that the same record always gives
// the same result, whatever was shown before it. The change takes the
// bank's one path like any other, as a step of its own, and is announced.
#include <string>
#include <vector>

#include "patch/PatchRecord.h"

namespace tw::editor {

struct ShownRecordResult {
    PatchRecord record;
    // What changed and why, one note a rule ("Multitap is not available in
    // Leslie-Delay-Reverb; stored as Mono"); none when nothing changed.
    std::vector<std::string> notes;
};

// The record as showing it leaves it, because the unit relies on valid modes:
// - a configuration beyond the list becomes the last one, Sampling;
// - a multitap delay mode in a configuration whose delay has no multitap
//   falls back to mono;
// - bytes after the name's terminating zero, which the unit would get with
//   the name, are cleared.
ShownRecordResult ShownRecord(const PatchRecord& record);

// "Patch 4: " and the notes, as the status bar and the log give them.
std::string ShownRecordAnnouncement(int n, const std::vector<std::string>& notes);

}  // namespace tw::editor
