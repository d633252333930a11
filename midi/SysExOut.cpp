/*
 * Builds the bytes and caption of each outgoing message but sends nothing, and leaves gap and
 * latestOnly at their defaults. A patch goes through two fixed buffers, the plain image and then
 * its packed form, before ProgramDumpOut wraps it as a message.
 */
#include "midi/SysExOut.h"

#include <string>

#include "common/HexDump.h"
#include "common/Log.h"
#include "patch/PatchImage.h"
#include "sysex/Messages.h"
#include "sysex/SysExPacking.h"

namespace tw {

namespace {

// The unit takes a message's length in one byte.
constexpr std::size_t kMaxMessage = 255;
constexpr std::size_t kFrame = 8;  // the header's seven bytes and EOX

}  // namespace

std::optional<OutMessage> ProgramDumpOut(std::uint8_t program, const std::uint8_t* packed, std::size_t count) {
    // 255 less 8 leaves 247: a count of 247 passes, 248 is refused before anything is built.
    if (count > kMaxMessage - kFrame) {
        LogLine("***ERROR: program dump of " + std::to_string(count) + " data bytes too long, not sent");
        return std::nullopt;
    }
    Message message = ProgramDumpMessage(program, packed, count);
    // The size must be read before the move below takes the bytes away.
    std::string caption = "TX " + std::to_string(message.size()) + ": ";
    return OutMessage{.bytes = std::move(message), .caption = std::move(caption)};
}

OutMessage PatchOut(const PatchRecord& record, std::uint8_t program) {
    std::uint8_t image[kPatchImageSize] = {};
    EncodeImage(record, image);
    WriteHexDump("patch_outquadgt.txt", image, kPatchImageSize);
    std::uint8_t packed[kPackedImageSize] = {};
    const std::size_t count = EncodeToSysEx(image, sizeof image, packed, sizeof packed);
    WriteHexDump("patch_out_sysex.txt", packed, count);
    // ProgramDumpOut's empty result is not tested for, so this relies on count staying at or below
    // 247.
    return *ProgramDumpOut(program, packed, count);  // a packed image always fits
}

OutMessage DataRequestOut(std::uint8_t program) { return {.bytes = DataRequestMessage(program), .caption = "TX"}; }

OutMessage EditCommandOut(std::uint8_t a, std::uint8_t b) {
    return {.bytes = EditCommandMessage(a, b), .caption = "TX"};
}

}  // namespace tw
