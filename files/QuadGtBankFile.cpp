#include "files/QuadGtBankFile.h"

#include <cstdint>

#include "common/HexDump.h"
#include "common/Log.h"
#include "files/ReadHead.h"
#include "files/ReplaceFile.h"
#include "patch/PatchImage.h"

namespace tw {

static_assert(kQuadGtBankBytes == kBankSize * kPatchImageSize);

FileResult LoadQuadGtFile(PatchBankData& bank, const std::string& path) {
    // Bytes after the 100 images are never read, however large the file.
    std::uint8_t images[kQuadGtBankBytes];
    std::size_t count = 0;
    FileResult result = ReadHead(path, images, sizeof images, count, "opening QuadGT file",
                                 "reading QuadGT file ");
    if (!result.Ok()) return result;
    // No image may come from beyond the end of a short file, and a load
    // never replaces part of a bank.
    if (count < kQuadGtBankBytes) return {"reading QuadGT file ", 0, 0};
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

FileResult SaveQuadGtFile(const PatchBankData& bank, const std::string& path) {
    std::uint8_t images[kQuadGtBankBytes] = {};
    for (int n = 0; n < kBankSize; ++n) EncodeImage(bank[n], images + n * kPatchImageSize);
    return ReplaceFile(path, images, kPatchImageSize, kBankSize, "opening QuadGT file",
                       "writing QuadGT file ");
}

}  // namespace tw
