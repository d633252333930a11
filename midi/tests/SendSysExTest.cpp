// SendSysEx through the device layer: the codes of the device layer come
// back, and a device that never finishes gives up instead of holding the
// window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/MidiCodes.h"
#include "midi/MidiDevices.h"
#include "midi/SendSysEx.h"
#include "midi/tests/FakeMidiBackend.h"
#include "testing/Capture.h"

namespace tw {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

const Bytes kRequest{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x03, 0x07, 0xF7};

class SendSysExTest : public ::testing::Test {
protected:
    testing::FakeMidiBackend service;
    testing::CapturingLog log;

    void SetUp() override { service.outPorts = {"unit"}; }
    void TearDown() override { midi::OutClose(); }
};

TEST_F(SendSysExTest, SendsOneLongMessage) {
    ASSERT_EQ(midi::OutOpen(0), midi::MMSYSERR_NOERROR);
    EXPECT_EQ(SendSysEx(kRequest.data(), kRequest.size()), 0);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(service.Sent(), (std::vector<Bytes>{kRequest}));
}

TEST_F(SendSysExTest, WithNoDeviceOpenNothingIsSent) {
    EXPECT_EQ(SendSysEx(kRequest.data(), kRequest.size()), midi::MMSYSERR_INVALHANDLE);
    EXPECT_TRUE(service.Sent().empty());
}

TEST_F(SendSysExTest, ADeviceThatNeverFinishesGivesUpWithACode) {
    ASSERT_EQ(midi::OutOpen(0), midi::MMSYSERR_NOERROR);
    service.stuck = true;
    EXPECT_EQ(SendSysEx(kRequest.data(), kRequest.size()), midi::MIDIERR_STILLPLAYING);
    EXPECT_EQ(log.lines, (Lines{"***ERROR: MIDI output device did not finish sending"}));
    // The next message is refused at once rather than waited for.
    EXPECT_EQ(SendSysEx(kRequest.data(), kRequest.size()), midi::MIDIERR_NOTREADY);
    EXPECT_EQ(service.Sent().size(), 1u);
}

TEST_F(SendSysExTest, AMessageTooLongForThePortIsRefused) {
    ASSERT_EQ(midi::OutOpen(0), midi::MMSYSERR_NOERROR);
    service.maxMessage = 7;
    EXPECT_EQ(SendSysEx(kRequest.data(), kRequest.size()), midi::MMSYSERR_INVALPARAM);
    EXPECT_EQ(log.lines,
              (Lines{"***ERROR: MIDI message of 8 bytes too long for the output device"}));
    EXPECT_TRUE(service.Sent().empty());
}

}  // namespace
}  // namespace tw
