#include "files/SysExBankFile.h"

#include <cstdint>

#include "common/Log.h"
#include "files/ReadHead.h"
#include "files/ReplaceFile.h"
#include "patch/PatchImage.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysEx.h"
#include "sysex/SysExPacking.h"

namespace tw {

namespace {
constexpr std::size_t kDumpHeaderSize = 7;
}

FileResult LoadSysExFile(PatchBankData& bank, const std::string& path) {
    std::uint8_t message[kBankDumpSize];
    std::size_t count = 0;
    FileResult result = ReadHead(path, message, sizeof message, count, "opening SysEx file",
                                 "reading SysEx file ");
    if (!result.Ok()) return result;
    LogLine("Loaded SYSEX");
    ProcessSysEx(bank, message, count);
    return result;
}

FileResult SaveSysExFile(const PatchBankData& bank, const std::string& path) {
    std::uint8_t message[kBankDumpSize] = {SOX, ALESIS_ID[0], ALESIS_ID[1], ALESIS_ID[2],
                                           MODEL_QUADGT, OP_DATA_DUMP, PROG_ALL};
    static_assert(kBankDumpSize == kDumpHeaderSize + kBankSize * kPackedImageSize + 1);
    for (int n = 0; n < kBankSize; ++n) {
        std::uint8_t image[kPatchImageSize] = {};
        EncodeImage(bank[n], image);
        EncodeToSysEx(image, sizeof image, message + kDumpHeaderSize + n * kPackedImageSize,
                      kPackedImageSize);
    }
    message[kBankDumpSize - 1] = EOX;
    return ReplaceFile(path, message, sizeof message, 1, "opening SysEx file", "writing SysEx file ");
}

}  // namespace tw
