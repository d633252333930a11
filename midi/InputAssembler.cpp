#include "midi/InputAssembler.h"

#include "sysex/SysEx.h"

namespace tw::midi {

namespace {

constexpr bool IsRealTime(std::uint8_t b) { return b >= 0xF8; }

// The rest of a cut message goes on with data, its EOX or more real-time
// bytes; any other status byte ends it unfinished, as MIDI has it.
constexpr bool GoesOn(std::uint8_t first) { return first < 0x80 || first == EOX || IsRealTime(first); }

}  // namespace

void InputAssembler::Received(const std::uint8_t* bytes, std::size_t count, Sink& sink) {
    if (count == 0) return;
    const bool rest = cut_ && GoesOn(bytes[0]);
    if (cut_ && !rest) sink.SysExEnd();
    cut_ = false;
    if (!rest && bytes[0] != SOX && count <= 3) {
        std::uintptr_t packed = 0;
        for (std::size_t i = 0; i < count; ++i) packed |= std::uintptr_t(bytes[i]) << (8 * i);
        sink.ShortMessage(packed);
        return;
    }
    bool open = rest;          // SysEx bytes passed on and not yet ended
    std::uint8_t lastKept = 0;
    std::size_t run = 0;       // the first byte not yet passed on
    const auto passOn = [&](std::size_t end) {
        if (end > run) {
            sink.SysExBytes(bytes + run, end - run);
            open = true;
        }
        run = end;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t b = bytes[i];
        if (IsRealTime(b)) {
            passOn(i);
            if (open && lastKept == EOX) {
                sink.SysExEnd();
                open = false;
            }
            sink.ShortMessage(b);
            run = i + 1;
            continue;
        }
        // F0 never occurs inside SysEx data: one that does starts a message
        // of its own (the service joined a message that lacked its EOX).
        if (b == SOX && (open || i > run)) {
            passOn(i);
            sink.SysExEnd();
            open = false;
        }
        lastKept = b;
    }
    passOn(count);
    // Cut at a real-time byte before its EOX: the rest is to come.
    cut_ = open && IsRealTime(bytes[count - 1]) && lastKept != EOX;
    if (open && !cut_) sink.SysExEnd();
}

}  // namespace tw::midi
