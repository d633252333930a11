#pragma once
// One of the system's MIDI services through RtMidi: a JACK server where one
// runs, or the ALSA sequencer where the kernel has it (whose messages RtMidi
// cannot carry whole: its clients keep the kernel's small pools; the program
// uses AlsaSeqBackend for it). RtMidi's failures (exceptions and error
// callbacks) become result codes and log lines here; none leaves this file.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "midi/MidiBackend.h"

namespace tw::midi {

enum class RtMidiService { Jack, AlsaSequencer };

class RtMidiBackend : public MidiBackend {
public:
    explicit RtMidiBackend(RtMidiService service);
    ~RtMidiBackend() override;

    // Counting the inputs right after the outputs takes JACK's inputs from
    // the outputs' listing: the device list counts the two one after the
    // other, and each look at JACK costs milliseconds, server or none.
    int Count(Direction direction) override;
    int Name(Direction direction, int port, std::string& name) override;
    int OpenOut(int port) override;
    void CloseOut() override;
    std::size_t MaxMessage() override;
    int Send(const std::uint8_t* bytes, std::size_t count) override;
    bool Sending() override;
    int OpenIn(int port, InputReceiver* receiver) override;
    void CloseIn() override;

    struct Port;
    struct Output;
    struct Input;

private:
    std::vector<Port>& Ports(Direction direction);

    RtMidiService service_;
    std::vector<Port> outPorts_;
    std::vector<Port> inPorts_;
    // JACK's inputs, listed with the outputs, for the count of inputs that
    // comes next.
    std::optional<std::vector<Port>> jackInsAhead_;
    std::unique_ptr<Output> out_;
    std::unique_ptr<Input> in_;
};

}  // namespace tw::midi
