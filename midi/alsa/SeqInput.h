#pragma once
// The open input of the ALSA sequencer backend: a client of its own
// subscribed to one port, read by a thread of its own that joins the parts
// of each SysEx message (a raw MIDI port delivers 256 bytes an event) and
// hands every whole message to the receiver. The thread only joins, counts
// on the receiver and reports; it allocates nothing once open. What the
// sequencer says went wrong (events dropped for want of room, the
// connection removed) is reported to the window thread as the device
// layer's errors. A port that has gone is not: the port watch tells of it,
// and the device session reports the device lost.
#include <alsa/asoundlib.h>

#include <memory>
#include <string>
#include <vector>

#include "midi/MidiBackend.h"
#include "midi/alsa/SeqClient.h"
#include "midi/alsa/SeqReader.h"

namespace tw::midi::alsa {

class SeqInput {
public:
    // Subscribes to the port and starts reading: nullptr with the reason in
    // error on failure.
    static std::unique_ptr<SeqInput> Open(const char* clientName, int client, int port,
                                          InputReceiver* receiver, std::string& error);
    // Ends the thread: no delivery runs once this returns.
    ~SeqInput();
    SeqInput(const SeqInput&) = delete;
    SeqInput& operator=(const SeqInput&) = delete;

private:
    SeqInput() = default;
    bool Handle(const snd_seq_event_t* event, int error);
    bool Take(const snd_seq_event_t& event);
    void DeliverJoined();

    SeqClient seq_;
    int port_ = -1;
    snd_seq_addr_t source_{};
    InputReceiver* receiver_ = nullptr;
    snd_midi_event_t* decoder_ = nullptr;
    std::vector<std::uint8_t> joined_;  // the SysEx message under way
    SeqReader reader_;
};

}  // namespace tw::midi::alsa
