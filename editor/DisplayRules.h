#pragma once
// What showing a record changes in it on purpose, worked out before the
// controls are set, so that the change takes the bank's one path like any
// other and the controls themselves store nothing while they are set.
#include <QString>

#include "patch/PatchRecord.h"

namespace tw::editor {

// The record as showing it leaves it, when the configuration group showed
// shownConfig and the name box shownName before:
// - a configuration beyond the list becomes the last one when the group's
//   selection moves to it;
// - a multitap delay mode in a configuration whose delay has no multitap
//   falls back to mono;
// - a name that differs from the one shown is stored again as its text, with
//   zero bytes after its end.
PatchRecord ShownRecord(PatchRecord record, int shownConfig, const QString& shownName);

}  // namespace tw::editor
