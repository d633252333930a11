/*
 * Builds each message whole and passes it to SendSysEx, whose result code comes back unchanged. A
 * patch is first encoded to an image and then packed, and leaves by the same path as a dump that
 * is already packed.
 */
#include "midi/SysExOut.h"

#include <string>

#include "common/HexDump.h"
#include "common/Log.h"
#include "midi/MidiCodes.h"
#include "midi/SendSysEx.h"
#include "patch/PatchImage.h"
#include "sysex/Messages.h"
#include "sysex/SysExPacking.h"

namespace tw {

namespace {

// The unit takes a message's length in one byte.
constexpr std::size_t kMaxMessage = 255;
constexpr std::size_t kFrame = 8;  // the header's seven bytes and EOX

int Send(const Message& message, const std::string& caption) {
    return SendSysEx(message.data(), message.size(), caption);
}

}  // namespace

int SendProgramDump(std::uint8_t program, const std::uint8_t* packed, std::size_t count) {
    // Checked before the message is built: 255 - 8 leaves 247 data bytes, so 248 are refused.
    if (count > kMaxMessage - kFrame) {
        LogLine("***ERROR: program dump of " + std::to_string(count) + " data bytes too long, not sent");
        return midi::MMSYSERR_INVALPARAM;
    }
    const Message message = ProgramDumpMessage(program, packed, count);
    return Send(message, "TX " + std::to_string(message.size()) + ": ");
}

int SendPatch(const PatchRecord& record, std::uint8_t program) {
    std::uint8_t image[kPatchImageSize] = {};
    EncodeImage(record, image);
    // Both dumps are written before sending, so they are there even when the send fails.
    WriteHexDump("patch_outquadgt.txt", image, kPatchImageSize);
    std::uint8_t packed[kPackedImageSize] = {};
    // From here on only the count bytes written are used, not the whole of packed.
    const std::size_t count = EncodeToSysEx(image, sizeof image, packed, sizeof packed);
    WriteHexDump("patch_out_sysex.txt", packed, count);
    return SendProgramDump(program, packed, count);
}

int SendDataRequest(std::uint8_t program) { return Send(DataRequestMessage(program), "TX"); }

int SendEditCommand(std::uint8_t a, std::uint8_t b) { return Send(EditCommandMessage(a, b), "TX"); }

}  // namespace tw
