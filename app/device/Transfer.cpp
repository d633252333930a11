#include "app/device/Transfer.h"

#include <algorithm>
#include <cstdio>

#include "app/windows/Report.h"
#include "common/Log.h"
#include "sysex/ReadBack.h"

namespace tw::app {

namespace {

int CeilMs(SteadyClock::duration d) {
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(d).count());
}

std::string Seconds(SteadyClock::duration d) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double>(d).count());
    return text;
}

}  // namespace

Transfer::Transfer() {
    // Never early: the pacing is a lower bound for the unit's sake.
    for (QTimer* timer : {&pace_, &deadline_}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    QObject::connect(&pace_, &QTimer::timeout, [this] { SendWhenDue(); });
    QObject::connect(&deadline_, &QTimer::timeout, [this] { NoAnswer(); });
}

bool Transfer::Start(TransferPlan plan) {
    if (running_) {
        LogLine("Nothing sent: " + plan.name + " waits until " + plan_.name + " has ended");
        return false;
    }
    plan_ = std::move(plan);
    running_ = true;
    sent_ = 0;
    started_ = due_ = SteadyClock::now();
    LogLine(plan_.name + ": started");
    Notify();
    SendWhenDue();
    return true;
}

void Transfer::SendWhenDue() {
    const SteadyClock::time_point now = SteadyClock::now();
    if (now < due_) {
        pace_.start(CeilMs(due_ - now));
        return;
    }
    const TransferStep& step = plan_.steps[sent_];
    if (plan_.sending) plan_.sending(sent_);
    if (const int code = step.send()) {
        End("not sent", code, step.what + ": " + tw::SendFailureReason(code));
        return;
    }
    // A device that holds the call until its wire time is over has already
    // waited it; the gap comes after that, never sooner than the wire time
    // after the message began.
    due_ = std::max(SteadyClock::now(), now + WireTime(step.bytes)) + plan_.gap;
    if (++sent_ < Steps()) {
        pace_.start(CeilMs(due_ - SteadyClock::now()));
    } else if (plan_.answer) {
        deadline_.start(CeilMs(AnswerWait()));
    } else {
        End("sent");
        return;
    }
    Notify();
}

Heard Transfer::Offer(const std::uint8_t* bytes, std::size_t count) {
    if (!Awaiting()) return Heard::Unasked;
    if (plan_.heard) {
        deadline_.stop();
        End(plan_.heard(bytes, count));
        return Heard::Checked;
    }
    if (!IsAnswerTo(*plan_.answer, bytes, count)) return Heard::Unasked;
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

SteadyClock::duration Transfer::AnswerWait() const {
    return WireTime(AnswerSize(*plan_.answer)) + plan_.patience.value_or(kAnswerPatience);
}

void Transfer::NoAnswer() {
    const auto waited = AnswerWait();
    if (plan_.answerMayLack) {
        End("no answer within " + Seconds(waited) + " s");
        return;
    }
    End("no answer", kNoAnswerCode,
        "No answer from the unit to " + plan_.asked + " within " + Seconds(waited) + " s");
}

void Transfer::Stop() {
    if (!running_) return;
    End(plan_.stopped ? plan_.stopped(sent_)
                      : "stopped after " + std::to_string(sent_) + " of " + std::to_string(Steps()) + " messages");
}

void Transfer::End(const std::string& outcome, int code, const std::string& error) {
    pace_.stop();
    deadline_.stop();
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
