#pragma once
// One port of the editor's on a JACK client of its own, joined to another
// program's port. The process callback passes what goes out or comes in;
// the client is deactivated before it closes, so that the callback never
// runs while the port goes.
#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "midi/MidiBackend.h"
#include "midi/PortWatch.h"

namespace tw::midi::jack {

class JackPort {
public:
    // The longest message the output takes in one piece.
    static constexpr std::size_t kMaxMessage = 16379;

    // Opens ours in that direction onto the port of that full name; nullptr,
    // with the code of MidiCodes.h and the reason logged, when it cannot.
    // receiver: told what an input receives; watch: counted when the server
    // ends under the port.
    static std::unique_ptr<JackPort> Open(Direction direction, const std::string& fullName,
                                          InputReceiver* receiver, PortWatch& watch, int& code);
    ~JackPort();
    JackPort(const JackPort&) = delete;
    JackPort& operator=(const JackPort&) = delete;

    // The output: hands one whole message to the next process cycles.
    int Send(const std::uint8_t* bytes, std::size_t count);
    // While the last message is still on its way, at the MIDI rate.
    bool Sending() const;
    // The server ended under the port (a client of it must not be used).
    bool ServerEnded() const { return ended_; }

private:
    JackPort(Direction direction, InputReceiver* receiver, PortWatch& watch);
    static int Process(jack_nframes_t frames, void* self);
    static void Shutdown(void* self);
    void Write(void* buffer);
    void Read(void* buffer);
    void Deliver(const std::uint8_t* bytes, std::size_t count);

    const Direction direction_;
    InputReceiver* const receiver_;
    PortWatch& watch_;
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    jack_ringbuffer_t* out_ = nullptr;  // the messages to send, each after its length
    // The input's SysEx message that JACK passes in parts (as a bridge from
    // the ALSA sequencer does), joined so far; room for it is made at open.
    std::vector<std::uint8_t> joined_;
    bool joining_ = false;
    std::chrono::steady_clock::time_point busyUntil_{};
    std::atomic<bool> ended_ = false;
};

}  // namespace tw::midi::jack
