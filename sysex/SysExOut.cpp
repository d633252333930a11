/*
 * Builds each outgoing message in a byte vector, from the bytes Header supplies through the
 * opcode's own bytes to EOX, and hands it to SendSysEx, whose result goes back to the caller. A
 * program dump varies in length, so its size is checked before anything is built.
 */
#include "sysex/SysExOut.h"

#include <string>
#include <vector>

#include "common/Log.h"
#include "midi/MidiCodes.h"
#include "midi/SendSysEx.h"
#include "sysex/SysEx.h"

namespace tw {

namespace {

// The unit takes a message's length in one byte.
constexpr std::size_t kMaxMessage = 255;
constexpr std::size_t kFrame = 8;  // the header's seven bytes and EOX

// SOX, ALESIS_ID, the model and the opcode.
std::vector<std::uint8_t> Header(std::uint8_t opcode) {
    return {SOX, ALESIS_ID[0], ALESIS_ID[1], ALESIS_ID[2], MODEL_QUADGT, opcode};
}

}  // namespace

int SendProgramDump(std::uint8_t program, const std::uint8_t* packed, std::size_t count) {
    // Subtracting on the constant side keeps a huge count from wrapping round. The limit is 255 -
    // 8 = 247 data bytes; a packed image of 147 gives a message of 155.
    if (count > kMaxMessage - kFrame) {
        LogLine("***ERROR: program dump of " + std::to_string(count) + " data bytes too long, not sent");
        return midi::MMSYSERR_INVALPARAM;
    }
    std::vector<std::uint8_t> message = Header(OP_DATA_DUMP);
    message.push_back(program);
    message.insert(message.end(), packed, packed + count);
    message.push_back(EOX);
    return SendSysEx(message.data(), message.size(), "TX " + std::to_string(message.size()) + ": ");
}

int SendDataRequest(std::uint8_t program) {
    std::vector<std::uint8_t> message = Header(OP_DATA_REQUEST);
    message.insert(message.end(), {program, EOX});
    return SendSysEx(message.data(), message.size(), "TX");
}

int SendEditCommand(std::uint8_t a, std::uint8_t b) {
    std::vector<std::uint8_t> message = Header(OP_EDIT);
    message.insert(message.end(), {a, b, 0x05, 0x00, 0x00, EOX});
    return SendSysEx(message.data(), message.size(), "TX");
}

}  // namespace tw
