#pragma once
// A bank of 100 patches, mirroring the unit's 100 program memories.
#include "patch/PatchRecord.h"

namespace tw {

constexpr int kBankSize = 100;
constexpr int kBankBytes = kBankSize * kPatchRecordSize;  // 20,800

struct PatchBankData {
    PatchRecord records[kBankSize];
    PatchRecord& operator[](int n) { return records[n]; }
    const PatchRecord& operator[](int n) const { return records[n]; }
};
static_assert(sizeof(PatchBankData) == kBankBytes);

// Zero all 100 records of bank and name them "Patch-00" to "Patch-99".
void InitPatchBank(PatchBankData& bank);

}  // namespace tw
