#pragma once
// The one consumer of received SysEx: a message from the unit or a raw SysEx
// file. A program dump of the unit (either model) is unpacked into the bank;
// everything else is only logged. The caller shows what was stored.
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

// What a message put into the bank.
struct StoredDump {
    enum class Kind { Nothing, Program, Bank };
    Kind kind = Kind::Nothing;
    int program = -1;  // the program a single dump carried
    bool operator==(const StoredDump&) const = default;
};

// Processes count bytes of message into bank. A message too short for what
// its header announces is logged and dropped whole, so that half an image or
// half a bank never replaces good patches. Nothing is read past count; an
// absent message does nothing. Each program stored leaves its packed and
// unpacked bytes in the hex dumps "patch_in_sysex.txt" and
// "patch_inquadgt.txt".
StoredDump ProcessSysEx(PatchBankData& bank, const std::uint8_t* message, std::size_t count);

}  // namespace tw
