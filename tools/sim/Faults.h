#pragma once
// The unit as a faulty one, so that the editor's handling of a bad line can
// be tried: messages it would send dropped, requests left unanswered,
// answered late or answered with what is no dump, a dump with one byte
// changed, real-time bytes inside the dumps it sends, and active sensing
// every 300 ms. Everything the simulator
// sends passes through here on its way to the link.
#include <chrono>
#include <deque>
#include <functional>
#include <string>

#include "tools/sim/Link.h"
#include "tools/sim/SimUnit.h"

namespace tw::sim {

// The commands that set the faults, and their options, as --help and "help"
// print them.
extern const char* const kFaultHelp;

// What is wrong with the unit now.
struct FaultSettings {
    int drop = 0;  // messages still to drop
    bool silent = false;
    bool garbage = false;  // answers another maker's message
    std::chrono::milliseconds late{0};
    bool corrupt = false;  // the next dump
    bool realTime = false;
    bool sensing = false;

    // Applies a command "drop 3", "silent on", ...: false when the words are
    // none of the fault commands or the value is wrong.
    bool Set(const std::string& command, const std::string& argument);
};

// Applies the option at argv[i] ("--drop 3", "--silent", ...), moving i past
// its value: false when it is none of the fault options.
bool SetFaultOption(int argc, char** argv, int& i, FaultSettings& settings);

class Faults {
public:
    using Print = std::function<void(const std::string& line)>;
    using Clock = std::chrono::steady_clock;

    Faults(Link& link, Print print, FaultSettings settings)
        : link_(link), print_(std::move(print)), settings_(settings) {}

    // A fault command typed while it runs (FaultSettings::Set).
    bool Command(const std::string& command, const std::string& argument) {
        return settings_.Set(command, argument);
    }
    // A message the unit sends: an answer to a request, or one sent unbidden.
    void Send(Outgoing out, bool answer);
    // Sends the late answers that are due, and active sensing when due.
    void Pump();

private:
    void Transmit(Outgoing out);
    void NotSent(const Outgoing& out, const char* why);

    Link& link_;
    Print print_;
    FaultSettings settings_;
    Clock::time_point nextSensing_{};  // in the past while sensing is off
    std::deque<std::pair<Clock::time_point, Outgoing>> held_;  // late answers, in order
};

}  // namespace tw::sim
