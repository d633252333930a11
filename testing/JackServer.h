#pragma once
// A private JACK server for one test: jackd with the dummy driver, no
// real-time scheduling, in synchronous mode (a client late on a loaded
// machine delays the period instead of losing what was sent to it; a client
// that dies holds its ports for some 5 s) or, told so, in JACK's usual
// asynchronous mode (a dead client's ports go within a fraction of a
// second), under a
// name no other running test uses. The constructor
// waits until it accepts clients and points JACK_DEFAULT_SERVER at it, so
// that the test's own clients and the programs it starts find it; the
// destructor stops it by its process id.
#include <memory>
#include <string>

#include "testing/ChildProcess.h"

namespace tw::testing {

class JackServer {
public:
    // Named names and a digit: the first of a few such names that no other
    // server holds.
    enum class Mode { Synchronous, Asynchronous };
    explicit JackServer(const std::string& names = "tw-test-", Mode mode = Mode::Synchronous);
    ~JackServer();
    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;

    // False, with the reason in Error(), when the server did not come up.
    bool Ready() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::string& Name() const { return name_; }
    // Ends the server as a crash of the JACK service would.
    void Kill() { jackd_->Kill(); }

private:
    std::string name_;
    std::string error_;
    std::unique_ptr<ChildProcess> jackd_;
};

}  // namespace tw::testing
