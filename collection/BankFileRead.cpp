/*
 * Turns a file, or SysEx bytes already in memory, into banks of patch records. The file's
 * extension alone picks the format; the file is then read whole, hashed and decoded. Native banks
 * are copied record by record, QuadGT banks are decoded image by image, and SysEx is searched for
 * dumps whose packed images are first unpacked and then decoded in the same way. The two fixed
 * formats must have their exact size, while a SysEx file only has to yield one bank.
 */
#include "collection/BankFileRead.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "collection/Fingerprint.h"
#include "files/FileFailure.h"
#include "files/QuadGtBankFile.h"
#include "files/ReadHead.h"
#include "patch/PatchImage.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysEx.h"
#include "sysex/SysExPacking.h"

namespace tw::collection {

namespace {

// No bank file of any kind comes near: a larger file is no bank.
constexpr std::size_t kLargestFile = 4 << 20;

// The formats ReadBankFile can decode; None stands for a name with another extension or without
// one.
enum class Kind { Native, QuadGt, SysEx, None };

// Goes by the name alone, so "A.TNW" is Native whatever it holds. The lambda takes an unsigned
// char because tolower is undefined for negative values, which a plain char above 127 may be.
Kind KindOf(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".tnw") return Kind::Native;
    if (ext == ".bnk") return Kind::QuadGt;
    if (ext == ".syx" || ext == ".ssx") return Kind::SysEx;
    return Kind::None;
}

// A failure of the contents, with no system error behind it: both codes stay 0 and the reason
// explains it.
Result NotABank(std::string reason) {
    Result r{"reading bank file ", 0, 0};
    r.reason = std::move(reason);
    return r;
}

// Fills bytes with the whole file. The size is found by seeking to the end, so that the limit is
// tested before memory is taken.
Result ReadWhole(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
    int error = 0;
    std::FILE* f = OpenToRead(path.string(), error);
    if (!f) return {"opening bank file", error, error, false};
    // Stays -1 when the seek fails, and ftell gives -1 as well, so one test below covers both.
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::rewind(f);
    if (size < 0) {
        const int seekError = errno;
        std::fclose(f);
        return {"reading bank file ", seekError, seekError};
    }
    // 4 << 20 is 4,194,304 bytes; a file of just that size still passes.
    if (static_cast<std::size_t>(size) > kLargestFile) {
        std::fclose(f);
        return NotABank("not a bank file: larger than " + ByteCount(kLargestFile));
    }
    bytes.resize(static_cast<std::size_t>(size));
    const std::size_t count = std::fread(bytes.data(), 1, bytes.size(), f);
    const int code = StreamCode(f);
    const int readError = code ? errno : 0;
    std::fclose(f);
    if (code) return {"reading bank file ", code, readError};
    // The file may have become shorter since its size was taken: keep only the bytes that were
    // read, so that the exact size tests of the caller see the true length.
    bytes.resize(count);
    return {};
}

// Decodes over the slot's initial record, not over an empty one, so any field DecodeImage does not
// write keeps the initial value for that slot.
PatchRecord FromImage(const std::uint8_t* image, int slot) {
    PatchBankData fresh;  // the records a load starts from
    InitPatchBank(fresh);
    PatchRecord record = fresh[slot];
    DecodeImage(image, record);
    return record;
}

// Unpacks one image and decodes it. It reads kPackedImageSize bytes from packed without a length
// of its own, so the caller answers for them.
PatchRecord FromPacked(const std::uint8_t* packed, int slot) {
    std::uint8_t image[kPatchImageSize] = {};
    DecodeFromSysEx(packed, kPackedImageSize, image, kPatchImageSize);
    return FromImage(image, slot);
}

// True for a data dump of either model; what it dumps is told by the program number, which
// ReadSysEx looks at.
bool IsDump(const std::uint8_t* m, std::size_t count) {
    return count >= kDumpHeaderSize && m[1] == ALESIS_ID[0] && m[2] == ALESIS_ID[1] && m[3] == ALESIS_ID[2] &&
           (m[4] == MODEL_QUADGT || m[4] == MODEL_QUADRAVERB) && m[5] == OP_DATA_DUMP;
}

// Every whole message: from a start byte to the next end byte, with no
// other start byte between (a message cut short is dropped).
std::vector<FileBank> ReadSysEx(const std::uint8_t* bytes, std::size_t size) {
    std::vector<FileBank> banks;
    // Keyed by program number: a second dump of the same program replaces the first, and walking
    // the map gives the slot order that FileBank promises. Dumps of programs 5, 2 and 5 again
    // become slots 2 and 5, with the later 5.
    std::map<int, PatchRecord> programs;
    std::size_t start = 0;
    while ((start = static_cast<std::size_t>(std::find(bytes + start, bytes + size, SOX) - bytes)) < size) {
        std::size_t end = start + 1;
        while (end < size && bytes[end] != EOX && bytes[end] != SOX) ++end;
        // Cut short: go on from where the scan stopped. At a start byte that is the next message;
        // at the end of the data the search finds nothing more and the loop ends.
        if (end == size || bytes[end] == SOX) {
            start = end;
            continue;
        }
        const std::uint8_t* m = bytes + start;
        const std::size_t count = end + 1 - start;
        const std::size_t data = count - kDumpHeaderSize - 1;
        if (IsDump(m, count)) {
            const std::uint8_t program = m[6];
            // Numbers below PROG_EDIT_BUFFER are single programs and those above it whole banks.
            // The edit buffer itself belongs to no slot and is passed over.
            if (program < PROG_EDIT_BUFFER && data >= kPackedImageSize) {
                programs[program] = FromPacked(m + kDumpHeaderSize, program);
            } else if (program > PROG_EDIT_BUFFER && data >= kBankSize * kPackedImageSize) {
                FileBank bank;
                for (int n = 0; n < kBankSize; ++n)
                    bank.records.emplace_back(n, FromPacked(m + kDumpHeaderSize + n * kPackedImageSize, n));
                banks.push_back(std::move(bank));
            }
        }
        start = end + 1;
    }
    // The single programs, if there are any, make one last bank after the whole ones. It may have
    // gaps, as it holds only the slots that were dumped.
    if (programs.empty()) return banks;
    FileBank bank;
    for (const auto& [slot, record] : programs) bank.records.emplace_back(slot, record);
    banks.push_back(std::move(bank));
    return banks;
}

}  // namespace

// Looks only at the name; the file need not exist or be a real bank.
bool IsCollectionFile(const std::filesystem::path& path) { return KindOf(path) != Kind::None; }

std::vector<FileBank> DumpedBanks(const std::uint8_t* bytes, std::size_t count) { return ReadSysEx(bytes, count); }

// Clears contents first, so a failure never leaves banks of an earlier call in it. The hash is set
// as soon as the file is read, so it is there even when the contents then turn out to be no bank.
Result ReadBankFile(const std::filesystem::path& path, BankFileContents& contents) {
    contents = {};
    const Kind kind = KindOf(path);
    if (kind == Kind::None) return NotABank("not a bank file: the name must end in .tnw, .bnk, .ssx or .syx");
    std::vector<std::uint8_t> bytes;
    if (Result r = ReadWhole(path, bytes); !r.Ok()) return r;
    contents.hash = Hash64(bytes.data(), bytes.size());
    switch (kind) {
        case Kind::Native: {
            // A native file is nothing but records one after another, with no header to check, so
            // the exact size is the only test it gets.
            if (bytes.size() != static_cast<std::size_t>(kBankBytes))
                return NotABank("not a bank file: " + ByteCount(bytes.size()) + ", a bank file has " +
                                ByteCount(kBankBytes));
            FileBank bank;
            for (int n = 0; n < kBankSize; ++n) {
                PatchRecord record;
                // Copied rather than pointed to: the byte buffer promises no alignment for a
                // PatchRecord. Record n starts at n * kPatchRecordSize.
                std::memcpy(&record, bytes.data() + n * kPatchRecordSize, sizeof record);
                bank.records.emplace_back(n, record);
            }
            contents.banks.push_back(std::move(bank));
            break;
        }
        case Kind::QuadGt: {
            if (bytes.size() != kQuadGtBankBytes)
                return NotABank("not a QuadGT bank file: " + ByteCount(bytes.size()) + ", a QuadGT bank file has " +
                                ByteCount(kQuadGtBankBytes));
            FileBank bank;
            // Images lie end to end in slot order, each decoded over the initial record of its own
            // slot.
            for (int n = 0; n < kBankSize; ++n) bank.records.emplace_back(n, FromImage(bytes.data() + n * kPatchImageSize, n));
            contents.banks.push_back(std::move(bank));
            break;
        }
        case Kind::SysEx:
            contents.banks = ReadSysEx(bytes.data(), bytes.size());
            // Incomplete messages and other kinds of SysEx are skipped without an error, so an
            // empty list is the only sign that nothing was usable.
            if (contents.banks.empty()) return NotABank("no whole program or bank dump of the unit");
            break;
        case Kind::None: break;
    }
    return {};
}

}  // namespace tw::collection
