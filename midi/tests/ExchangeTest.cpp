// One exchange with the unit, told what the send queue reports: its
// messages and their gaps, its answer, its failures.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "midi/Exchange.h"
#include "sysex/Messages.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysEx.h"

namespace tw {
namespace {

using namespace std::chrono_literals;
using State = Exchange::State;

// One origin for all reported times: tests move the exchange's clock by adding to it, so none has
// to sleep.
const Exchange::Clock::time_point t0 = Exchange::Clock::now();

// The bytes are made when the exchange calls the function. Each byte equals n, so the content
// tells which step was handed out.
std::function<OutMessage()> Step(std::uint8_t n, std::size_t bytes) {
    return [n, bytes] { return OutMessage{.bytes = std::vector<std::uint8_t>(bytes, n), .caption = "TX"}; };
}

// One message ahead of the one going out, each but the first after the gap.
TEST(ExchangeTest, HandsTwoAheadEveryOneButTheFirstAfterTheGap) {
    Exchange exchange({.messages = {Step(0, 155), Step(1, 155), Step(2, 8)}, .gap = 100ms, .answer = {}});
    std::optional<OutMessage> first = exchange.Next(), second = exchange.Next();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->gap, 0ms);
    EXPECT_EQ(second->gap, 100ms);
    EXPECT_EQ(second->bytes, std::vector<std::uint8_t>(155, 1));
    // Two are handed out and neither is reported, so the third is held back until the first is
    // told as sent.
    EXPECT_FALSE(exchange.Next());
    exchange.Reported(0, t0);
    std::optional<OutMessage> third = exchange.Next();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->gap, 100ms);
    EXPECT_EQ(third->bytes, std::vector<std::uint8_t>(8, 2));
    EXPECT_EQ(exchange.Handed(), 3);
    exchange.Reported(0, t0 + 150ms);
    // All three have been handed out, so a further report frees a place with nothing left to fill
    // it.
    EXPECT_FALSE(exchange.Next());
}

TEST(ExchangeTest, SentOnceEveryMessageIsOut) {
    Exchange exchange({.messages = {Step(0, 155), Step(1, 155)}, .gap = 100ms, .answer = {}});
    EXPECT_EQ(exchange.Reported(0, t0), State::Sending);
    EXPECT_EQ(exchange.Sent(), 1);
    // With no answer asked for, the last report leads to Sent, where the tests below go on to
    // Awaiting.
    EXPECT_EQ(exchange.Reported(0, t0 + 150ms), State::Sent);
    EXPECT_EQ(exchange.Sent(), 2);
    EXPECT_TRUE(exchange.Ended());
}

TEST(ExchangeTest, TheAnswerEndsTheWaitAndIsKept) {
    Exchange exchange({.messages = {Step(0, 8)}, .gap = 0ms, .answer = 7});
    const Message early = ProgramDumpMessage(7, PatchRecord{});
    EXPECT_FALSE(exchange.Offer(early.data(), early.size()));  // nothing asked yet
    EXPECT_EQ(exchange.Reported(0, t0), State::Awaiting);
    // A well-formed dump, but of program 6 where 7 was asked: it is refused and the wait goes on.
    const Message other = ProgramDumpMessage(6, PatchRecord{});
    EXPECT_FALSE(exchange.Offer(other.data(), other.size()));
    const Message answer = ProgramDumpMessage(7, PatchRecord{});
    EXPECT_TRUE(exchange.Offer(answer.data(), answer.size()));
    EXPECT_EQ(exchange.Current(), State::Answered);
    EXPECT_EQ(exchange.Answer(), answer);
    // Answered is final: a poll long after cannot turn it into NoAnswer.
    EXPECT_EQ(exchange.Poll(t0 + 1h), State::Answered);
}

// Counted from the moment the request was out, however late that is told.
TEST(ExchangeTest, NoAnswerOnceTheAnswersWireTimeAndThePatienceHavePassed) {
    Exchange exchange({.messages = {Step(0, 8)}, .gap = 0ms, .answer = PROG_ALL});
    exchange.Reported(0, t0);
    const auto wait = WireTime(kBankDumpSize) + kAnswerPatience;
    EXPECT_EQ(exchange.AnswerWait(), wait);
    EXPECT_EQ(exchange.Deadline(), t0 + wait);
    // The deadline itself counts as passed: one millisecond before it the exchange still waits, at
    // it the wait is over.
    EXPECT_EQ(exchange.Poll(t0 + wait - 1ms), State::Awaiting);
    EXPECT_EQ(exchange.Poll(t0 + wait), State::NoAnswer);
    // The kind of dump that was asked for, refused only because the wait has ended.
    const Message late = BankDumpMessage(PatchBankData{});
    EXPECT_FALSE(exchange.Offer(late.data(), late.size()));
}

TEST(ExchangeTest, AFailedSendEndsItWithTheDevicesCode) {
    Exchange exchange({.messages = {Step(0, 8), Step(1, 8), Step(2, 8)}, .gap = 0ms, .answer = 0});
    exchange.Reported(0, t0);
    // The first message went out and the second failed with 11, so Sent stays at 1 and the code is
    // kept.
    EXPECT_EQ(exchange.Reported(11, t0 + 1ms), State::NotSent);
    EXPECT_EQ(exchange.Code(), 11);
    EXPECT_EQ(exchange.Sent(), 1);
    // What the queue reports after is of no matter.
    EXPECT_EQ(exchange.Reported(0, t0 + 2ms), State::NotSent);
    EXPECT_EQ(exchange.Sent(), 1);
    // The third message is never handed out after a failure.
    EXPECT_FALSE(exchange.Next());
}

}  // namespace
}  // namespace tw
