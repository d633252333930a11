/*
 * Builds outgoing messages on a common six-byte header and parses a single program dump back into
 * a record. Records go out through PackRecord, which encodes and then packs; ReadProgramDump
 * reverses this by unpacking and then decoding, once the whole message has passed its checks. The
 * functions share no mutable state.
 */
#include "sysex/Messages.h"

#include <algorithm>

#include "patch/PatchImage.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysEx.h"
#include "sysex/SysExPacking.h"

namespace tw {

static_assert(kBankDumpSize == kDumpHeaderSize + kBankSize * kPackedImageSize + 1);
// 7 + 147 + 1 = 155, the exact length ReadProgramDump insists on.
static_assert(kProgramDumpSize == kDumpHeaderSize + kPackedImageSize + 1);

namespace {

// SOX, ALESIS_ID, the model and the opcode.
Message Header(std::uint8_t opcode) { return {SOX, ALESIS_ID[0], ALESIS_ID[1], ALESIS_ID[2], MODEL_QUADGT, opcode}; }

// The record's image, encoded into a zero-filled buffer and packed into out.
void PackRecord(const PatchRecord& record, std::uint8_t* out) {
    std::uint8_t image[kPatchImageSize] = {};
    EncodeImage(record, image);
    EncodeToSysEx(image, sizeof image, out, kPackedImageSize);
}

}  // namespace

Message ProgramDumpMessage(std::uint8_t program, const std::uint8_t* packed, std::size_t count) {
    Message message = Header(OP_DATA_DUMP);
    message.push_back(program);
    message.insert(message.end(), packed, packed + count);
    message.push_back(EOX);
    return message;
}

Message ProgramDumpMessage(std::uint8_t program, const PatchRecord& record) {
    std::uint8_t packed[kPackedImageSize];
    PackRecord(record, packed);
    return ProgramDumpMessage(program, packed, sizeof packed);
}

bool ReadProgramDump(const std::uint8_t* bytes, std::size_t count, PatchRecord& record) {
    // The length is tested first, since the fixed indexes and count - 1 are within bounds only
    // after that.
    if (count != kProgramDumpSize || bytes[0] != SOX || bytes[count - 1] != EOX) return false;
    if (!std::equal(ALESIS_ID.begin(), ALESIS_ID.end(), bytes + 1)) return false;
    if (bytes[4] != MODEL_QUADGT && bytes[4] != MODEL_QUADRAVERB) return false;
    if (bytes[5] != OP_DATA_DUMP || bytes[6] > PROG_EDIT_BUFFER) return false;
    const std::uint8_t* data = bytes + kDumpHeaderSize;
    // Data bytes must have the top bit clear. This is the last check, so a rejected message leaves
    // record unchanged.
    if (std::any_of(data, data + kPackedImageSize, [](std::uint8_t b) { return b > 0x7F; })) return false;
    std::uint8_t image[kPatchImageSize] = {};
    DecodeFromSysEx(data, kPackedImageSize, image, kPatchImageSize);
    DecodeImage(image, record);
    return true;
}

Message BankDumpMessage(const PatchBankData& bank) {
    Message message = Header(OP_DATA_DUMP);
    message.push_back(PROG_ALL);
    // Resizing comes before any pointer is taken, because growing the vector may move its storage.
    message.resize(kBankDumpSize);
    for (int n = 0; n < kBankSize; ++n) PackRecord(bank[n], message.data() + kDumpHeaderSize + n * kPackedImageSize);
    message.back() = EOX;
    return message;
}

Message DataRequestMessage(std::uint8_t program) {
    Message message = Header(OP_DATA_REQUEST);
    message.insert(message.end(), {program, EOX});
    return message;
}

Message EditCommandMessage(std::uint8_t a, std::uint8_t b) {
    Message message = Header(OP_EDIT);
    message.insert(message.end(), {a, b, 0x05, 0x00, 0x00, EOX});
    return message;
}

}  // namespace tw
