#pragma once
// The whole bank as the unit sends it in one message.
#include <cstdint>
#include <vector>

#include "patch/PatchBank.h"

namespace tw {

// SOX, ALESIS_ID, MODEL_QUADGT, OP_DATA_DUMP, PROG_ALL, the 100 images (each
// encoded into a zero-filled buffer) packed one after the other, EOX:
// kBankDumpSize bytes.
std::vector<std::uint8_t> BankDumpMessage(const PatchBankData& bank);

}  // namespace tw
