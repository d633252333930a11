#pragma once
// The messages the program exchanges with the unit, built byte for byte.
// Sending them is the MIDI library's.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "patch/PatchBank.h"

namespace tw {

using Message = std::vector<std::uint8_t>;

// SOX, ALESIS_ID, MODEL_QUADGT, OP_DATA_DUMP, program (0 to 99, or
// PROG_EDIT_BUFFER), the count packed bytes, EOX.
Message ProgramDumpMessage(std::uint8_t program, const std::uint8_t* packed, std::size_t count);

// The same for a record: its image, encoded into a zero-filled buffer and
// packed, as the unit sends a program (155 bytes).
Message ProgramDumpMessage(std::uint8_t program, const PatchRecord& record);

// Whether the count bytes are exactly one program dump of either model, to a
// memory 0 to 99 or the edit buffer, with 7-bit data; when they are, the
// fields its image carries are stored into record, every other field kept.
bool ReadProgramDump(const std::uint8_t* bytes, std::size_t count, PatchRecord& record);
// SOX, ALESIS_ID, MODEL_QUADGT, OP_DATA_DUMP, PROG_ALL, the 100 images (each
// encoded into a zero-filled buffer) packed one after the other, EOX:
// kBankDumpSize bytes.
Message BankDumpMessage(const PatchBankData& bank);

// SOX, ALESIS_ID, MODEL_QUADGT, OP_DATA_REQUEST, program (0 to 99, or
// PROG_ALL), EOX.
Message DataRequestMessage(std::uint8_t program);

// SOX, ALESIS_ID, MODEL_QUADGT, OP_EDIT, a, b, 0x05 0x00 0x00, EOX.
Message EditCommandMessage(std::uint8_t a, std::uint8_t b);

}  // namespace tw
