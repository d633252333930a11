#include "testing/JackServer.h"

#include <jack/jack.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "testing/TempDir.h"

namespace tw::testing {

namespace {

constexpr auto kStartWait = std::chrono::seconds(15);
constexpr auto kPoll = std::chrono::milliseconds(50);
// 256 frames at 48 kHz: a period of 5.3 ms, so paced senders move along.
constexpr const char* kRate = "48000";
constexpr const char* kPeriod = "256";
// In synchronous mode each period waits for every client, so that a client
// late on a loaded machine loses nothing; this long (ms) at most.
constexpr const char* kClientTimeout = "500";

void Silent(const char*) {}

// True once a client can join the named server.
bool Accepts(const std::string& name) {
    jack_status_t status{};
    jack_client_t* probe = jack_client_open(
        "tw-probe", static_cast<jack_options_t>(JackNoStartServer | JackServerName), &status,
        name.c_str());
    if (!probe) return false;
    jack_client_close(probe);
    return true;
}

// jackd registers at most eight servers in shared memory, and takes back the
// entry of one that died (a test may kill it) only for a server of the same
// name. So tests use a few fixed names, which leaves the registry room for
// the user's own servers however the tests end.
constexpr int kNames = 4;

}  // namespace

JackServer::JackServer() {
    // The probes fail until the server is up; their complaints are no news.
    jack_set_error_function(Silent);
    jack_set_info_function(Silent);
    std::string log;
    bool up = false;
    // A name another test process holds makes jackd give up at once.
    for (int n = 0; n < kNames && !up; ++n) {
        name_ = "tw-test-" + std::to_string(n);
        // Another test's server under the name would answer the probes below
        // before ours gives up.
        if (Accepts(name_)) continue;
        log = (TestWorkDir() / (name_ + ".log")).string();
        jackd_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"jackd", "--no-realtime", "--sync", "--timeout", kClientTimeout,
                                     "-n", name_, "-d", "dummy", "-r", kRate, "-p", kPeriod},
            ChildProcess::Options{.pipeInput = false, .pipeOutput = false, .logFile = log});
        const auto deadline = std::chrono::steady_clock::now() + kStartWait;
        while (!up && jackd_->Running() && std::chrono::steady_clock::now() < deadline) {
            up = Accepts(name_);
            if (!up) std::this_thread::sleep_for(kPoll);
        }
        if (!up) jackd_->Stop();
    }
    jack_set_error_function(nullptr);
    jack_set_info_function(nullptr);
    if (!up) {
        error_ = "jackd (Debian's jackd2) did not start a server named " + name_ + ": " +
                 ReadText(log);
        return;
    }
    setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
}

JackServer::~JackServer() {
    unsetenv("JACK_DEFAULT_SERVER");
    jackd_->Stop();
}

}  // namespace tw::testing
