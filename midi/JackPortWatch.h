#pragma once
// The JACK service's watch on its ports: a client of its own, with no ports,
// told by the server of every port registered, unregistered or renamed and
// of the server's end. Its thread opens the client, and again after the
// server ended, as soon as a server runs.
//
// libjack breaks the clients still open of a server that ended when the
// process opens another client, even one that fails: they crash as they
// close. So once the server has ended nothing of the device layer opens a
// client (ServerGone) until its own are closed (othersOpen is 0), and the
// watch looks for a server again only while none is open.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <jack/jack.h>

#include "midi/PortWatch.h"

namespace tw::midi {

class JackPortWatch : public PortWatch {
public:
    // othersOpen: the device layer's JACK clients open now.
    explicit JackPortWatch(const std::atomic<int>& othersOpen) : othersOpen_(othersOpen) {}
    ~JackPortWatch() override;
    JackPortWatch(const JackPortWatch&) = delete;
    JackPortWatch& operator=(const JackPortWatch&) = delete;

    // From the server's thread: the client is gone with the server.
    void ServerEnded();
    // Since the server ended, until every client of it is closed: there are
    // no ports to list or open, and no client may be opened.
    bool ServerGone() const { return gone_; }
    // Opens the watch's client when it has none and a server runs, unless
    // the device layer has clients open (one may belong to a server that
    // ended unseen); the device layer looks before it lists, without
    // waiting for a look of the thread's. Whether it watches a server now.
    bool Look(bool wait);

protected:
    void Start() override;

private:
    void Run();

    const std::atomic<int>& othersOpen_;
    std::atomic<bool> gone_ = false;
    std::mutex looking_;
    jack_client_t* client_ = nullptr;  // the watch's, opened and closed by Look
    std::mutex mutex_;
    std::condition_variable wake_;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace tw::midi
