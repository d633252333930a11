#pragma once
// The one consumer of received SysEx: a message from the unit or a raw SysEx
// file. A program dump of the unit (either model) is unpacked into the bank
// and the patch it carries is shown; everything else is only logged.
#include <cstddef>
#include <cstdint>

#include "patch/PatchBank.h"

namespace tw {

// SOX, ALESIS_ID, model, opcode, program.
inline constexpr std::size_t kDumpHeaderSize = 7;
// A single program dump: 7 header bytes, 147 data bytes, EOX.
inline constexpr std::size_t kProgramDumpSize = 155;
// A bank dump: 7 header bytes, 100 x 147 data bytes, EOX.
inline constexpr std::size_t kBankDumpSize = 14708;

// Processes count bytes of message into bank (PatchBank unless told) and
// shows the result through the installed display. A message too short for
// what its header announces is logged and dropped whole, so that half an
// image or half a bank never replaces good patches. Nothing is read past
// count; an absent message does nothing.
void ProcessSysEx(const std::uint8_t* message, std::size_t count);
void ProcessSysEx(PatchBankData& bank, const std::uint8_t* message, std::size_t count);

}  // namespace tw
