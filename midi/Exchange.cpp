#include "midi/Exchange.h"

#include <algorithm>

#include "sysex/ReadBack.h"

namespace tw {

Exchange::Exchange(ExchangePlan plan) : plan_(std::move(plan)) {
    if (plan_.steps.empty()) state_ = State::Sent;
}

Exchange::State Exchange::Poll(Clock::time_point now) {
    if (state_ == State::Awaiting && now >= deadline_) state_ = State::NoAnswer;
    if (state_ != State::Sending || now < due_) return state_;
    if ((code_ = plan_.steps[sent_].send()) != 0) return state_ = State::NotSent;
    // A device that holds the call until its wire time is over has already
    // waited it; the gap comes after that.
    const Clock::time_point done = std::max(now, Clock::now());
    due_ = std::max(done, now + WireTime(plan_.steps[sent_].bytes)) + plan_.gap;
    if (++sent_ < Steps()) return state_;
    if (!plan_.answer) return state_ = State::Sent;
    deadline_ = done + AnswerWait();
    return state_ = State::Awaiting;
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
