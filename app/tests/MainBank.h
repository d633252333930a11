#pragma once
// The main window's bank as a test sets it up and reads it back.
#include "app/main/Main.h"
#include "testing/BankBackdoor.h"

using namespace tw::app;

inline tw::PatchBankData& Records() { return tw::BankBackdoor::Records(MainForm->Bank); }
