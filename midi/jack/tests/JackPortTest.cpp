// One JACK port of ours against a peer client on a private server: a SysEx
// message the peer passes in parts comes in joined, the longest message
// goes out whole, and a port that is gone does not open.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "midi/MidiCodes.h"
#include "midi/jack/JackPort.h"
#include "testing/Capture.h"
#include "testing/JackServer.h"
#include "tools/sim/JackLink.h"

namespace tw::midi::jack {
namespace {

using Bytes = std::vector<std::uint8_t>;

// What the input delivers, on the client's process thread.
class Collected : public InputReceiver {
public:
    void Received(const std::uint8_t* bytes, std::size_t count) override {
        const std::lock_guard lock(mutex_);
        messages_.emplace_back(bytes, bytes + count);
    }
    void Failed() override {}
    std::vector<Bytes> Messages() {
        const std::lock_guard lock(mutex_);
        return messages_;
    }

private:
    std::mutex mutex_;
    std::vector<Bytes> messages_;
};

class NoWatch : public PortWatch {
    void Start() override {}
};

template <class Done>
bool WaitFor(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class JackPortTest : public ::testing::Test {
protected:
    testing::JackServer server;
    std::unique_ptr<sim::JackLink> peer;
    NoWatch watch;
    int code = -1;

    void SetUp() override {
        ASSERT_TRUE(server.Ready()) << server.Error();
        std::string error;
        peer = sim::JackLink::Open("tw-peer", error);
        ASSERT_TRUE(peer) << error;
    }
};

// The peer writes one event a period: the dump in two (a clock byte inside
// the second), then a note.
TEST_F(JackPortTest, SysExInPartsComesInJoinedAndWhatFollowsOnItsOwn) {
    Collected received;
    const std::unique_ptr<JackPort> port = JackPort::Open(Direction::In, peer->OutPort(), &received, watch, code);
    ASSERT_TRUE(port) << code;
    peer->Send({0xF0, 0x00, 0x00, 0x0E}, "first part");
    peer->Send({0x0E, 0x02, 0xF8, 0x05, 0xF7}, "the rest");
    peer->Send({0x90, 0x40, 0x7F}, "note");
    ASSERT_TRUE(WaitFor([&] { return received.Messages().size() >= 2; }));
    EXPECT_EQ(received.Messages(),
              (std::vector<Bytes>{{0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x02, 0xF8, 0x05, 0xF7}, {0x90, 0x40, 0x7F}}));
}

TEST_F(JackPortTest, TheOutputPassesTheLongestMessageWhole) {
    const std::unique_ptr<JackPort> port = JackPort::Open(Direction::Out, peer->InPort(), nullptr, watch, code);
    ASSERT_TRUE(port) << code;
    Bytes dump(JackPort::kMaxMessage, 0x11);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    ASSERT_EQ(port->Send(dump.data(), dump.size()), MMSYSERR_NOERROR);
    std::vector<Bytes> arrived;
    ASSERT_TRUE(WaitFor([&] {
        for (Bytes& message : peer->TakeReceived()) arrived.push_back(std::move(message));
        return !arrived.empty();
    }));
    EXPECT_EQ(arrived, std::vector<Bytes>{dump});
}

TEST_F(JackPortTest, APortThatIsGoneDoesNotOpen) {
    testing::CapturingLog log;
    EXPECT_FALSE(JackPort::Open(Direction::Out, "tw-peer:none", nullptr, watch, code));
    EXPECT_EQ(code, MMSYSERR_BADDEVICEID);
    EXPECT_THAT(log.lines, ::testing::Contains("***ERROR: MIDI: tw-peer:none is gone"));
}

}  // namespace
}  // namespace tw::midi::jack
