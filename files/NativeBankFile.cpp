/*
 * Saves a bank as its raw memory image and loads it back. Loading fills a scratch bank record by
 * record and copies it over the caller's only once all records were read.
 */
#include "files/NativeBankFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/ReadHead.h"
#include "files/ReplaceFile.h"

namespace tw {

FileResult SaveBankFile(const PatchBankData& bank, const std::string& path) {
    return ReplaceFile(path, reinterpret_cast<const std::uint8_t*>(bank.records), kPatchRecordSize,
                       kBankSize, "opening bank file", "writing bank file ");
}

FileResult LoadBankFile(PatchBankData& bank, const std::string& path) {
    int error = 0;
    std::FILE* stream = OpenToRead(path, error);
    if (!stream) return {"opening bank file", error, error, false};
    // Read into a bank of the command's own, so that a file that ends early
    // replaces nothing.
    PatchBankData scratch;
    FileResult result;
    for (int n = 0; n < kBankSize && result.Ok(); ++n) {
        // fread need not set errno, so clearing it keeps an older error from being reported as
        // this one's.
        errno = 0;
        if (std::fread(&scratch[n], kPatchRecordSize, 1, stream) != 1)
            result = {"reading bank file ", StreamCode(stream), std::ferror(stream) ? errno : 0};
    }
    std::fclose(stream);
    if (result.Ok()) std::memcpy(&bank, &scratch, sizeof bank);
    return result;
}

}  // namespace tw
