#pragma once
// The simulator's built-in programs when no bank file is given: every one of
// the eight configurations in turn, with settings that differ from program
// to program and stay inside the ranges the editor's controls show.
#include "patch/PatchBank.h"

namespace tw::sim {

// Program n has configuration n mod 8 and the name "Sim NN Cfg C".
PatchBankData BuiltInPatterns();

}  // namespace tw::sim
