#pragma once
// What the unit sends back when asked for what it holds: the dump that
// answers a data request, and the comparison of such a dump with the records
// that were written, image for image. Nothing here stores into a bank.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "patch/PatchBank.h"

namespace tw {

// The length of the dump that answers a data request for program: a program
// dump for 0 to 100 (the edit buffer), a bank dump for PROG_ALL.
std::size_t AnswerSize(std::uint8_t program);

// Whether message is the whole answer to a data request for program: a dump
// of that program number from either model, at least AnswerSize long.
bool IsAnswerTo(std::uint8_t program, const std::uint8_t* message, std::size_t count);

// The programs asked for (program 0 to 99, or all 100 for PROG_ALL) whose
// image in message, the answer to the request, differs from the image of
// written's record of the same number, in program order; every program asked
// for when message is no such answer; nothing for any other program number.
// The records' images are encoded into
// zero-filled buffers, as they are sent.
std::vector<int> DifferingPrograms(const PatchBankData& written, std::uint8_t program, const std::uint8_t* message,
                                   std::size_t count);

// "0-3, 7, 47": the programs (in order), runs of neighbours as one range.
std::string ProgramRanges(const std::vector<int>& programs);

}  // namespace tw
