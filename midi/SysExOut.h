#pragma once
// The messages the program sends to the unit, sent with SendSysEx; each
// returns its result code (0 = sent).
#include <cstddef>
#include <cstdint>

#include "patch/PatchRecord.h"

namespace tw {

// A program dump of count packed bytes to program (0 to 99, or
// PROG_EDIT_BUFFER), captioned "TX <length>: ". A message longer than 255
// bytes (count above 247) is not sent: MMSYSERR_INVALPARAM and a log line.
int SendProgramDump(std::uint8_t program, const std::uint8_t* packed, std::size_t count);
// The record as a program dump to program; its image and packed bytes are
// left in the hex dumps "patch_outquadgt.txt" and "patch_out_sysex.txt".
int SendPatch(const PatchRecord& record, std::uint8_t program);
// A data request for program (0 to 99, or PROG_ALL), captioned "TX".
int SendDataRequest(std::uint8_t program);
// An edit command with its two bytes, captioned "TX".
int SendEditCommand(std::uint8_t a, std::uint8_t b);

}  // namespace tw
