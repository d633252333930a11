#include "midi/alsa/tests/RtMidiBackend.h"

#include <rtmidi/RtMidi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <optional>
#include <utility>

#include "common/Log.h"
#include "midi/MidiCodes.h"
#include "midi/PortNames.h"

namespace tw::midi {

namespace {

using Clock = std::chrono::steady_clock;

// The client name of the editor's ports.
constexpr const char* kClientName = "Tonewright";
// At the MIDI rate: 31,250 bit/s, 10 bits a byte.
constexpr auto kWireTimePerByte = std::chrono::microseconds(320);

int CodeOf(RtMidiError::Type type) {
    switch (type) {
    case RtMidiError::WARNING:
    case RtMidiError::DEBUG_WARNING:
        return MMSYSERR_NOERROR;
    case RtMidiError::NO_DEVICES_FOUND:
    case RtMidiError::INVALID_DEVICE:
        return MMSYSERR_BADDEVICEID;
    case RtMidiError::MEMORY_ERROR:
        return MMSYSERR_NOMEM;
    case RtMidiError::INVALID_PARAMETER:
        return MMSYSERR_INVALPARAM;
    case RtMidiError::DRIVER_ERROR:
        return MMSYSERR_NODRIVER;
    default:
        return MMSYSERR_ERROR;
    }
}

// What RtMidi reports for one of its objects, by exception or through the
// error callback (which RtMidi calls instead of throwing once it is set).
struct Errors {
    bool quiet = false;  // while listing: a service that is not there is no failure
    std::atomic<bool> inCall = false;
    InputReceiver* receiver = nullptr;  // told of failures outside a call
    std::mutex mutex;
    int code = 0;
    bool reported = false;

    void Record(RtMidiError::Type type, const std::string& text) {
        const int c = CodeOf(type);
        {
            const std::lock_guard lock(mutex);
            reported = true;
            if (code == 0) code = c;
        }
        if (!quiet) LogLine((c ? "***ERROR: MIDI: " : "MIDI: ") + text);
        if (c && !inCall && receiver) receiver->Failed();
    }
};

void OnError(RtMidiError::Type type, const std::string& text, void* errors) {
    static_cast<Errors*>(errors)->Record(type, text);
}

// Runs one step of RtMidi's and returns its result code.
template <class Step>
int Call(Errors& errors, Step&& step) {
    {
        const std::lock_guard lock(errors.mutex);
        errors.code = 0;
        errors.reported = false;
    }
    errors.inCall = true;
    try {
        step();
    } catch (const RtMidiError& e) {
        errors.Record(e.getType() == RtMidiError::WARNING ? RtMidiError::UNSPECIFIED : e.getType(),
                      e.getMessage());
    } catch (const std::exception& e) {
        errors.Record(RtMidiError::UNSPECIFIED, e.what());
    }
    errors.inCall = false;
    const std::lock_guard lock(errors.mutex);
    return errors.code;
}

bool Compiled(RtMidi::Api api) {
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    return std::find(apis.begin(), apis.end(), api) != apis.end();
}

// The ALSA sequencer's API where RtMidi has it and the kernel has a
// sequencer (RtMidi would fail noisily otherwise).
std::optional<RtMidi::Api> SequencerApi() {
    std::error_code ignored;
    if (Compiled(RtMidi::LINUX_ALSA) && std::filesystem::exists("/dev/snd/seq", ignored)) return RtMidi::LINUX_ALSA;
    return std::nullopt;
}

// Makes RtMidi's object for one service, with its error callback.
template <class Midi>
int Create(RtMidi::Api api, Errors& errors, std::unique_ptr<Midi>& midi) {
    int code = Call(errors, [&] {
        midi = std::make_unique<Midi>(api, kClientName);
        midi->setErrorCallback(&OnError, &errors);
    });
    if (code == 0 && midi->getCurrentApi() != api) code = MMSYSERR_NODRIVER;
    if (code != 0) midi.reset();
    return code;
}

}  // namespace

struct RtMidiBackend::Port {
    std::string fullName;  // as the service names it
    std::string name;      // as the device dialog pairs it
};

struct RtMidiBackend::Output {
    Errors errors;
    std::unique_ptr<RtMidiOut> midi;
    Clock::time_point busyUntil{};
};

struct RtMidiBackend::Input {
    Errors errors;
    std::unique_ptr<RtMidiIn> midi;
};

namespace {

// The ports of a service as RtMidi lists them.
template <class Midi>
void ListService(RtMidi::Api api, std::vector<RtMidiBackend::Port>& ports) {
    Errors errors;
    errors.quiet = true;
    std::unique_ptr<Midi> midi;
    if (Create(api, errors, midi) != 0) return;
    std::vector<RtMidiBackend::Port> found;
    Call(errors, [&] {
        const unsigned count = midi->getPortCount();
        for (unsigned i = 0; i < count; ++i) {
            std::string full = midi->getPortName(i);
            if (full.empty() || IsClientPort(full, kClientName)) continue;
            found.push_back({full, full});
        }
    });
    // Anything RtMidi reported leaves the service out of the lists.
    const std::lock_guard lock(errors.mutex);
    if (!errors.reported) ports.insert(ports.end(), found.begin(), found.end());
}

// Opens ours onto the port of that full name, wherever it stands now.
template <class Midi>
int OpenPort(Midi& midi, Errors& errors, const std::string& fullName, const char* ourPort) {
    return Call(errors, [&] {
        const unsigned count = midi.getPortCount();
        for (unsigned i = 0; i < count; ++i) {
            if (midi.getPortName(i) != fullName) continue;
            midi.openPort(i, ourPort);
            if (!midi.isPortOpen()) throw RtMidiError("cannot open " + fullName, RtMidiError::DRIVER_ERROR);
            return;
        }
        throw RtMidiError(fullName + " is gone", RtMidiError::INVALID_DEVICE);
    });
}

void Delivered(double, std::vector<unsigned char>* message, void* receiver) {
    if (message && !message->empty())
        static_cast<InputReceiver*>(receiver)->Received(message->data(), message->size());
}

}  // namespace

RtMidiBackend::RtMidiBackend() = default;

RtMidiBackend::~RtMidiBackend() {
    CloseIn();
    CloseOut();
}

std::vector<RtMidiBackend::Port>& RtMidiBackend::Ports(Direction direction) {
    return direction == Direction::Out ? outPorts_ : inPorts_;
}

int RtMidiBackend::Count(Direction direction) {
    std::vector<Port>& ports = Ports(direction);
    ports.clear();
    const std::optional<RtMidi::Api> api = SequencerApi();
    if (!api) return 0;
    if (direction == Direction::Out)
        ListService<RtMidiOut>(*api, ports);
    else
        ListService<RtMidiIn>(*api, ports);
    return static_cast<int>(ports.size());
}

int RtMidiBackend::Name(Direction direction, int port, std::string& name) {
    return PortName(Ports(direction), port, name);
}

int RtMidiBackend::OpenOut(int port) {
    if (out_) return MMSYSERR_ALLOCATED;
    if (port < 0 || port >= static_cast<int>(outPorts_.size())) return MMSYSERR_BADDEVICEID;
    const Port& p = outPorts_[port];
    auto out = std::make_unique<Output>();
    if (int code = Create(RtMidi::LINUX_ALSA, out->errors, out->midi)) return code;
    if (int code = OpenPort(*out->midi, out->errors, p.fullName, "out")) return code;
    out_ = std::move(out);
    return MMSYSERR_NOERROR;
}

void RtMidiBackend::CloseOut() { out_.reset(); }

std::size_t RtMidiBackend::MaxMessage() { return std::size_t(-1); }

int RtMidiBackend::Send(const std::uint8_t* bytes, std::size_t count) {
    if (!out_) return MMSYSERR_INVALHANDLE;
    const int code = Call(out_->errors, [&] { out_->midi->sendMessage(bytes, count); });
    if (code == 0) out_->busyUntil = Clock::now() + kWireTimePerByte * static_cast<long>(count);
    return code;
}

bool RtMidiBackend::Sending() { return out_ && Clock::now() < out_->busyUntil; }

int RtMidiBackend::OpenIn(int port, InputReceiver* receiver) {
    if (in_) return MMSYSERR_ALLOCATED;
    if (port < 0 || port >= static_cast<int>(inPorts_.size())) return MMSYSERR_BADDEVICEID;
    const Port& p = inPorts_[port];
    auto in = std::make_unique<Input>();
    if (int code = Create(RtMidi::LINUX_ALSA, in->errors, in->midi)) return code;
    // SysEx, timing and active sensing all come in: the counters see them.
    if (int code = Call(in->errors, [&] {
            in->midi->ignoreTypes(false, false, false);
            in->midi->setCallback(&Delivered, receiver);
        }))
        return code;
    in->errors.receiver = receiver;
    if (int code = OpenPort(*in->midi, in->errors, p.fullName, "in")) return code;
    in_ = std::move(in);
    return MMSYSERR_NOERROR;
}

// RtMidi's object ends its delivery thread as it goes.
void RtMidiBackend::CloseIn() { in_.reset(); }

}  // namespace tw::midi
