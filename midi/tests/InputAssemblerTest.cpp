// The messages put back together from what the service delivers: real-time
// bytes taken out of SysEx as short messages, cut messages joined again.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "midi/InputAssembler.h"

namespace tw::midi {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string Hex(const Bytes& bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%s%02X", text.empty() ? "" : " ", b);
        text += hex;
    }
    return text;
}

// Writes what the assembler passes on: a short message as its bytes, a
// finished SysEx message in brackets.
class Trace : public InputAssembler::Sink {
public:
    std::vector<std::string> out;

    void ShortMessage(std::uintptr_t packed) override {
        Bytes bytes;
        for (; packed != 0; packed >>= 8) bytes.push_back(static_cast<std::uint8_t>(packed & 0xFF));
        out.push_back(Hex(bytes));
    }
    void SysExBytes(const std::uint8_t* bytes, std::size_t count) override {
        sysex_.insert(sysex_.end(), bytes, bytes + count);
    }
    void SysExEnd() override {
        if (!sysex_.empty()) out.push_back("[" + Hex(sysex_) + "]");
        sysex_.clear();
    }

private:
    Bytes sysex_;
};

struct AssemblyCase {
    const char* what;
    std::vector<Bytes> delivered;
    std::vector<std::string> passedOn;
};

class InputAssemblerTest : public ::testing::TestWithParam<AssemblyCase> {};

TEST_P(InputAssemblerTest, PassesOnTheMessagesAsSent) {
    InputAssembler assembler;
    Trace trace;
    for (const Bytes& d : GetParam().delivered) assembler.Received(d.data(), d.size(), trace);
    EXPECT_EQ(trace.out, GetParam().passedOn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputAssemblerTest,
    ::testing::Values(
        AssemblyCase{"PlainSysEx", {{0xF0, 0x01, 0x02, 0xF7}}, {"[F0 01 02 F7]"}},
        // JACK: the byte stays inside the message.
        AssemblyCase{"ClockInside", {{0xF0, 0x01, 0xF8, 0x02, 0xF7}}, {"F8", "[F0 01 02 F7]"}},
        AssemblyCase{"EveryRealTimeKindInside",
                     {{0xF0, 0xF8, 0x01, 0xF9, 0xFA, 0xFB, 0x02, 0xFC, 0xFD, 0xFE, 0xFF, 0xF7}},
                     {"F8", "F9", "FA", "FB", "FC", "FD", "FE", "FF", "[F0 01 02 F7]"}},
        AssemblyCase{"RealTimeRightBeforeEox", {{0xF0, 0x01, 0xFE, 0xF7}}, {"FE", "[F0 01 F7]"}},
        AssemblyCase{"RealTimeRightAfterSox", {{0xF0, 0xFE, 0x01, 0xF7}}, {"FE", "[F0 01 F7]"}},
        // ALSA: the message is cut after the byte; the rest comes alone.
        AssemblyCase{"CutAtAClock", {{0xF0, 0x01, 0x02, 0xF8}, {0x03, 0x04, 0x05, 0xF7}},
                     {"F8", "[F0 01 02 03 04 05 F7]"}},
        AssemblyCase{"RestShorterThanAShortMessage", {{0xF0, 0x01, 0xFE}, {0x02, 0xF7}},
                     {"FE", "[F0 01 02 F7]"}},
        AssemblyCase{"RestOnlyTheEox", {{0xF0, 0x01, 0xFE}, {0xF7}}, {"FE", "[F0 01 F7]"}},
        AssemblyCase{"CutTwice", {{0xF0, 0x01, 0xF8}, {0x02, 0x03, 0xFE}, {0x04, 0xF7}},
                     {"F8", "FE", "[F0 01 02 03 04 F7]"}},
        AssemblyCase{"RealTimeAloneBetweenTheParts", {{0xF0, 0x01, 0xF8}, {0xFE}, {0xF8, 0x02, 0xF7}},
                     {"F8", "FE", "F8", "[F0 01 02 F7]"}},
        // A status byte instead of the rest: the cut message ends unfinished.
        AssemblyCase{"NewSysExInsteadOfTheRest", {{0xF0, 0x01, 0xF8}, {0xF0, 0x05, 0xF7}},
                     {"F8", "[F0 01]", "[F0 05 F7]"}},
        AssemblyCase{"ShortMessageInsteadOfTheRest", {{0xF0, 0x01, 0xF8}, {0x90, 0x3C, 0x64}},
                     {"F8", "[F0 01]", "90 3C 64"}},
        // Outside SysEx nothing changes.
        AssemblyCase{"RealTimeOutsideSysEx", {{0xFE}, {0xF0, 0x01, 0xF7}, {0xF8}},
                     {"FE", "[F0 01 F7]", "F8"}},
        AssemblyCase{"SysExEndingWithEoxThenRealTime", {{0xF0, 0x01, 0xF7, 0xF8}, {0x90, 0x3C, 0x64}},
                     {"[F0 01 F7]", "F8", "90 3C 64"}},
        AssemblyCase{"SoxInsideStartsAMessage", {{0xF0, 0x01, 0xF0, 0x02, 0xF7}}, {"[F0 01]", "[F0 02 F7]"}},
        AssemblyCase{"UnfinishedWithoutRealTimeIsNotJoined", {{0xF0, 0x01, 0x02, 0x03}, {0x04, 0xF7}},
                     {"[F0 01 02 03]", "04 F7"}}),
    [](const auto& param) { return std::string(param.param.what); });

// Input stopped and started again: what comes next is no rest.
TEST(InputAssemblerResetTest, ForgetsACutMessage) {
    InputAssembler assembler;
    Trace trace;
    const Bytes cut{0xF0, 0x01, 0xF8}, rest{0x02, 0xF7};
    assembler.Received(cut.data(), cut.size(), trace);
    assembler.Reset();
    assembler.Received(rest.data(), rest.size(), trace);
    EXPECT_EQ(trace.out, (std::vector<std::string>{"F8", "02 F7"}));
}

}  // namespace
}  // namespace tw::midi
