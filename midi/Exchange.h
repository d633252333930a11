#pragma once
// One exchange with the unit, moved on by its caller's polls rather than by
// an event loop or a wait of its own: its messages sent no faster than the
// MIDI wire carries them plus a gap the unit needs between them, then, when
// asked, the dump that answers the last one awaited for that dump's wire
// time plus the unit's patience. The caller offers it what is received.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "midi/SendSysEx.h"

namespace tw {

// How much longer than the answer's wire time the unit may take to answer.
inline constexpr std::chrono::seconds kAnswerPatience{2};

struct ExchangeStep {
    std::size_t bytes = 0;        // the message's length, for its wire time
    std::function<int()> send{};  // sends it: 0, or the device layer's code
};

struct ExchangePlan {
    std::vector<ExchangeStep> steps{};
    // Waited before the next message starts, after the last one's wire time.
    std::chrono::milliseconds gap{0};
    // The program whose dump answers the last message (0 to 100, or
    // PROG_ALL for the bank); none when nothing is awaited.
    std::optional<std::uint8_t> answer{};
    std::chrono::milliseconds patience{kAnswerPatience};
};

class Exchange {
public:
    using Clock = std::chrono::steady_clock;
    enum class State { Sending, Awaiting, Sent, Answered, NotSent, NoAnswer };

    explicit Exchange(ExchangePlan plan);

    // Sends the next message once it is due, or ends the wait once its time
    // is up; the state after.
    State Poll(Clock::time_point now = Clock::now());
    // A message received: true when it is the awaited answer, kept in Answer().
    bool Offer(const std::uint8_t* bytes, std::size_t count);

    State Current() const { return state_; }
    bool Ended() const { return state_ != State::Sending && state_ != State::Awaiting; }
    int Sent() const { return sent_; }
    int Steps() const { return static_cast<int>(plan_.steps.size()); }
    // The device layer's code of the send that failed (NotSent).
    int Code() const { return code_; }
    const std::vector<std::uint8_t>& Answer() const { return answer_; }
    // How long the answer is awaited.
    Clock::duration AnswerWait() const;

private:
    ExchangePlan plan_;
    State state_ = State::Sending;
    int sent_ = 0;
    int code_ = 0;
    Clock::time_point due_{};       // when the next message may start
    Clock::time_point deadline_{};  // of the answer
    std::vector<std::uint8_t> answer_;
};

}  // namespace tw
