/*
 * Moves one exchange through its states. While Sending, Next counts messages handed and Reported
 * counts those out; the last success leads to Sent or Awaiting. From Awaiting, whichever comes
 * first of Poll at the deadline and Offer with a match settles it, and an ended state never
 * changes again.
 */
#include "midi/Exchange.h"

#include "sysex/ReadBack.h"

namespace tw {

Exchange::Exchange(ExchangePlan plan) : plan_(std::move(plan)) {
    // Without messages no report would ever end it.
    if (plan_.messages.empty()) state_ = State::Sent;
}

namespace {
constexpr int kAhead = 2;  // the one going out and the next
}

std::optional<OutMessage> Exchange::Next() {
    // Of three messages two are handed at once; the third waits until a report raises sent_ to 1.
    if (state_ != State::Sending || handed_ == Steps() || handed_ - sent_ >= kAhead) return std::nullopt;
    OutMessage message = plan_.messages[handed_]();
    message.gap = handed_ == 0 ? std::chrono::milliseconds(0) : plan_.gap;
    ++handed_;
    return message;
}

Exchange::State Exchange::Reported(int code, Clock::time_point at) {
    if (state_ != State::Sending) return state_;
    if ((code_ = code) != 0) return state_ = State::NotSent;
    if (++sent_ < Steps()) return state_;
    if (!plan_.answer) return state_ = State::Sent;
    deadline_ = at + AnswerWait();
    return state_ = State::Awaiting;
}

Exchange::State Exchange::Poll(Clock::time_point now) {
    if (state_ == State::Awaiting && now >= deadline_) state_ = State::NoAnswer;
    return state_;
}

bool Exchange::Offer(const std::uint8_t* bytes, std::size_t count) {
    if (state_ != State::Awaiting || !IsAnswerTo(*plan_.answer, bytes, count)) return false;
    answer_.assign(bytes, bytes + count);
    state_ = State::Answered;
    return true;
}

Exchange::Clock::duration Exchange::AnswerWait() const {
    return WireTime(plan_.answer ? AnswerSize(*plan_.answer) : 0) + plan_.patience;
}

}  // namespace tw
