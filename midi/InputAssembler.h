#pragma once
// What the MIDI service delivers, put back into the messages that were sent.
// A real-time byte (F8 to FF) may come in the middle of a SysEx message: JACK
// keeps it inside the message, the ALSA sequencer cuts the message there and
// delivers the part up to it, with the byte at its end, and the rest as a
// message of its own. Either way the byte is taken out and passed on as a
// short message, and the parts are joined again, so that every byte of a dump
// after it stays in place. Runs on the service's thread: it only calls the
// sink and never allocates.
#include <cstddef>
#include <cstdint>

namespace tw::midi {

class InputAssembler {
public:
    class Sink {
    public:
        // A short message, its first byte lowest.
        virtual void ShortMessage(std::uintptr_t packed) = 0;
        // The next bytes of the SysEx message under way.
        virtual void SysExBytes(const std::uint8_t* bytes, std::size_t count) = 0;
        // The message under way has ended.
        virtual void SysExEnd() = 0;

    protected:
        ~Sink() = default;
    };

    // One message as the service delivered it.
    void Received(const std::uint8_t* bytes, std::size_t count, Sink& sink);
    // Forgets a message that was cut and whose rest has not come (input
    // stopped).
    void Reset() { cut_ = false; }

private:
    bool cut_ = false;  // the message under way was cut at a real-time byte
};

}  // namespace tw::midi
