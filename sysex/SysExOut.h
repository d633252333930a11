#pragma once
// The messages the program sends to the unit, built byte for byte and sent
// with SendSysEx; each returns its result code (0 = sent).
#include <cstddef>
#include <cstdint>

namespace tw {

// SOX, ALESIS_ID, MODEL_QUADGT, OP_DATA_DUMP, program (0 to 99, or
// PROG_EDIT_BUFFER), the count packed bytes, EOX; captioned "TX <length>: ".
// A message longer than 255 bytes (count above 247) is not sent:
// MMSYSERR_INVALPARAM and a log line.
int SendProgramDump(std::uint8_t program, const std::uint8_t* packed, std::size_t count);
// SOX, ALESIS_ID, MODEL_QUADGT, OP_DATA_REQUEST, program (0 to 99, or
// PROG_ALL), EOX; captioned "TX".
int SendDataRequest(std::uint8_t program);
// SOX, ALESIS_ID, MODEL_QUADGT, OP_EDIT, a, b, 0x05 0x00 0x00, EOX;
// captioned "TX".
int SendEditCommand(std::uint8_t a, std::uint8_t b);

}  // namespace tw
