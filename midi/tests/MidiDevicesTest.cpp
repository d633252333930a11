// The device layer over a service of the test's own: buffers, events and
// codes as the MIDI module relies on them.
#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "midi/MidiCodes.h"
#include "midi/MidiDevices.h"
#include "midi/tests/FakeMidiBackend.h"

using namespace tw::midi;

namespace {

// A copy of what the callback was given, taken at once because the buffer behind it may be filled
// again before the test looks.
struct Event {
    unsigned code;
    // The header's address for a returned buffer, the packed bytes for a short message.
    std::uintptr_t param;
    std::vector<std::uint8_t> bytes;  // a returned buffer's recorded bytes
    std::uint32_t flags = 0;
};

// Locked by the callback only. The tests read g_events without it, which holds because Deliver and
// Fail join their thread before they return.
std::mutex g_mutex;
std::vector<Event> g_events;
bool g_handBack = true;  // the callback hands each returned buffer back

// Bytes and flags are copied before the buffer is handed back, so the event shows the buffer as it
// was returned and not as it is once queued again.
void Callback(unsigned event, std::uintptr_t param1, std::uintptr_t) {
    const std::lock_guard lock(g_mutex);
    Event e{event, param1, {}};
    if (event == MIM_LONGDATA) {
        auto* header = reinterpret_cast<MidiHeader*>(param1);
        e.bytes.assign(header->data, header->data + header->bytesRecorded);
        e.flags = header->flags;
        // A buffer that comes back empty is from a reset. Queued again, it would make the InClose
        // that follows answer MIDIERR_STILLPLAYING.
        if (g_handBack && header->bytesRecorded) InAddBuffer(header);
    }
    g_events.push_back(std::move(e));
}

class MidiDevicesTest : public ::testing::Test {
protected:
    tw::testing::FakeMidiBackend service;
    // Small on purpose: a short SysEx message fits in one buffer, while one of 40 bytes needs
    // three.
    std::vector<std::uint8_t> area = std::vector<std::uint8_t>(16);
    // Points into area, so area has to be declared before it.
    MidiHeader header{area.data(), 16, 0, 0};

    void SetUp() override {
        service.outPorts = {"A", "B"};
        service.inPorts = {"A", "B"};
        // The globals outlive a test, so each one has to start them afresh.
        g_events.clear();
        g_handBack = true;
    }
    void TearDown() override {
        // The reset comes first because InClose refuses while a buffer is still queued, which
        // would leave the input open for the next test. The results are ignored, since a test may
        // have closed things itself.
        InReset();
        InClose();
        OutClose();
    }
    // Input open and started, with the test's 16-byte buffer.
    void Start() {
        // The order matters: a buffer is refused before the input is open, and again before it is
        // prepared.
        ASSERT_EQ(InOpen(1, Callback), MMSYSERR_NOERROR);
        ASSERT_EQ(InPrepareHeader(&header), MMSYSERR_NOERROR);
        ASSERT_EQ(InAddBuffer(&header), MMSYSERR_NOERROR);
        ASSERT_EQ(InStart(), MMSYSERR_NOERROR);
        // Drops the open notice, so that tests count from zero.
        g_events.clear();
    }
    std::vector<Event> LongData() const {
        std::vector<Event> data;
        for (const Event& e : g_events)
            if (e.code == MIM_LONGDATA) data.push_back(e);
        return data;
    }
};

}  // namespace

TEST_F(MidiDevicesTest, OpensTheNumberedPortsAndNotifies) {
    EXPECT_EQ(OutOpen(1), MMSYSERR_NOERROR);
    // Port 0 exists, but one output is already open; the refusal leaves port 1 as the open one.
    EXPECT_EQ(OutOpen(0), MMSYSERR_ALLOCATED);
    EXPECT_EQ(InOpen(1, Callback), MMSYSERR_NOERROR);
    EXPECT_EQ(service.openOut, 1);
    EXPECT_EQ(service.openIn, 1);
    EXPECT_EQ(InClose(), MMSYSERR_NOERROR);
    EXPECT_EQ(InClose(), MMSYSERR_INVALHANDLE);
    // The refused second close sends no notice.
    ASSERT_EQ(g_events.size(), 2u);
    EXPECT_EQ(g_events[0].code, MIM_OPEN);
    EXPECT_EQ(g_events[1].code, MIM_CLOSE);
    EXPECT_EQ(service.openIn, -1);
}

TEST_F(MidiDevicesTest, APortThatDoesNotExistDoesNotOpen) {
    // Ports 0 and 1 exist, so -1 and 2 are the nearest numbers outside on either side.
    EXPECT_EQ(OutOpen(-1), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(InOpen(2, Callback), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(OutLongMsg(area.data(), 1), MMSYSERR_INVALHANDLE);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(MidiDevicesTest, ShortMessagesComePackedAndOnlyOnceStarted) {
    ASSERT_EQ(InOpen(0, Callback), MMSYSERR_NOERROR);
    g_events.clear();
    service.Deliver({0x90, 0x3C, 0x64});
    EXPECT_TRUE(g_events.empty());
    InStart();
    service.Deliver({0x90, 0x3C, 0x64});
    service.Deliver({0xF8});
    // The message delivered before InStart was dropped, not held back: only the two later ones are
    // here.
    ASSERT_EQ(g_events.size(), 2u);
    EXPECT_EQ(g_events[0].code, MIM_DATA);
    // The first byte is the lowest: 0x90, then 0x3C shifted by 8 and 0x64 shifted by 16 give
    // 0x643C90.
    EXPECT_EQ(g_events[0].param, 0x643C90u);
    EXPECT_EQ(g_events[1].param, 0xF8u);
}

TEST_F(MidiDevicesTest, ASysExMessageComesBackInOneBuffer) {
    Start();
    service.Deliver({0xF0, 0x00, 0x00, 0x0E, 0x07, 0x03, 0x07, 0xF7});
    const std::vector<Event> data = LongData();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].bytes, (std::vector<std::uint8_t>{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x03, 0x07, 0xF7}));
    EXPECT_TRUE(data[0].flags & MHDR_DONE);
    EXPECT_FALSE(data[0].flags & MHDR_INQUEUE);
}

TEST_F(MidiDevicesTest, ALongerMessageFillsSeveralBuffers) {
    Start();
    std::vector<std::uint8_t> message(40, 0x11);
    message.front() = 0xF0;
    message.back() = 0xF7;
    service.Deliver(message);
    const std::vector<Event> data = LongData();
    // 40 bytes are 16 + 16 + 8. The fixture's one buffer serves all three parts because the
    // callback hands it back each time.
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0].bytes.size(), 16u);
    EXPECT_EQ(data[1].bytes.size(), 16u);
    EXPECT_EQ(data[2].bytes.size(), 8u);
    EXPECT_EQ(data[0].bytes.front(), 0xF0);
    EXPECT_EQ(data[1].bytes.front(), 0x11);
    EXPECT_EQ(data[2].bytes.back(), 0xF7);
}

// The service joined a message that lacked its EOX onto the next one.
TEST_F(MidiDevicesTest, AnF0InsideAMessageStartsABufferOfItsOwn) {
    Start();
    service.Deliver({0xF0, 0x01, 0x02, 0xF0, 0x03, 0xF7});
    const std::vector<Event> data = LongData();
    // The second F0 closes the running buffer after three bytes, without an F7, and opens the
    // next.
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].bytes, (std::vector<std::uint8_t>{0xF0, 0x01, 0x02}));
    EXPECT_EQ(data[1].bytes, (std::vector<std::uint8_t>{0xF0, 0x03, 0xF7}));
}

TEST_F(MidiDevicesTest, WithNoBufferGivenSysExIsLost) {
    Start();
    g_handBack = false;
    service.Deliver({0xF0, 0x01, 0xF7});
    service.Deliver({0xF0, 0x02, 0xF7});
    // The first message took the only buffer and it was not handed back, so the second is dropped.
    EXPECT_EQ(LongData().size(), 1u);
}

TEST_F(MidiDevicesTest, ResetReturnsTheBufferEmptyAndCloseWaitsForIt) {
    Start();
    // The buffer is still queued, so neither the input nor the header can be let go before a
    // reset.
    EXPECT_EQ(InClose(), MIDIERR_STILLPLAYING);
    EXPECT_EQ(InUnprepareHeader(&header), MIDIERR_STILLPLAYING);
    g_handBack = false;
    EXPECT_EQ(InReset(), MMSYSERR_NOERROR);
    const std::vector<Event> data = LongData();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_TRUE(data[0].bytes.empty());
    service.Deliver({0xF0, 0x01, 0xF7});  // stopped: nothing more
    EXPECT_EQ(LongData().size(), 1u);
    EXPECT_EQ(InUnprepareHeader(&header), MMSYSERR_NOERROR);
    EXPECT_EQ(InClose(), MMSYSERR_NOERROR);
}

TEST_F(MidiDevicesTest, BuffersMustBePreparedAndGivenOnce) {
    // With no input open this is the answer, even though the header is also unprepared.
    EXPECT_EQ(InAddBuffer(&header), MMSYSERR_INVALHANDLE);
    ASSERT_EQ(InOpen(0, Callback), MMSYSERR_NOERROR);
    EXPECT_EQ(InAddBuffer(&header), MIDIERR_UNPREPARED);
    MidiHeader empty{};
    EXPECT_EQ(InPrepareHeader(&empty), MMSYSERR_INVALPARAM);
    ASSERT_EQ(InPrepareHeader(&header), MMSYSERR_NOERROR);
    EXPECT_EQ(InAddBuffer(&header), MMSYSERR_NOERROR);
    EXPECT_EQ(InAddBuffer(&header), MIDIERR_STILLPLAYING);
}

TEST_F(MidiDevicesTest, AServiceFailureIsAnErrorEvent) {
    Start();
    service.Fail();
    // Only the error arrives: the queued buffer is not returned by a failure.
    ASSERT_EQ(g_events.size(), 1u);
    EXPECT_EQ(g_events[0].code, MIM_ERROR);
}

TEST_F(MidiDevicesTest, OutputSendsWholeMessagesOneAtATime) {
    ASSERT_EQ(OutOpen(0), MMSYSERR_NOERROR);
    const std::vector<std::uint8_t> message{0xF0, 0x7E, 0xF7};
    EXPECT_EQ(OutLongMsg(message.data(), 0), MMSYSERR_INVALPARAM);
    EXPECT_EQ(OutLongMsg(message.data(), message.size()), MMSYSERR_NOERROR);
    EXPECT_TRUE(OutDone());
    // The limit is inclusive: three bytes are refused at 2, while at 3 the refusal below is about
    // the output being busy, not the length.
    service.maxMessage = 2;
    EXPECT_EQ(OutLongMsg(message.data(), message.size()), MMSYSERR_INVALPARAM);
    service.maxMessage = 3;
    service.stuck = true;
    // The fake counts as sending here because it is stuck and has the earlier message on record.
    EXPECT_FALSE(OutDone());
    EXPECT_EQ(OutLongMsg(message.data(), message.size()), MIDIERR_NOTREADY);
    // None of the refused calls reached the service.
    ASSERT_EQ(service.Sent().size(), 1u);
    EXPECT_EQ(service.Sent()[0], message);
    // A stuck message does not hold up the close, and a closed output counts as done.
    EXPECT_EQ(OutClose(), MMSYSERR_NOERROR);
    EXPECT_TRUE(OutDone());
    EXPECT_EQ(OutClose(), MMSYSERR_INVALHANDLE);
}
