/*
 * Keeps the program memories and the edit buffer in one array of images and works out what each
 * received message does to them. Receive checks the header and then the opcode: a request is
 * answered with a dump, an edit command is recorded, and a dump goes to StoreDump, which
 * overwrites memories. Images are encoded for SysEx on the way out and decoded on the way in, so
 * the array holds them unencoded. Nothing is sent here: the caller gets the replies in the
 * Outcome.
 */
#include "tools/sim/SimUnit.h"

#include <cstdio>
#include <cstring>

#include "sysex/Messages.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysEx.h"
#include "sysex/SysExPacking.h"

namespace tw::sim {

namespace {

constexpr std::size_t kHeaderSize = 7;  // SOX, ALESIS_ID, model, opcode, program
constexpr std::size_t kEditSize = 12;
constexpr std::size_t kShownBytes = 16;  // messages up to this size show every byte

Message Header(std::uint8_t opcode, std::uint8_t program) {
    return {SOX, ALESIS_ID[0], ALESIS_ID[1], ALESIS_ID[2], MODEL_QUADGT, opcode, program};
}

void AppendPacked(const Image& image, Message& message) {
    std::uint8_t packed[kPackedImageSize];
    EncodeToSysEx(image.data(), image.size(), packed, sizeof packed);
    message.insert(message.end(), packed, packed + sizeof packed);
}

// A memory's image as the editor's own program dump message carries one.
Message PackedDump(std::uint8_t program, const Image& image) {
    std::uint8_t packed[kPackedImageSize];
    EncodeToSysEx(image.data(), image.size(), packed, sizeof packed);
    return ProgramDumpMessage(program, packed, sizeof packed);
}

// Takes no length, so the caller must have made sure that kPackedImageSize bytes are there, as
// StoreDump does.
Image Unpack(const std::uint8_t* packed) {
    Image image{};
    DecodeFromSysEx(packed, kPackedImageSize, image.data(), image.size());
    return image;
}

std::string Prefix(const Message& m) { return "RX " + std::to_string(m.size()) + " bytes, "; }

std::string WithBytes(const Message& m) {
    return ": " + HexBytes(m.data(), m.size(), kShownBytes);
}

}  // namespace

std::string HexBytes(const std::uint8_t* bytes, std::size_t count, std::size_t limit) {
    std::string text;
    // With limit 2, the bytes F0 00 0E give "F0 00 ...".
    for (std::size_t i = 0; i < count && i < limit; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        if (i) text += ' ';
        text += hex;
    }
    if (count > limit) text += " ...";
    return text;
}

SimUnit::SimUnit(const PatchBankData& bank) {
    for (int n = 0; n < kBankSize; ++n) {
        // Bytes the record's layout does not use are zero, as on a fresh unit.
        memories_[n].fill(0);
        EncodeImage(bank[n], memories_[n].data());
    }
    // Has to follow the loop, which fills memory 0.
    memories_[kEditBuffer] = memories_[0];
}

Outgoing SimUnit::ProgramDump(int program) const {
    // The number is used as an index unchecked, so it must be 0 to 100; Receive ensures this by
    // testing against PROG_ALL.
    return {PackedDump(static_cast<std::uint8_t>(program), memories_[program]), "program dump " + std::to_string(program)};
}

Outgoing SimUnit::BankDump() const {
    Message m = Header(OP_DATA_DUMP, PROG_ALL);
    m.reserve(kBankDumpSize);
    // Each image is encoded by itself, so image n starts at a fixed multiple of kPackedImageSize,
    // which StoreDump relies on.
    for (int n = 0; n < kBankSize; ++n) AppendPacked(memories_[n], m);
    m.push_back(EOX);
    return {std::move(m), "bank dump"};
}

PatchBankData SimUnit::Bank() const {
    PatchBankData bank;
    // Leaves no byte of the bank indeterminate, whichever ones DecodeImage writes.
    std::memset(&bank, 0, sizeof bank);
    for (int n = 0; n < kBankSize; ++n) DecodeImage(memories_[n].data(), bank[n]);
    return bank;
}

Outcome SimUnit::Receive(const Message& m) {
    // The size comes first, so that m[0] to m[6] can be read here and in the switch below. Two
    // model numbers are accepted, but the bank dump's header carries MODEL_QUADGT.
    const bool alesis = m.size() >= kHeaderSize && m[0] == SOX && m[1] == ALESIS_ID[0] &&
                        m[2] == ALESIS_ID[1] && m[3] == ALESIS_ID[2] &&
                        (m[4] == MODEL_QUADGT || m[4] == MODEL_QUADRAVERB);
    if (!alesis) {
        const bool sysex = !m.empty() && m[0] == SOX;
        return {Prefix(m) + (sysex ? "not a Quadraverb message, ignored" : "short message") +
                    WithBytes(m),
                {}};
    }
    const std::uint8_t opcode = m[5];
    const std::uint8_t program = m[6];
    const std::string p = std::to_string(program);
    switch (opcode) {
    case OP_DATA_REQUEST:
        // PROG_ALL is one above the edit buffer's number, so this branch also serves the edit
        // buffer.
        if (program < PROG_ALL)
            return {Prefix(m) + "data request " + p + WithBytes(m), {ProgramDump(program)}};
        if (program == PROG_ALL)
            return {Prefix(m) + "data request " + p + " (bank)" + WithBytes(m), {BankDump()}};
        return {Prefix(m) + "data request " + p + ", no such program, ignored" + WithBytes(m), {}};
    case OP_EDIT:
        if (m.size() < kEditSize)
            return {Prefix(m) + "edit command too short, ignored" + WithBytes(m), {}};
        // Only the first two argument bytes are kept, and no memory changes: a later dump of the
        // edit buffer does not show the edit.
        edits_.push_back({m[6], m[7]});
        return {Prefix(m) + "edit command " + std::to_string(m[6]) + " " + std::to_string(m[7]) +
                    WithBytes(m),
                {}};
    case OP_DATA_DUMP:
        return StoreDump(m);
    default:
        return {Prefix(m) + "opcode " + std::to_string(opcode) + ", ignored" + WithBytes(m), {}};
    }
}

Outcome SimUnit::StoreDump(const Message& m) {
    const std::uint8_t program = m[6];
    // The data bytes, without the closing byte.
    const std::size_t data = m.size() > kHeaderSize ? m.size() - kHeaderSize - 1 : 0;
    if (program <= kEditBuffer) {
        const std::string where = program == kEditBuffer ? "the edit buffer"
                                                         : "memory " + std::to_string(program);
        // Only a shortage is refused, and before anything is stored; bytes beyond the first image
        // are ignored.
        if (data < kPackedImageSize)
            return {Prefix(m) + "program dump " + std::to_string(program) +
                        " too short, ignored",
                    {}};
        memories_[program] = Unpack(m.data() + kHeaderSize);
        return {Prefix(m) + "program dump " + std::to_string(program) + ", stored in " + where,
                {}};
    }
    // The whole length is checked before the first image is stored, so a short bank dump leaves
    // every memory as it was.
    if (data < kBankSize * kPackedImageSize)
        return {Prefix(m) + "bank dump too short, ignored", {}};
    // The loop ends before index 100, so the edit buffer keeps its contents.
    for (int n = 0; n < kBankSize; ++n)
        memories_[n] = Unpack(m.data() + kHeaderSize + n * kPackedImageSize);
    return {Prefix(m) + "bank dump, stored in memories 0 to 99", {}};
}

}  // namespace tw::sim
