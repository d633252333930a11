/*
 * Plays the MIDI service for the tests: it installs itself as the backend and answers listing,
 * opening and sending from fields the test sets. OpenIn keeps the receiver, and Deliver and Fail
 * call it on a short-lived thread that they join, so its effects are there when they return. One
 * mutex guards the receiver and the record of what was sent.
 */
#include "midi/tests/FakeMidiBackend.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "midi/MidiCodes.h"

namespace tw::testing {

using midi::Direction;

FakeMidiBackend::FakeMidiBackend() { midi::SetBackend(this); }
FakeMidiBackend::~FakeMidiBackend() { midi::SetBackend(nullptr); }

void FakeMidiBackend::Deliver(std::vector<std::uint8_t> bytes) {
    std::thread service([this, &bytes] {
        // Held during the callback, so CloseIn waits for a running delivery. A receiver must not
        // call Send or CloseIn from it: the mutex is not recursive.
        const std::lock_guard lock(mutex_);
        if (receiver_) receiver_->Received(bytes.data(), bytes.size());
    });
    service.join();
}

void FakeMidiBackend::Fail() {
    std::thread service([this] {
        const std::lock_guard lock(mutex_);
        if (receiver_) receiver_->Failed();
    });
    service.join();
}

void FakeMidiBackend::ChangePorts(std::vector<std::string> outs, std::vector<std::string> ins) {
    outPorts = std::move(outs);
    inPorts = std::move(ins);
    // Raised last, so that whoever sees the count move finds both lists replaced.
    ++changes_;
}

void FakeMidiBackend::PortsGoUntold(int code) {
    const std::lock_guard lock(mutex_);
    outPorts.clear();
    inPorts.clear();
    // The change count is left alone: the failing Send is the first sign.
    sendCode = code;
}

int FakeMidiBackend::Count(Direction direction) {
    return static_cast<int>((direction == Direction::Out ? outPorts : inPorts).size());
}

int FakeMidiBackend::Name(Direction direction, int port, std::string& name) {
    const std::vector<std::string>& ports = direction == Direction::Out ? outPorts : inPorts;
    if (port < 0 || port >= static_cast<int>(ports.size())) return midi::MMSYSERR_BADDEVICEID;
    if (std::find(unnamed.begin(), unnamed.end(), port) != unnamed.end()) return midi::MMSYSERR_NODRIVER;
    name = ports[port];
    return midi::MMSYSERR_NOERROR;
}

int FakeMidiBackend::OpenOut(int port) {
    if (port < 0 || port >= static_cast<int>(outPorts.size())) return midi::MMSYSERR_BADDEVICEID;
    // A missing port outranks the set code, and either failure leaves openOut as it was.
    if (openOutCode) return openOutCode;
    openOut = port;
    return midi::MMSYSERR_NOERROR;
}

void FakeMidiBackend::CloseOut() { openOut = -1; }

int FakeMidiBackend::Send(const std::uint8_t* bytes, std::size_t count) {
    const std::lock_guard lock(mutex_);
    // A refused message is not recorded.
    if (sendCode) return sendCode;
    sent_.emplace_back(bytes, bytes + count);
    sentAt_.push_back(std::chrono::steady_clock::now());
    return midi::MMSYSERR_NOERROR;
}

bool FakeMidiBackend::Sending() {
    const std::lock_guard lock(mutex_);
    // Needs a message on record, so ClearSent also ends the sending.
    return stuck && !sent_.empty();
}

std::vector<std::vector<std::uint8_t>> FakeMidiBackend::Sent() const {
    const std::lock_guard lock(mutex_);
    return sent_;
}

std::vector<std::chrono::steady_clock::time_point> FakeMidiBackend::SentAt() const {
    const std::lock_guard lock(mutex_);
    return sentAt_;
}

void FakeMidiBackend::ClearSent() {
    const std::lock_guard lock(mutex_);
    sent_.clear();
    sentAt_.clear();
}

int FakeMidiBackend::OpenIn(int port, midi::InputReceiver* receiver) {
    if (port < 0 || port >= static_cast<int>(inPorts.size())) return midi::MMSYSERR_BADDEVICEID;
    if (openInCode) return openInCode;
    const std::lock_guard lock(mutex_);
    openIn = port;
    receiver_ = receiver;
    // Comes before OpenIn returns, on the opener's thread, and the open still answers success.
    if (failAtOpen) receiver_->Failed();
    return midi::MMSYSERR_NOERROR;
}

void FakeMidiBackend::CloseIn() {
    const std::lock_guard lock(mutex_);
    openIn = -1;
    receiver_ = nullptr;
}

}  // namespace tw::testing
