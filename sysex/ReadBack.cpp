/*
 * Compares the records written to the unit with the dump it answers with, and names the programs
 * that differ. The message is first checked as an answer to the request, then each program is
 * compared image against image, so fields its image does not carry play no part. Without a valid
 * answer, every program asked for counts as differing.
 */
#include "sysex/ReadBack.h"

#include <cstring>

#include "patch/PatchImage.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysEx.h"
#include "sysex/SysExPacking.h"

namespace tw {

namespace {

// Whether the packed image at packed differs from the image of record.
bool Differs(const PatchRecord& record, const std::uint8_t* packed) {
    std::uint8_t sent[kPatchImageSize] = {};
    EncodeImage(record, sent);
    std::uint8_t held[kPatchImageSize] = {};
    DecodeFromSysEx(packed, kPackedImageSize, held, kPatchImageSize);
    return std::memcmp(sent, held, kPatchImageSize) != 0;
}

}  // namespace

std::size_t AnswerSize(std::uint8_t program) { return program == PROG_ALL ? kBankDumpSize : kProgramDumpSize; }

bool IsAnswerTo(std::uint8_t program, const std::uint8_t* message, std::size_t count) {
    // The size is tested before any byte is read. Longer messages pass.
    return message && count >= AnswerSize(program) && message[0] == SOX && message[1] == ALESIS_ID[0] &&
           message[2] == ALESIS_ID[1] && message[3] == ALESIS_ID[2] &&
           (message[4] == MODEL_QUADGT || message[4] == MODEL_QUADRAVERB) && message[5] == OP_DATA_DUMP &&
           message[6] == program;
}

std::vector<int> DifferingPrograms(const PatchBankData& written, std::uint8_t program, const std::uint8_t* message,
                                   std::size_t count) {
    const bool bank = program == PROG_ALL;
    // Also covers the edit buffer. Empty here means nothing to compare, not that the unit agrees.
    if (!bank && program >= kBankSize) return {};  // no record was written there
    const int first = bank ? 0 : program;
    const int last = bank ? kBankSize - 1 : program;
    const bool answer = IsAnswerTo(program, message, count);
    std::vector<int> differ;
    for (int n = first; n <= last; ++n) {
        // In a bank, program 2 starts at 7 + 2 x 147 = 301; a single program's data starts at 7,
        // whatever its number.
        const std::uint8_t* packed = answer ? message + kDumpHeaderSize + (n - first) * kPackedImageSize : nullptr;
        if (!packed || Differs(written[n], packed)) differ.push_back(n);
    }
    return differ;
}

// Expects ascending numbers: 3, 4, 5, 9 give "3-5, 9".
std::string ProgramRanges(const std::vector<int>& programs) {
    std::string text;
    for (std::size_t i = 0; i < programs.size();) {
        std::size_t j = i;
        while (j + 1 < programs.size() && programs[j + 1] == programs[j] + 1) ++j;
        text += (text.empty() ? "" : ", ") + std::to_string(programs[i]) +
                (j > i ? "-" + std::to_string(programs[j]) : "");
        i = j + 1;
    }
    return text;
}

}  // namespace tw
