#pragma once
// One JACK client with a MIDI input port "in" and an output port "out". The
// process callback only copies what arrives and writes what is queued; the
// caller's thread does everything else.
//
// Sending is paced, since messages written faster than a period drains them
// were seen lost without an error: at most one message leaves per period, and
// with the wire rate on, none sooner than a MIDI cable at 31,250 bit/s would
// have carried the one before.
#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/sim/Link.h"
#include "tools/sim/SysExJoiner.h"

namespace tw::sim {

class JackLink : public Link {
public:
    // Opens the client under exactly this name on the server JACK_DEFAULT_SERVER
    // names (or the default one) and activates it; never starts a server.
    // nullptr, with the reason in error, on failure.
    static std::unique_ptr<JackLink> Open(const std::string& clientName, std::string& error);
    ~JackLink() override;
    JackLink(const JackLink&) = delete;
    JackLink& operator=(const JackLink&) = delete;

    void SetWireRate(bool on) override { wireRate_ = on; }
    void Send(Bytes bytes, std::string label) override;
    std::vector<Bytes> TakeReceived() override;
    std::vector<Sent> TakeSent() override;
    bool AllSent() override;
    // Events that arrived while the receive buffer was full.
    std::size_t Lost() const override { return lost_; }
    bool ServiceGone() const override { return gone_; }
    // "ports NAME:in and NAME:out"
    std::string Where() const override;

    std::string InPort() const;
    std::string OutPort() const;
    // Connects two ports by their full names; true on success or when they
    // already are.
    bool Connect(const std::string& from, const std::string& to);

private:
    struct Pending {
        Bytes bytes;
        std::string label;
        bool written = false;
    };

    JackLink() = default;
    static int ProcessThunk(jack_nframes_t frames, void* self);
    static void ShutdownThunk(void* self);
    void ReadInput(jack_nframes_t frames);
    void WriteOutput(jack_nframes_t frames);

    jack_client_t* client_ = nullptr;
    jack_port_t* in_ = nullptr;
    jack_port_t* out_ = nullptr;
    jack_ringbuffer_t* received_ = nullptr;  // size-prefixed events, process -> caller
    SysExJoiner joiner_;

    // pending_ and leftCount_ are shared with the process callback, which only
    // try-locks: the first leftCount_ entries have left and await TakeSent.
    std::mutex sendLock_;
    std::deque<Pending> pending_;
    std::size_t leftCount_ = 0;
    jack_nframes_t nextFrame_ = 0;  // process thread only: wire-rate pacing

    std::atomic<bool> wireRate_{false};
    std::atomic<bool> gone_{false};
    std::atomic<std::size_t> lost_{0};
};

}  // namespace tw::sim
