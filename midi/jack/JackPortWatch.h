#pragma once
// The JACK service's watch on its ports: tonewright-jack-watch, a program of
// its own (watch/, which says why), run by the watch's thread. The
// thread counts what the program tells; while no server runs it starts the
// program again every two seconds, so that a server that comes is seen.
#include <atomic>
#include <cstdint>
#include <thread>

#include "midi/PortWatch.h"

namespace tw::midi::jack {

class JackPortWatch : public PortWatch {
public:
    JackPortWatch() = default;
    ~JackPortWatch() override;
    JackPortWatch(const JackPortWatch&) = delete;
    JackPortWatch& operator=(const JackPortWatch&) = delete;

    // How many watched servers have ended. A client opened before the count
    // moved belongs to a server that ended: libjack breaks such clients when
    // the process opens another, so nothing of JACK's is opened until they
    // are closed.
    std::uint64_t ServerEnds() const { return ends_; }

protected:
    void Start() override;

private:
    void Run();
    // One run of the program, until it ends or the watch does; false when
    // the watch ends.
    bool WatchOnce();
    // Waits for the watch's end up to ms milliseconds; true when it came.
    bool Ending(int ms) const;

    std::atomic<std::uint64_t> ends_ = 0;
    int end_[2] = {-1, -1};  // a pipe whose writing end the destructor closes
    std::thread thread_;
};

}  // namespace tw::midi::jack
