#pragma once
// One exchange with the unit: its messages handed to the send queue, which
// paces them (each after the last one's wire time plus the gap the unit
// needs), then, when asked, the dump that answers the last one, awaited for
// that dump's wire time plus the unit's patience from the moment the last
// message was out. It neither sends nor waits itself: its driver hands the
// queue what Next gives, tells it each outcome the queue reports, polls it
// for the end of the wait and offers it what is received. Each message is
// made as it is handed, one ahead of the one going out, so that the queue
// always has the next one ready and a Stop drops no more than that.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "midi/SendQueue.h"
#include "midi/SendSysEx.h"

namespace tw {

// How much longer than the answer's wire time the unit may take to answer.
inline constexpr std::chrono::seconds kAnswerPatience{2};

struct ExchangePlan {
    std::vector<std::function<OutMessage()>> messages{};
    // Waited before each message but the first, after the last one's wire time.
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

    // The next message for the send queue, with its gap, while fewer than
    // two handed are not yet out; none otherwise.
    std::optional<OutMessage> Next();
    // The queue's report of the next message: 0 once it was out at that
    // moment, else the device layer's code; the state after.
    State Reported(int code, Clock::time_point at);
    // Ends the wait once its time is up; the state after.
    State Poll(Clock::time_point now = Clock::now());
    // A message received: true when it is the awaited answer, kept in Answer().
    bool Offer(const std::uint8_t* bytes, std::size_t count);

    State Current() const { return state_; }
    bool Ended() const { return state_ != State::Sending && state_ != State::Awaiting; }
    // The messages handed, and those of them out.
    int Handed() const { return handed_; }
    int Sent() const { return sent_; }
    int Steps() const { return static_cast<int>(plan_.messages.size()); }
    // The device layer's code of the send that failed (NotSent).
    int Code() const { return code_; }
    const std::vector<std::uint8_t>& Answer() const { return answer_; }
    // How long the answer is awaited, and until when (while Awaiting).
    Clock::duration AnswerWait() const;
    Clock::time_point Deadline() const { return deadline_; }

private:
    ExchangePlan plan_;
    State state_ = State::Sending;
    int handed_ = 0;
    int sent_ = 0;
    int code_ = 0;
    Clock::time_point deadline_{};
    std::vector<std::uint8_t> answer_;
};

}  // namespace tw
