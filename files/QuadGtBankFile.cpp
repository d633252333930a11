#include "files/QuadGtBankFile.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "common/HexDump.h"
#include "common/Log.h"
#include "files/ReadHead.h"
#include "files/ReplaceFile.h"
#include "patch/PatchImage.h"

namespace tw {

static_assert(kQuadGtBankBytes == kBankSize * kPatchImageSize);

Result LoadQuadGtFile(PatchBankData& bank, const std::string& path) {
    // One byte more than the 100 images tells a longer file, whose bytes
    // beyond are never read, however large it is.
    std::uint8_t images[kQuadGtBankBytes + 1];
    std::size_t count = 0;
    Result result = ReadHead(path, images, sizeof images, count, "opening QuadGT file",
                                 "reading QuadGT file ");
    if (!result.Ok()) return result;
    // The unit's bank file is its 100 images and nothing else: any other
    // size is another kind of file, and a load never replaces part of a bank.
    if (count != kQuadGtBankBytes) {
        std::error_code unknown;
        const std::uintmax_t size = count < sizeof images ? count : std::filesystem::file_size(path, unknown);
        const std::string sizeText = unknown ? "more than " + ByteCount(kQuadGtBankBytes) : ByteCount(size);
        result = {"reading QuadGT file ", 0, 0};
        result.reason = "not a QuadGT bank file: " + sizeText + ", a QuadGT bank file has " + ByteCount(kQuadGtBankBytes);
        return result;
    }
    LogLine("Loaded QuadGT");
    for (int n = 0; n < kBankSize; ++n) {
        const std::uint8_t* image = images + n * kPatchImageSize;
        // Each image's dump would replace the one before: the last is the
        // file 100 writes would leave.
        if (n == kBankSize - 1) WriteHexDump("patch_inquadgt.txt", image, kPatchImageSize);
        DecodePatchImage(bank, static_cast<std::uint8_t>(n), image);
    }
    return result;
}

Result SaveQuadGtFile(const PatchBankData& bank, const std::string& path) {
    std::uint8_t images[kQuadGtBankBytes] = {};
    for (int n = 0; n < kBankSize; ++n) EncodeImage(bank[n], images + n * kPatchImageSize);
    return ReplaceFile(path, images, kPatchImageSize, kBankSize, "opening QuadGT file",
                       "writing QuadGT file ");
}

}  // namespace tw
