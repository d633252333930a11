#include "sysex/ProcessSysEx.h"

#include <string>

#include "common/HexDump.h"
#include "common/Log.h"
#include "patch/PatchImage.h"
#include "sysex/SysEx.h"
#include "sysex/SysExPacking.h"

namespace tw {

namespace {

// Unpacks the packed image at data into bank slot program, leaving its bytes
// in the hex dumps when dump is set.
void StoreProgram(PatchBankData& bank, std::uint8_t program, const std::uint8_t* data,
                  std::size_t dataCount, bool dump = true) {
    std::uint8_t image[kPatchImageSize] = {};
    if (dump) WriteHexDump("patch_in_sysex.txt", data, dataCount);
    DecodeFromSysEx(data, dataCount, image, kPatchImageSize);
    if (dump) WriteHexDump("patch_inquadgt.txt", image, kPatchImageSize);
    DecodePatchImage(bank, program, image);
}

StoredDump LogTooShort(const char* kind, std::size_t count) {
    LogLine("RX: " + std::string(kind) + " too short, dropped, bytes: " + std::to_string(count));
    return {};
}

}  // namespace

StoredDump ProcessSysEx(PatchBankData& bank, const std::uint8_t* message, std::size_t count) {
    if (!message) return {};
    LogLine("Sysex Process");
    if (count < kDumpHeaderSize) return LogTooShort("Sysex message", count);
    if (message[0] != SOX) {
        LogLine("No Sysex start\n");
        return {};
    }
    if (message[1] != ALESIS_ID[0] || message[2] != ALESIS_ID[1] || message[3] != ALESIS_ID[2]) {
        LogLine("Not for Alesis\n");
        return {};
    }
    if (message[4] != MODEL_QUADGT && message[4] != MODEL_QUADRAVERB) {
        LogLine("Not for Alesis Quad/QuadGT\n");
        return {};
    }
    const std::uint8_t opcode = message[5];
    const std::uint8_t program = message[6];
    LogLine("Sysex Code: " + std::to_string(opcode) + "   Prog: " + std::to_string(program));
    if (opcode != OP_DATA_DUMP) return {};

    const std::size_t d = count - kDumpHeaderSize;  // the data bytes and the closing byte
    const std::uint8_t* data = message + kDumpHeaderSize;
    if (program < PROG_EDIT_BUFFER) {
        LogLine("RX: Sysex quad patch, bytes: " + std::to_string(d));
        // The last byte of the message (EOX) is never part of the data.
        if (d < kPackedImageSize + 1) return LogTooShort("Sysex quad patch", count);
        StoreProgram(bank, program, data, d - 1);
        return {StoredDump::Kind::Program, program};
    }
    if (program > PROG_EDIT_BUFFER) {
        LogLine("RX: Sysex bank, bytes: " + std::to_string(d));
        if (d < kBankSize * kPackedImageSize) return LogTooShort("Sysex bank", count);
        // Each program's dumps would replace the one before: only the last
        // program's are written, which leaves the files as 100 writes would
        // at a hundredth of the cost.
        for (std::uint8_t i = 0; i < kBankSize; ++i)
            StoreProgram(bank, i, data + i * kPackedImageSize, kPackedImageSize, i == kBankSize - 1);
        return {StoredDump::Kind::Bank, -1};
    }
    LogLine("Data Dump Program: " + std::to_string(program) + "   Bytes: " + std::to_string(d));
    return {};
}

}  // namespace tw
