// The three outgoing messages, byte for byte, with their log captions, sent
// as the send queue's thread sends them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/Log.h"
#include "midi/MidiCodes.h"
#include "midi/MidiDevices.h"
#include "midi/SendSysEx.h"
#include "midi/SysExOut.h"
#include "midi/tests/FakeMidiBackend.h"
#include "testing/Capture.h"

namespace tw {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives each test an open output on a fake service, so both the bytes sent and the lines logged
// can be compared. TearDown closes the device while service still exists, since members are
// destroyed after it.
class SysExOutTest : public ::testing::Test {
protected:
    testing::FakeMidiBackend service;
    testing::CapturingLog log;

    void SetUp() override {
        service.outPorts = {"unit"};
        // Opens the single port listed just above; a failure here keeps the test body from
        // running.
        ASSERT_EQ(midi::OutOpen(0), midi::MMSYSERR_NOERROR);
    }
    void TearDown() override { midi::OutClose(); }
};

// As the send queue sends it: its log line, then the bytes.
int Send(const OutMessage& message) {
    // Logged before sending, so the line is there whatever code SendSysEx returns.
    LogBytes(message.caption, static_cast<int>(message.bytes.size()), message.bytes.data());
    return SendSysEx(message.bytes.data(), message.bytes.size());
}

struct SmallCase {
    const char* what;
    // A function rather than a finished result: the cases are built before any fixture exists, and
    // the sending must wait until SetUp has opened the device.
    std::function<int()> send;
    Bytes bytes;
};

// Adds the parameter through WithParamInterface because SysExOutTest already derives from Test;
// TestWithParam would bring in a second Test base.
class SmallMessageTest : public SysExOutTest, public ::testing::WithParamInterface<SmallCase> {};

TEST_P(SmallMessageTest, SendsTheBytesCaptionedTX) {
    EXPECT_EQ(GetParam().send(), 0);
    ASSERT_EQ(service.Sent().size(), 1u);
    EXPECT_EQ(service.Sent()[0], GetParam().bytes);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].substr(0, 13), "TX : [0xF0] [");
}

// All share the opening F0 00 00 0E 07 and the closing F7; the sixth byte tells the kind, 03 for a
// request and 01 for an edit command. The arguments follow it unchanged: 101 appears as 0x65, and
// 0x12, 0x7F land in that order before the fixed 05 00 00.
INSTANTIATE_TEST_SUITE_P(
    Messages, SmallMessageTest,
    ::testing::Values(
        SmallCase{"RequestProgram7",
                  [] { return Send(DataRequestOut(7)); },
                  {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x03, 0x07, 0xF7}},
        SmallCase{"RequestProgram0",
                  [] { return Send(DataRequestOut(0)); },
                  {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x03, 0x00, 0xF7}},
        SmallCase{"RequestBank",
                  [] { return Send(DataRequestOut(101)); },
                  {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x03, 0x65, 0xF7}},
        SmallCase{"ProgWrite",
                  [] { return Send(EditCommandOut(0, 0)); },
                  {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x01, 0x00, 0x00, 0x05, 0x00, 0x00, 0xF7}},
        SmallCase{"MidiWrite",
                  [] { return Send(EditCommandOut(1, 0)); },
                  {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x01, 0x01, 0x00, 0x05, 0x00, 0x00, 0xF7}},
        SmallCase{"EditBytesAsGiven",
                  [] { return Send(EditCommandOut(0x12, 0x7F)); },
                  {0xF0, 0x00, 0x00, 0x0E, 0x07, 0x01, 0x12, 0x7F, 0x05, 0x00, 0x00, 0xF7}}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(SysExOutTest, AProgramDumpFramesThePackedBytes) {
    Bytes packed(147);
    // Wraps at 128 because SysEx data bytes must stay below 0x80.
    for (std::size_t i = 0; i < packed.size(); ++i) packed[i] = static_cast<std::uint8_t>(i % 128);
    EXPECT_EQ(Send(*ProgramDumpOut(12, packed.data(), packed.size())), 0);
    ASSERT_EQ(service.Sent().size(), 1u);
    const Bytes sent = service.Sent()[0];
    // Seven bytes in front, 147 packed and the closing F7 make 155.
    ASSERT_EQ(sent.size(), 155u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 7), (Bytes{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x0C}));
    EXPECT_EQ(Bytes(sent.begin() + 7, sent.end() - 1), packed);
    EXPECT_EQ(sent.back(), 0xF7);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].substr(0, 21), "TX 155:  : [0xF0] [0x");
    // Each byte takes seven characters, such as "[0xF0] ", so the line is 11 + 1085 = 1096 long
    // and no byte was left out.
    EXPECT_EQ(log.lines[0].size(), std::string("TX 155:  : ").size() + 155 * 7);
}

TEST_F(SysExOutTest, AProgramDumpToTheEditBuffer) {
    const Bytes packed(147, 0x55);
    EXPECT_EQ(Send(*ProgramDumpOut(100, packed.data(), packed.size())), 0);
    ASSERT_EQ(service.Sent().size(), 1u);
    // Index 6 is where a program number goes; 100 stands there as 0x64.
    EXPECT_EQ(service.Sent()[0][6], 0x64);
}

// The unit takes a message's length in one byte: 255 bytes at most.
TEST_F(SysExOutTest, AProgramDumpLongerThan255BytesIsNotSent) {
    const Bytes packed(248, 0x01);
    // 247 data bytes and 8 of framing make exactly 255, the longest that passes; the 248 below
    // would make 256.
    EXPECT_EQ(Send(*ProgramDumpOut(1, packed.data(), 247)), 0);
    EXPECT_EQ(service.Sent().back().size(), 255u);
    log.lines.clear();
    // The refusal comes from ProgramDumpOut itself as an empty result, so callers must test it
    // before dereferencing.
    EXPECT_FALSE(ProgramDumpOut(1, packed.data(), 248));
    EXPECT_EQ(service.Sent().size(), 1u);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"***ERROR: program dump of 248 data bytes too long, not sent"}));
}

}  // namespace
}  // namespace tw
