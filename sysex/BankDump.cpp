/*
 * Builds a complete bank dump in a buffer sized beforehand: the header goes in first, then each
 * record is encoded and packed straight into its own fixed stretch, and the closing byte takes the
 * last place.
 */
#include "sysex/BankDump.h"

#include <algorithm>
#include <iterator>

#include "patch/PatchImage.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysEx.h"
#include "sysex/SysExPacking.h"

namespace tw {

// 7 + 100 * 147 + 1 = 14708, so the last image ends just before EOX.
static_assert(kBankDumpSize == kDumpHeaderSize + kBankSize * kPackedImageSize + 1);

std::vector<std::uint8_t> BankDumpMessage(const PatchBankData& bank) {
    std::vector<std::uint8_t> message(kBankDumpSize);
    const std::uint8_t header[kDumpHeaderSize] = {SOX, ALESIS_ID[0], ALESIS_ID[1], ALESIS_ID[2],
                                                  MODEL_QUADGT, OP_DATA_DUMP, PROG_ALL};
    std::copy(std::begin(header), std::end(header), message.begin());
    for (int n = 0; n < kBankSize; ++n) {
        std::uint8_t image[kPatchImageSize] = {};
        EncodeImage(bank[n], image);
        EncodeToSysEx(image, sizeof image, message.data() + kDumpHeaderSize + n * kPackedImageSize,
                      kPackedImageSize);
    }
    message.back() = EOX;
    return message;
}

}  // namespace tw
