#pragma once
// The unit's side of the SysEx conversation: 100 program memories and the
// edit buffer, each held as the unit holds it, a 128-byte image. Free of any
// MIDI transport, so that its answers can be checked in-process.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "patch/PatchBank.h"
#include "patch/PatchImage.h"

namespace tw::sim {

using Message = std::vector<std::uint8_t>;
using Image = std::array<std::uint8_t, kPatchImageSize>;

// A message for the unit to send, with the words its "TX" line shows.
struct Outgoing {
    Message bytes;
    std::string label;
};

// What one received message did: its "RX" line and any answers.
struct Outcome {
    std::string line;
    std::vector<Outgoing> replies;
};

class SimUnit {
public:
    static constexpr int kEditBuffer = 100;  // memory index of the edit buffer

    // Memories 0 to 99 hold the images of bank's records; the edit buffer
    // starts as a copy of memory 0.
    explicit SimUnit(const PatchBankData& bank);

    Outcome Receive(const Message& message);

    // The program dump of memory 0 to 99 or of the edit buffer (100).
    Outgoing ProgramDump(int program) const;
    // All 100 memories in one message, program number 101.
    Outgoing BankDump() const;

    const Image& Memory(int program) const { return memories_[program]; }
    // Memories 0 to 99 decoded into records, as a native bank file holds them.
    PatchBankData Bank() const;
    // The argument bytes A and B of every edit command received, in order.
    const std::vector<std::array<std::uint8_t, 2>>& Edits() const { return edits_; }

private:
    Outcome StoreDump(const Message& message);

    std::array<Image, kBankSize + 1> memories_;
    std::vector<std::array<std::uint8_t, 2>> edits_;
};

// "F0 00 0E ..." for up to limit bytes, " ..." after them when there are more.
std::string HexBytes(const std::uint8_t* bytes, std::size_t count, std::size_t limit);

}  // namespace tw::sim
