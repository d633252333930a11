#include "files/NativeBankFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/ReadHead.h"
#include "files/ReplaceFile.h"

namespace tw {

namespace {

// Why a file of size bytes whose first byte is first is no bank file; a
// SysEx dump is the file most often taken for one.
std::string NotABankFile(std::size_t size, int first) {
    std::string reason = "not a bank file: " + ByteCount(size) + ", a bank file has " + Grouped(kBankBytes);
    if (first == 0xF0) reason += "; it looks like a SysEx dump: use Sysex Bank Load";
    return reason;
}

}  // namespace

Result SaveBankFile(const PatchBankData& bank, const std::string& path) {
    return ReplaceFile(path, reinterpret_cast<const std::uint8_t*>(bank.records), kPatchRecordSize,
                       kBankSize, "opening bank file", "writing bank file ");
}

Result LoadBankFile(PatchBankData& bank, const std::string& path) {
    int error = 0;
    std::FILE* stream = OpenToRead(path, error);
    if (!stream) return {"opening bank file", error, error, false};
    // Read into a bank of the command's own, so that a file that is refused
    // replaces nothing; one byte past the bank tells a longer file.
    PatchBankData scratch;
    errno = 0;
    const std::size_t count = std::fread(&scratch, 1, sizeof scratch, stream);
    const bool longer = count == sizeof scratch && std::fgetc(stream) != EOF;
    Result result;
    if (std::ferror(stream)) {
        result = {"reading bank file ", StreamCode(stream), errno};
    } else if (count != sizeof scratch || longer) {
        // A file that ended early is as long as what was read.
        struct stat info {};
        const std::size_t size = longer && fstat(fileno(stream), &info) == 0 ? static_cast<std::size_t>(info.st_size) : count;
        const int first = count > 0 ? reinterpret_cast<const std::uint8_t*>(&scratch)[0] : EOF;
        result = {"reading bank file ", 0, 0, true, NotABankFile(size, first)};
    } else {
        std::memcpy(&bank, &scratch, sizeof bank);
    }
    std::fclose(stream);
    return result;
}

}  // namespace tw
