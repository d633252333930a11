#include "testing/JackServer.h"

#include <jack/jack.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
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

// Why jackd ended: the last line of its log that is neither its banner nor
// its closing "Failed to open server". The banner goes to a buffered standard
// output, so it may come after the reason, which goes to standard error.
std::string Reason(const std::string& log) {
    static const char* const kNoReason[] = {"jackdmp ", "Copyright ", "This is free software", "under certain conditions",
                                            "JACK server starting", "self-connect-mode", "Failed to open server"};
    std::istringstream lines(log);
    std::string line;
    std::string reason;
    while (std::getline(lines, line)) {
        const auto says = [&line](const char* start) { return line.starts_with(start); };
        if (!line.empty() && std::none_of(std::begin(kNoReason), std::end(kNoReason), says)) reason = line;
    }
    return reason.empty() ? "it said nothing" : reason;
}

// Only a name another test process holds is worth trying the next name for.
bool NameTaken(const std::string& reason) { return reason.find("server already active") != std::string::npos; }

}  // namespace

JackServer::JackServer(const std::string& names, Mode mode) {
    // The probes fail until the server is up; their complaints are no news.
    jack_set_error_function(Silent);
    jack_set_info_function(Silent);
    std::string log;
    std::string reason;
    bool up = false;
    // A name another test process holds is worth trying the next name for;
    // any other reason (a full registry, a missing jackd) ends the search.
    for (int n = 0; n < kNames && !up; ++n) {
        name_ = names + std::to_string(n);
        log = (TestWorkDir() / (name_ + ".log")).string();
        // Its server would answer the probes before our jackd gave up.
        if (Accepts(name_)) {
            reason = "another process's server runs under that name";
            continue;
        }
        std::vector<std::string> args{"jackd", "--no-realtime", "--sync", "--timeout", kClientTimeout,
                                      "-n", name_, "-d", "dummy", "-r", kRate, "-p", kPeriod};
        if (mode == Mode::Asynchronous) args.erase(args.begin() + 2);
        jackd_ = std::make_unique<ChildProcess>(
            args, ChildProcess::Options{.pipeInput = false, .pipeOutput = false, .logFile = log});
        const auto deadline = std::chrono::steady_clock::now() + kStartWait;
        while (!up && jackd_->Running() && std::chrono::steady_clock::now() < deadline) {
            up = Accepts(name_);
            std::this_thread::sleep_for(kPoll);
        }
        // A server another process started under the name at the same time
        // answers too: then ours has given up by now.
        up = up && jackd_->Running();
        if (up) break;
        const bool ended = !jackd_->Running();
        jackd_->Stop();
        reason = ended ? Reason(ReadText(log)) : "no client could join it within 15 s";
        if (!NameTaken(reason)) break;
    }
    jack_set_error_function(nullptr);
    jack_set_info_function(nullptr);
    if (!up) {
        error_ = "jackd (Debian's jackd2) did not start a server named " + name_ + ": " + reason +
                 " (log in " + log + ")";
        return;
    }
    setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
}

JackServer::~JackServer() {
    unsetenv("JACK_DEFAULT_SERVER");
    if (jackd_) jackd_->Stop();
}

}  // namespace tw::testing
