#pragma once
// One exchange with the unit at a time: the core's Exchange driven on the
// window thread over the device session's send queue, which paces its
// messages (the MIDI wire's rate plus the gap the unit needs between them),
// then, when asked, the answer awaited (a program or bank dump) for the wire
// time of that answer plus kAnswerPatience. Nothing here waits: the queue
// tells each message's outcome, a timer ends the wait, and the receive path
// offers it every message received. Its end is logged, kept as the last
// outcome, and, when something failed, shown in the error window.
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/device/DeviceSession.h"
#include "midi/Exchange.h"

namespace tw::app {

using SteadyClock = std::chrono::steady_clock;

// The error window's codes for what the transfer itself finds: no answer in
// time, and an answer that differs from what was written.
inline constexpr int kNoAnswerCode = ETIMEDOUT;
inline constexpr int kDiffersCode = EBADMSG;
// The device went away while the transfer ran.
inline constexpr int kLostCode = ENODEV;

struct TransferStep {
    std::function<tw::OutMessage()> message;  // made as it is handed to the queue
    std::string what;  // "sending SYSEX to Midi output device", for a failure
    bool lowByteOnly = false;  // only the low 8 bits of the device layer's code count
};

struct TransferPlan {
    std::string name{};  // "Patch Read 7", as the status bar and the log call it
    std::vector<TransferStep> steps{};
    // Waited before the next message starts, after the last one's wire time.
    std::chrono::milliseconds gap{0};
    // The program whose dump answers the last message (0 to 100, or
    // PROG_ALL for the bank), and what was asked, as the report of no answer
    // says it: "the request for program 7".
    std::optional<std::uint8_t> answer{};
    std::string asked{};
    // When set, the answer is the transfer's and is not stored: it returns
    // "" when the answer is as it should be, otherwise the error to show.
    std::function<std::string(const std::uint8_t* bytes, std::size_t count)> check{};
    // When set, whatever message comes while the answer is awaited is the
    // answer, not stored (asking what is on the line): it returns what the
    // end says of it, as the log line and the last outcome give it.
    std::function<std::string(const std::uint8_t* bytes, std::size_t count)> heard{};
    std::function<void(int step)> sending{};  // as each message is next to go out
    std::function<void()> ended{};            // once it has ended, in whatever way
    // How much longer than the answer's wire time the unit may take, when
    // not kAnswerPatience; and whether no answer is one of the plan's
    // outcomes (asking whether a unit is there), logged rather than an error.
    std::optional<std::chrono::milliseconds> patience{};
    bool answerMayLack = false;
    // What Stop says was done when sent messages had gone; "stopped after 3
    // of 7 messages" when not set.
    std::function<std::string(int sent)> stopped{};
    // What the report of a device that went away adds, after "went away
    // during <name>", of what sent messages had done: ", after program 23
    // of 100: programs 0–22 were written"; ", after 3 of 7 messages" when
    // not set.
    std::function<std::string(int sent)> lost{};
    // Whether nothing but the transfer may change the bank while it runs (a
    // whole bank written or read).
    bool locksBank = false;
};

// What a message received was to the transfer.
enum class Heard {
    Unasked,  // nothing awaited it: a late answer, or one the unit sent on its own
    Answer,   // the awaited answer, to be stored
    Checked,  // the awaited answer, compared or heard, and not to be stored
};

class Transfer {
public:
    explicit Transfer(DeviceSession& device);

    // Starts the plan, its first messages handed to the queue; false, and
    // nothing sent, while another transfer runs.
    bool Start(TransferPlan plan);
    // Ends the running transfer where it is: the queue is emptied, nothing
    // more is sent or awaited.
    void Stop();
    // The same when the device of that name went away, reported as an error.
    void Lost(const std::string& device);
    // A message received, and what it was to the transfer.
    Heard Offer(const std::uint8_t* bytes, std::size_t count);

    bool Running() const { return running_; }
    // Whether the running transfer keeps every other change off the bank.
    bool LocksBank() const { return running_ && plan_.locksBank; }
    bool Awaiting() const { return deadline_.isActive(); }
    const std::string& Name() const { return plan_.name; }
    // The messages out; once stopped, those that had begun.
    int Sent() const { return sent_; }
    int Steps() const { return static_cast<int>(plan_.steps.size()); }
    // Since the running transfer started.
    SteadyClock::duration Elapsed() const { return SteadyClock::now() - started_; }
    // How the last transfer ended: "Patch Read 7: received"; "" before any.
    const std::string& Outcome() const { return outcome_; }

    // Listeners hear of each start, message sent and end.
    void Listen(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

private:
    // Hands the queue what the exchange has ready.
    void Hand();
    // A message's outcome, told by the session.
    void Reported(int code, SteadyClock::time_point at);
    void NoAnswer();
    // Empties the queue of the transfer's messages not yet begun; sent_ then
    // counts those that had.
    void StopSends();
    // Ends the transfer; an error, when there is one, is reported with code.
    void End(const std::string& outcome, int code = 0, const std::string& error = {});
    void Notify();

    DeviceSession& device_;
    TransferPlan plan_;
    std::optional<tw::Exchange> exchange_;
    std::vector<tw::SendQueue::Id> handed_;
    bool running_ = false;
    int run_ = 0;  // counts the transfers, so that a late outcome finds its own ended
    int sent_ = 0;
    SteadyClock::time_point started_;
    QTimer deadline_;
    std::string outcome_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace tw::app
