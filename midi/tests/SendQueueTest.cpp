// The send queue over the test's MIDI service: messages go in order, each
// after the last one's wire time and its gap, Clear drops what has not
// begun, and every outcome comes back with the device layer's code.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "midi/MidiCodes.h"
#include "midi/MidiDevices.h"
#include "midi/SendQueue.h"
#include "midi/SendSysEx.h"
#include "midi/tests/FakeMidiBackend.h"
#include "testing/Capture.h"

namespace tw {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Ids = std::vector<SendQueue::Id>;

// A SysEx message of count bytes whose second byte tells it.
OutMessage Message(std::uint8_t tag, std::size_t count, std::chrono::milliseconds gap = 0ms, bool latestOnly = false) {
    Bytes bytes(count, 0x00);
    bytes.front() = 0xF0;
    bytes[1] = tag;
    bytes.back() = 0xF7;
    return {.bytes = bytes, .caption = "TX", .gap = gap, .latestOnly = latestOnly};
}

class SendQueueTest : public ::testing::Test {
protected:
    testing::FakeMidiBackend service;
    testing::CapturingLog log;
    SendQueue queue;

    void SetUp() override {
        service.outPorts = {"unit"};
        ASSERT_EQ(midi::OutOpen(0), midi::MMSYSERR_NOERROR);
    }
    void TearDown() override { midi::OutClose(); }

    // The outcomes of everything handed, once every one has come.
    std::vector<SendQueue::Report> AllReports() {
        std::vector<SendQueue::Report> reports;
        for (int tries = 0; queue.Outstanding() > 0 && tries < 1000; ++tries) {
            for (const SendQueue::Report& r : queue.TakeReports()) reports.push_back(r);
            std::this_thread::sleep_for(5ms);
        }
        EXPECT_EQ(queue.Outstanding(), 0u);
        return reports;
    }

    std::vector<std::uint8_t> Tags() const {
        std::vector<std::uint8_t> tags;
        for (const Bytes& m : service.Sent()) tags.push_back(m[1]);
        return tags;
    }
};

TEST_F(SendQueueTest, SendsInOrderAndReportsEachOut) {
    const Ids ids{queue.Send(Message(1, 8)), queue.Send(Message(2, 155)), queue.Send(Message(3, 8))};
    const std::vector<SendQueue::Report> reports = AllReports();
    ASSERT_EQ(reports.size(), 3u);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].id, ids[i]);
        EXPECT_EQ(reports[i].code, 0);
    }
    EXPECT_EQ(Tags(), (std::vector<std::uint8_t>{1, 2, 3}));
    // Each logged as it goes, in the same order.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[1].substr(0, 19), "TX : [0xF0] [0x02] ");
}

TEST_F(SendQueueTest, EachMessageWaitsForTheLastOnesWireTimeAndItsGap) {
    struct Case {
        std::size_t before;  // the length of the message before
        std::chrono::milliseconds gap;
    };
    for (const Case c : {Case{155, 0ms}, Case{155, 30ms}, Case{8, 60ms}}) {
        service.ClearSent();
        queue.Send(Message(1, c.before));
        queue.Send(Message(2, 8, c.gap));
        ASSERT_EQ(AllReports().size(), 2u);
        ASSERT_EQ(service.SentAt().size(), 2u);
        // The service takes each a little after the thread began it (its
        // log line first): the first's moment may be late by that much.
        EXPECT_GE(service.SentAt()[1] - service.SentAt()[0] + 500us, WireTime(c.before) + c.gap)
            << c.before << " bytes, then a gap of " << c.gap.count() << " ms";
    }
}

TEST_F(SendQueueTest, ClearDropsWhatHasNotBegun) {
    // The first waits out its gap after the one before, so that nothing has
    // begun at the Clear.
    queue.Send(Message(0, 8));
    ASSERT_EQ(AllReports().size(), 1u);
    service.ClearSent();
    log.lines.clear();
    const Ids ids{queue.Send(Message(1, 8, 200ms)), queue.Send(Message(2, 8)), queue.Send(Message(3, 8))};
    EXPECT_EQ(queue.Clear(), ids);
    EXPECT_EQ(queue.Outstanding(), 0u);
    std::this_thread::sleep_for(250ms);
    EXPECT_TRUE(queue.TakeReports().empty());
    EXPECT_TRUE(service.Sent().empty());
    EXPECT_TRUE(log.lines.empty());
    // And it sends again afterwards.
    queue.Send(Message(4, 8));
    ASSERT_EQ(AllReports().size(), 1u);
    EXPECT_EQ(Tags(), std::vector<std::uint8_t>{4});
}

// The program's end: nothing more is sent or logged, whatever is handed.
TEST_F(SendQueueTest, CloseEndsTheSending) {
    queue.Send(Message(0, 8));
    ASSERT_EQ(AllReports().size(), 1u);
    queue.Send(Message(1, 8, 200ms));
    queue.Close();
    queue.Send(Message(2, 8));
    EXPECT_EQ(queue.Outstanding(), 0u);
    std::this_thread::sleep_for(250ms);
    EXPECT_TRUE(queue.TakeReports().empty());
    EXPECT_EQ(Tags(), std::vector<std::uint8_t>{0});
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SendQueueTest, AFailureIsReportedWithTheDevicesCode) {
    service.sendCode = midi::MMSYSERR_NODRIVER;
    const SendQueue::Id id = queue.Send(Message(1, 8));
    const std::vector<SendQueue::Report> reports = AllReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].id, id);
    EXPECT_EQ(reports[0].code, midi::MMSYSERR_NODRIVER);
    EXPECT_EQ(SendFailureReason(reports[0].code), "no MIDI service is running");
    // Logged as it was tried.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SendQueueTest, WithNoDeviceOpenEachMessageFails) {
    midi::OutClose();
    queue.Send(Message(1, 8));
    const std::vector<SendQueue::Report> reports = AllReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, midi::MMSYSERR_INVALHANDLE);
    EXPECT_EQ(SendFailureReason(reports[0].code), "no MIDI output device is open");
    // The bytes are still logged, as they were tried.
    EXPECT_EQ(log.lines.size(), 1u);
}

// A drag hands a dump for every move: the wire carries what it can, always
// the last one, and nothing in between the one going out and the last.
TEST_F(SendQueueTest, ALatestOnlyMessageReplacesTheOneStillWaiting) {
    const SendQueue::Id first = queue.Send(Message(1, 155, 0ms, true));
    ASSERT_EQ(AllReports().size(), 1u);  // out, and the wire still busy with it
    const SendQueue::Id second = queue.Send(Message(2, 155, 100ms, true));
    EXPECT_NE(second, first);
    EXPECT_EQ(queue.Send(Message(3, 155, 100ms, true)), second);
    EXPECT_EQ(queue.Send(Message(4, 155, 100ms, true)), second);
    const std::vector<SendQueue::Report> reports = AllReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].id, second);
    EXPECT_EQ(Tags(), (std::vector<std::uint8_t>{1, 4}));
}

TEST_F(SendQueueTest, AnOrdinaryMessageIsNeverReplaced) {
    queue.Send(Message(1, 155));
    ASSERT_EQ(AllReports().size(), 1u);
    queue.Send(Message(2, 155));
    queue.Send(Message(3, 155, 0ms, true));
    ASSERT_EQ(AllReports().size(), 2u);
    EXPECT_EQ(Tags(), (std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace tw
