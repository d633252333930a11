#pragma once
// The messages the program sends to the unit, as the send queue takes them:
// their bytes and the caption each is logged under.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "midi/SendQueue.h"
#include "patch/PatchRecord.h"

namespace tw {

// A program dump of count packed bytes to program (0 to 99, or
// PROG_EDIT_BUFFER), captioned "TX <length>: ". A message longer than 255
// bytes (count above 247) is none: a log line says so.
std::optional<OutMessage> ProgramDumpOut(std::uint8_t program, const std::uint8_t* packed, std::size_t count);
// The record as a program dump to program; its image and packed bytes are
// left in the hex dumps "patch_outquadgt.txt" and "patch_out_sysex.txt".
OutMessage PatchOut(const PatchRecord& record, std::uint8_t program);
// A data request for program (0 to 99, or PROG_ALL), captioned "TX".
OutMessage DataRequestOut(std::uint8_t program);
// An edit command with its two bytes, captioned "TX".
OutMessage EditCommandOut(std::uint8_t a, std::uint8_t b);

}  // namespace tw
