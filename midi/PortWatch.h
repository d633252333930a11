#pragma once
// A watch on a MIDI service's ports, from the service's own threads: a count
// that moves each time the service tells of a port that came, went or was
// renamed, or of its own end (a JACK server stopped). The service's
// callbacks only count; the window thread compares the count with the one
// it saw last and lists the ports again when it has moved.
#include <atomic>
#include <cstdint>

namespace tw::midi {

class PortWatch {
public:
    virtual ~PortWatch() = default;

    // The changes seen so far; the first call starts the watch.
    std::uint64_t Changes() {
        if (!started_.exchange(true)) Start();
        return changes_;
    }
    // From the service's callbacks, on its threads.
    void Count() { ++changes_; }

protected:
    virtual void Start() = 0;

private:
    std::atomic<bool> started_ = false;
    std::atomic<std::uint64_t> changes_ = 0;
};

}  // namespace tw::midi
