#pragma once
// A bank set up for a test as the unit or a file would have left it, without
// telling the document's listeners: the program itself changes a bank only
// through BankDocument::Apply.
#include "patch/BankDocument.h"

namespace tw {

struct BankBackdoor {
    static PatchBankData& Records(BankDocument& document) { return document.bank_; }
};

}  // namespace tw
