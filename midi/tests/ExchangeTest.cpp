// One exchange with the unit, polled: its pacing, its answer, its failures.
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

// Far enough ahead that the polls' times are never in the past.
const Exchange::Clock::time_point t0 = Exchange::Clock::now() + 1h;

class ExchangeTest : public ::testing::Test {
protected:
    std::vector<int> sent;  // the steps in the order they were sent
    int failing = -1;       // the step whose send fails

    ExchangeStep Step(int n, std::size_t bytes) {
        return {bytes, [this, n] {
                    if (n == failing) return 11;
                    sent.push_back(n);
                    return 0;
                }};
    }
};

TEST_F(ExchangeTest, SendsEachMessageAfterTheLastOnesWireTimeAndTheGap) {
    Exchange exchange({.steps = {Step(0, 155), Step(1, 155)}, .gap = 100ms, .answer = {}});
    EXPECT_EQ(exchange.Poll(t0), State::Sending);
    EXPECT_EQ(sent, std::vector<int>{0});
    // 155 bytes take 49.6 ms on the wire.
    EXPECT_EQ(exchange.Poll(t0 + 149ms), State::Sending);
    EXPECT_EQ(sent, std::vector<int>{0});
    EXPECT_EQ(exchange.Poll(t0 + 150ms), State::Sent);
    EXPECT_EQ(sent, (std::vector<int>{0, 1}));
    EXPECT_TRUE(exchange.Ended());
}

TEST_F(ExchangeTest, TheAnswerEndsTheWaitAndIsKept) {
    Exchange exchange({.steps = {Step(0, 8)}, .gap = 0ms, .answer = 7});
    EXPECT_EQ(exchange.Poll(t0), State::Awaiting);
    const Message other = ProgramDumpMessage(6, PatchRecord{});
    EXPECT_FALSE(exchange.Offer(other.data(), other.size()));
    const Message answer = ProgramDumpMessage(7, PatchRecord{});
    EXPECT_TRUE(exchange.Offer(answer.data(), answer.size()));
    EXPECT_EQ(exchange.Current(), State::Answered);
    EXPECT_EQ(exchange.Answer(), answer);
    EXPECT_EQ(exchange.Poll(t0 + 1h), State::Answered);
}

TEST_F(ExchangeTest, NoAnswerOnceTheAnswersWireTimeAndThePatienceHavePassed) {
    Exchange exchange({.steps = {Step(0, 8)}, .gap = 0ms, .answer = PROG_ALL});
    exchange.Poll(t0);
    const auto wait = WireTime(kBankDumpSize) + kAnswerPatience;
    EXPECT_EQ(exchange.AnswerWait(), wait);
    EXPECT_EQ(exchange.Poll(t0 + wait - 1ms), State::Awaiting);
    EXPECT_EQ(exchange.Poll(t0 + wait), State::NoAnswer);
    const Message late = BankDumpMessage(PatchBankData{});
    EXPECT_FALSE(exchange.Offer(late.data(), late.size()));
}

TEST_F(ExchangeTest, AFailedSendEndsItWithTheDevicesCode) {
    failing = 1;
    Exchange exchange({.steps = {Step(0, 8), Step(1, 8), Step(2, 8)}, .gap = 0ms, .answer = 0});
    exchange.Poll(t0);
    EXPECT_EQ(exchange.Poll(t0 + 1s), State::NotSent);
    EXPECT_EQ(exchange.Code(), 11);
    EXPECT_EQ(exchange.Sent(), 1);
    EXPECT_EQ(exchange.Poll(t0 + 2s), State::NotSent);
    EXPECT_EQ(sent, std::vector<int>{0});
}

}  // namespace
}  // namespace tw
