/*
 * Runs one plan at a time, from Start to End. Hand gives the device's queue the messages that the
 * exchange releases, and Reported feeds each send result back, which leads to more messages, to
 * the wait for an answer or to the end. Offer takes what is received during that wait. Success,
 * failure, silence, Stop and Lost all finish in End, which leaves the outcome text for others to
 * read.
 */
#include "app/device/Transfer.h"

#include <algorithm>
#include <cstdio>

#include "app/windows/Report.h"
#include "common/Log.h"

namespace tw::app {

namespace {

// Rounds up, so that a wait of 1.2 ms becomes 2 and a timer set with it does not fire before its
// time.
int CeilMs(SteadyClock::duration d) {
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(d).count());
}

std::string Seconds(SteadyClock::duration d) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double>(d).count());
    return text;
}

}  // namespace

Transfer::Transfer(DeviceSession& device) : device_(device) {
    // Never early: the unit is given its whole time to answer.
    deadline_.setSingleShot(true);
    // Qt's default coarse timers may fire some 5 percent early.
    deadline_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline_, &QTimer::timeout, [this] { NoAnswer(); });
}

bool Transfer::Start(TransferPlan plan) {
    // Refused before anything is touched, so the running plan keeps its state and the new plan's
    // callbacks are not called.
    if (running_) {
        LogLine("Nothing sent: " + plan.name + " waits until " + plan_.name + " has ended");
        return false;
    }
    plan_ = std::move(plan);
    tw::ExchangePlan exchange{.gap = plan_.gap, .answer = plan_.answer};
    if (plan_.patience) exchange.patience = *plan_.patience;
    // Same order as plan_.steps, since Hand and Reported use message counts as indexes into the
    // steps.
    for (const TransferStep& step : plan_.steps) exchange.messages.push_back(step.message);
    exchange_.emplace(std::move(exchange));
    handed_.clear();
    running_ = true;
    // Send reports carry the number of their run, so one arriving late from an earlier transfer is
    // ignored.
    ++run_;
    sent_ = 0;
    started_ = SteadyClock::now();
    LogLine(plan_.name + ": started");
    Notify();
    if (plan_.sending) plan_.sending(0);
    Hand();
    return true;
}

void Transfer::Hand() {
    while (std::optional<tw::OutMessage> message = exchange_->Next()) {
        // handed_.size() is still the index of the message just taken, as its id is added below. A
        // step with lowByteOnly keeps the low eight bits of its code, so 0x0100 counts as 0, a
        // success.
        const int bits = plan_.steps[handed_.size()].lowByteOnly ? 0xFF : ~0;
        const auto told = [this, run = run_, bits](int code, SteadyClock::time_point at) {
            if (run == run_ && running_) Reported(code & bits, at);
        };
        handed_.push_back(device_.Send(std::move(*message), told));
    }
}

void Transfer::Reported(int code, SteadyClock::time_point at) {
    using State = tw::Exchange::State;
    const State state = exchange_->Reported(code, at);
    sent_ = exchange_->Sent();
    switch (state) {
    case State::NotSent: {
        // The count sent is also the index of the step that failed: after two good sends it is
        // steps[2].
        const TransferStep& step = plan_.steps[sent_];
        // Messages queued behind the failed one must not go out.
        device_.StopSends();
        End("not sent", code, step.what + ": " + tw::SendFailureReason(code));
        return;
    }
    case State::Sent:
        End("sent");
        return;
    case State::Awaiting:
        // The report may be applied after the deadline has passed; the wait is then 0, not
        // negative.
        deadline_.start(std::max(0, CeilMs(exchange_->Deadline() - SteadyClock::now())));
        break;
    default:
        if (plan_.sending) plan_.sending(sent_);
        Hand();
        break;
    }
    Notify();
}

Heard Transfer::Offer(const std::uint8_t* bytes, std::size_t count) {
    // An answer never comes before its request is out: what the queue has
    // told is applied first.
    device_.ApplySends();
    // Outside the wait a message belongs to no request and is left to the caller.
    if (!Awaiting()) return Heard::Unasked;
    if (plan_.heard) {
        deadline_.stop();
        End(plan_.heard(bytes, count));
        return Heard::Checked;
    }
    // A message that does not fit the request leaves the deadline running, so the true answer can
    // still come.
    if (!exchange_->Offer(bytes, count)) return Heard::Unasked;
    deadline_.stop();
    if (!plan_.check) {
        End("received");
        return Heard::Answer;
    }
    const std::string error = plan_.check(bytes, count);
    if (error.empty())
        End("verified");
    else
        End("differs", kDiffersCode, error);
    return Heard::Checked;
}

void Transfer::NoAnswer() {
    const auto waited = exchange_->AnswerWait();
    if (plan_.answerMayLack) {
        End("no answer within " + Seconds(waited) + " s");
        return;
    }
    End("no answer", kNoAnswerCode,
        "No answer from the unit to " + plan_.asked + " within " + Seconds(waited) + " s");
}

// What had begun goes to the unit; the rest never does.
void Transfer::StopSends() {
    const std::vector<tw::SendQueue::Id> dropped = device_.StopSends();
    // Counts the messages handed over that the queue did not drop, whether or not their reports
    // have come: five handed and two dropped give 3.
    sent_ = static_cast<int>(std::count_if(handed_.begin(), handed_.end(), [&dropped](tw::SendQueue::Id id) {
        return std::find(dropped.begin(), dropped.end(), id) == dropped.end();
    }));
}

void Transfer::Stop() {
    if (!running_) return;
    StopSends();
    End(plan_.stopped ? plan_.stopped(sent_)
                      : "stopped after " + std::to_string(sent_) + " of " + std::to_string(Steps()) + " messages");
}

void Transfer::Lost(const std::string& device) {
    if (!running_) return;
    StopSends();
    // Joined straight onto the plan's name, so a plan's own text must bring its leading comma or
    // space, or be empty.
    const std::string done = plan_.lost ? plan_.lost(sent_)
                                        : ", after " + std::to_string(sent_) + " of " + std::to_string(Steps()) +
                                              " messages";
    End("the device went away", kLostCode, "The MIDI device " + device + " went away during " + plan_.name + done);
}

void Transfer::End(const std::string& outcome, int code, const std::string& error) {
    deadline_.stop();
    // Cleared before ended and the listeners run, so that they see the transfer as over, while
    // plan_ and sent_ still hold its values. The log line or error report comes last.
    running_ = false;
    outcome_ = plan_.name + ": " + outcome;
    if (plan_.ended) plan_.ended();
    Notify();
    if (error.empty())
        LogLine(outcome_);
    else
        ReportError(code, error);
}

void Transfer::Notify() {
    for (const auto& listener : listeners_) listener();
}

}  // namespace tw::app
