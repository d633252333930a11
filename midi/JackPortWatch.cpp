#include "midi/JackPortWatch.h"

#include <jack/jack.h>

#include <chrono>

#include "midi/JackLog.h"

namespace tw::midi {

namespace {

// Apart from the clients of the ports the editor opens, whose names the
// device layer's listing leaves out.
constexpr const char* kWatchName = "Tonewright-watch";
// How often a server is looked for while none runs.
constexpr auto kLookAgain = std::chrono::milliseconds(500);

void PortRegistered(jack_port_id_t, int, void* watch) { static_cast<JackPortWatch*>(watch)->Count(); }

void PortRenamed(jack_port_id_t, const char*, const char*, void* watch) {
    static_cast<JackPortWatch*>(watch)->Count();
}

void ShutDown(void* watch) { static_cast<JackPortWatch*>(watch)->ServerEnded(); }

// Clients that come and go are not counted: the device layer's own listing
// opens one each time it lists.
jack_client_t* OpenWatch(JackPortWatch* watch) {
    jack_client_t* client = OpenJackClient(kWatchName);
    if (!client) return nullptr;
    jack_set_port_registration_callback(client, &PortRegistered, watch);
    jack_set_port_rename_callback(client, &PortRenamed, watch);
    jack_on_shutdown(client, &ShutDown, watch);
    if (jack_activate(client) != 0) {
        jack_client_close(client);
        return nullptr;
    }
    return client;
}

}  // namespace

JackPortWatch::~JackPortWatch() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void JackPortWatch::Start() {
    Look(true);
    thread_ = std::thread(&JackPortWatch::Run, this);
}

bool JackPortWatch::Look(bool wait) {
    std::unique_lock lock(looking_, std::defer_lock);
    if (wait)
        lock.lock();
    else if (!lock.try_lock())
        return false;
    if (othersOpen_ == 0) {
        if (gone_) {
            // Left unclosed: libjack crashes closing a client of a server
            // that ended once anything in the process has tried to open
            // another (a probe for the next server); what is left is small.
            client_ = nullptr;
            gone_ = false;
        }
        if (!client_) {
            client_ = OpenWatch(this);
            if (client_) Count();  // a server that came brings ports of its own
        }
    }
    return client_ && !gone_;
}

void JackPortWatch::ServerEnded() {
    {
        const std::lock_guard lock(mutex_);  // not between the thread's look and its wait
        gone_ = true;
    }
    Count();
    wake_.notify_one();
}

// While no server runs it looks again every kLookAgain.
void JackPortWatch::Run() {
    std::unique_lock lock(mutex_);
    while (!ending_) {
        lock.unlock();
        const bool watching = Look(true);
        lock.lock();
        wake_.wait_for(lock, watching ? std::chrono::hours(24) : kLookAgain,
                       [&] { return ending_ || (watching && gone_); });
    }
    lock.unlock();
    const std::lock_guard closing(looking_);
    if (client_ && !gone_) jack_client_close(client_);
}

}  // namespace tw::midi
