// The MIDI module over a service of the test's own: the device list, opening
// and closing the pair with their log lines, capture into the receive queue
// on the service's thread, processing on the window thread, the counters
// and the reports of the MIDI thread.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "midi/Midi.h"
#include "midi/MidiCodes.h"
#include "midi/MidiDevices.h"
#include "midi/tests/FakeMidiBackend.h"
#include "patch/PatchImage.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/Messages.h"
#include "testing/Capture.h"

namespace tw {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// A program dump whose patch is named "Sent NN".
Bytes ProgramDump(int program) {
    // The other fields stay zero. For program 5 the name becomes "Sent 05", seven characters,
    // which is what NameOf reads back.
    PatchRecord record{};
    std::snprintf(reinterpret_cast<char*>(record.Name), sizeof record.Name, "Sent %02d", program);
    return ProgramDumpMessage(static_cast<std::uint8_t>(program), record);
}

// Takes exactly seven characters and looks for no terminator, so longer names are cut: an
// untouched patch 5 reads "Patch-0".
std::string NameOf(const PatchBankData& bank, int n) { return std::string(reinterpret_cast<const char*>(bank[n].Name), 7); }

// Needs from to be no greater than the number of lines.
Lines Since(const Lines& lines, std::size_t from) { return Lines(lines.begin() + from, lines.end()); }

// The MIDI module keeps its state outside the fixture, so each test begins and ends with MidiInit.
// The service and the log are members and thus exist before SetUp runs, which is why the log
// already holds the line of that first MidiInit.
class MidiTest : public ::testing::Test {
protected:
    testing::FakeMidiBackend service;
    testing::CapturingLog log;
    testing::RecordingDisplay display;
    PatchBankData bank;
    std::vector<int> shown;  // the programs stored, in the order they came

    void SetUp() override {
        MidiInit();
        InitPatchBank(bank);
    }
    // One tick of the window thread: at most one queued message is taken, stored in the bank and,
    // if it was a program dump, noted in shown. The module's function has the same name, hence the
    // tw:: in the call.
    void ProcessReceived() {
        tw::ProcessReceived([this](const std::uint8_t* bytes, std::uint32_t count) {
            const StoredDump stored = ProcessSysEx(bank, bytes, count);
            if (stored.kind == StoredDump::Kind::Program) shown.push_back(stored.program);
        });
    }
    void TearDown() override {
        // Closes while the fake service is still installed; the members go only after TearDown.
        MidiClose();
        MidiInit();
    }
    // The simulator offered and opened, the log and counters as they then stand.
    void Open() {
        service.outPorts = {"tonewright-sim"};
        service.inPorts = {"tonewright-sim"};
        ListDevices();
        ASSERT_TRUE(MidiOpen("tonewright-sim").Ok());
        // Drops the lines of the listing and the opening, so that a test sees only its own.
        log.lines.clear();
    }
};

TEST_F(MidiTest, InitEmptiesTheListsAndLogs) {
    EXPECT_TRUE(MidiOutNames().empty());
    EXPECT_TRUE(MidiInNames().empty());
    EXPECT_EQ(log.lines, (Lines{"MIDI Init done"}));
}

TEST_F(MidiTest, OffersTheNamesOfBothSidesInOutputOrder) {
    log.lines.clear();
    // UM-ONE and um-one pair up, and the output's spelling is the one offered. Soft Synth has no
    // input and Keyboard no output.
    service.outPorts = {"Soft Synth", "UM-ONE", "Unreadable", "Twin", "Twin", "Bridge"};
    service.inPorts = {"Twin", "um-one", "Unreadable", "Keyboard", "Bridge", "Twin"};
    // Index 2 cannot be read on either side, so the equal names there never come to be compared.
    service.unnamed = {2};
    const std::vector<std::string> offered = ListDevices();
    // Output-only and input-only devices are left out; a letter case
    // difference is no difference; twins stay twins.
    EXPECT_EQ(offered, (std::vector<std::string>{"UM-ONE", "Twin", "Twin", "Bridge"}));
    // The placeholder counts from 1, so index 2 reads 3. Its text differs between the sides, so
    // two unreadable ports do not pair up.
    EXPECT_EQ(MidiOutNames()[2], "MIDI Out 3 - ERROR");
    EXPECT_EQ(MidiInNames()[2], "MIDI In 3 - ERROR");
    EXPECT_EQ(log.lines,
              (Lines{"Device UM-ONE", "Device Twin", "Device Twin", "Device Bridge", "Devices 4"}));
}

TEST_F(MidiTest, NoMidiServiceListsNothing) {
    log.lines.clear();
    EXPECT_TRUE(ListDevices().empty());
    EXPECT_EQ(log.lines, (Lines{"Devices 0"}));
}

TEST_F(MidiTest, OpensTheFirstDeviceOfTheNameOnEachSide) {
    // The first match on each side, whatever the letter case, is output 1 and input 0: the two
    // numbers need not agree.
    service.outPorts = {"A", "Twin", "Twin"};
    service.inPorts = {"twin", "B", "Twin"};
    ListDevices();
    log.lines.clear();
    const MidiCounts before = GetMidiCounts();
    EXPECT_TRUE(MidiOpen("Twin").Ok());
    EXPECT_EQ(service.openOut, 1);
    EXPECT_EQ(service.openIn, 0);
    EXPECT_TRUE(MidiInActive());
    EXPECT_EQ(MidiDeviceName(), "Twin");
    EXPECT_EQ(log.lines, (Lines{"Opening Twin", "OPEN: 0"}));
    EXPECT_EQ(GetMidiCounts().other, before.other + 1);  // the open notice
}

// One way for an open to fail: the ports offered, the codes the service answers with, the name
// asked for and the whole log expected, in order. The label in what becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct FailedOpen {
    const char* what;
    std::vector<std::string> outs, ins;
    int openOutCode, openInCode;
    const char* name;
    Lines lines;
};

class MidiOpenFailureTest : public MidiTest, public ::testing::WithParamInterface<FailedOpen> {};

TEST_P(MidiOpenFailureTest, LogsWhyAndLeavesNothingOpen) {
    const FailedOpen& c = GetParam();
    service.outPorts = c.outs;
    service.inPorts = c.ins;
    service.openOutCode = c.openOutCode;
    service.openInCode = c.openInCode;
    ListDevices();
    log.lines.clear();
    const Result opened = MidiOpen(c.name);
    // Step and code are the same in every case; only the log tells the causes apart.
    EXPECT_EQ(opened.step, "opening Midi device");
    EXPECT_EQ(opened.code, 1);
    EXPECT_EQ(log.lines, c.lines);
    // Matters most where just the input fails: the output must not be left open without its
    // partner.
    EXPECT_EQ(service.openOut, -1);
    EXPECT_EQ(service.openIn, -1);
    EXPECT_FALSE(MidiInActive());
    EXPECT_EQ(MidiDeviceName(), "");
    // Closing with nothing open is a success, not an error.
    EXPECT_TRUE(MidiClose().Ok());
}

// A missing or failing output also brings the input's error line, even where the input itself
// would open. An input that fails alone brings only its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, MidiOpenFailureTest,
    ::testing::Values(
        FailedOpen{"NoName", {"A"}, {"A"}, 0, 0, "B",
                   {"Opening B", "***ERROR: Open, no MIDI device available", "***ERROR: Can't open MIDI input device",
                    "OPEN: 1"}},
        FailedOpen{"EmptyName", {}, {}, 0, 0, "",
                   {"Opening ", "***ERROR: Open, no MIDI device available", "***ERROR: Can't open MIDI input device",
                    "OPEN: 1"}},
        FailedOpen{"OutputFails", {"A"}, {"A"}, midi::MMSYSERR_ALLOCATED, 0, "A",
                   {"Opening A", "***ERROR: Can't open MIDI output device", "***ERROR: Can't open MIDI input device",
                    "OPEN: 1"}},
        FailedOpen{"InputFails", {"A"}, {"A"}, 0, midi::MMSYSERR_NOMEM, "A",
                   {"Opening A", "***ERROR: Can't open MIDI input device", "OPEN: 1"}},
        FailedOpen{"OnlyAnOutput", {"A"}, {}, 0, 0, "A",
                   {"Opening A", "***ERROR: Can't open MIDI input device", "OPEN: 1"}},
        FailedOpen{"OnlyAnInput", {}, {"A"}, 0, 0, "A",
                   {"Opening A", "***ERROR: Can't open MIDI output device", "***ERROR: Can't open MIDI input device",
                    "OPEN: 1"}}),
    [](const auto& param) { return std::string(param.param.what); });

// The service may report a failure of the input port before input starts:
// the device is then not open, and the report says why.
TEST_F(MidiTest, AnInputThatCannotStartIsReportedAndNotCountedAsOpen) {
    service.outPorts = {"A"};
    service.inPorts = {"A"};
    // The fake still answers the open with success and reports the failure during that call, so it
    // is the start of input that fails, not the open.
    service.failAtOpen = true;
    ListDevices();
    log.lines.clear();
    const Result opened = MidiOpen("A");
    EXPECT_EQ(opened.code, 1);
    EXPECT_EQ(log.lines, (Lines{"Opening A",
                                "***ERROR: Can't start MIDI input: the MIDI service reported a failure of the port (code 1)",
                                "***ERROR: Can't open MIDI input device", "OPEN: 1"}));
    // The cause is the same as in the log line, worded to follow the step.
    EXPECT_EQ(opened.reason, "its input cannot be started: the MIDI service reported a failure of the port (code 1)");
    EXPECT_EQ(service.openOut, -1);
    EXPECT_EQ(service.openIn, -1);
    EXPECT_FALSE(MidiInActive());
    EXPECT_EQ(MidiDeviceName(), "");
    // The failure leaves nothing behind: the same device opens without a new MidiInit or listing.
    service.failAtOpen = false;
    EXPECT_TRUE(MidiOpen("A").Ok());  // a port that works opens again
}

TEST_F(MidiTest, AProgramDumpReachesTheBankAtTheNextTick) {
    const Bytes dump = ProgramDump(5);
    Open();
    // The callback has run by the time this returns, so the dump is already queued and only the
    // tick is lacking.
    service.Deliver(dump);
    EXPECT_EQ(NameOf(bank, 5), "Patch-0");  // nothing before the window thread's tick
    ProcessReceived();
    EXPECT_EQ(NameOf(bank, 5), "Sent 05");
    EXPECT_EQ(shown, (std::vector<int>{5}));
    ASSERT_GE(log.lines.size(), 3u);
    // Only the first three lines are compared, so more may follow them.
    EXPECT_EQ(Lines(log.lines.begin(), log.lines.begin() + 3),
              (Lines{"Sysex Process", "Sysex Code: 2   Prog: 5", "RX: Sysex quad patch, bytes: 148"}));
}

TEST_F(MidiTest, QueuedMessagesGoOnePerTickOldestFirst) {
    Open();
    for (int program : {7, 3, 9}) service.Deliver(ProgramDump(program));
    // One tick more than there are messages: the fourth finds the queue empty and stores nothing.
    for (int tick = 0; tick < 4; ++tick) ProcessReceived();
    EXPECT_EQ(shown, (std::vector<int>{7, 3, 9}));
}

TEST_F(MidiTest, ShortMessagesAreOnlyCounted) {
    Open();
    const MidiCounts before = GetMidiCounts();
    for (const Bytes& m : {Bytes{0x90, 0x3C, 0x64}, Bytes{0xB0, 0x07, 0x7F}, Bytes{0xF8}, Bytes{0xFE}})
        service.Deliver(m);
    ProcessReceived();
    const MidiCounts after = GetMidiCounts();
    // Each of the four counts as one message, whether it has three bytes or one. The empty log
    // shows that none was queued for processing.
    EXPECT_EQ(after.msg, before.msg + 4);
    EXPECT_EQ(after.sysex, before.sysex);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(MidiTest, AMessageLongerThanTheBufferComesInParts) {
    Open();
    // The first part fills the buffer and holds the F0; the second is the remaining 100 bytes,
    // which begin with 0x00 and are therefore rejected for want of a start.
    Bytes message(kMidiInBufferSize + 100, 0x00);
    message.front() = 0xF0;
    message.back() = 0xF7;
    service.Deliver(message);
    ProcessReceived();
    ProcessReceived();
    const Lines expected{"Sysex Process", "No Sysex start\n"};
    EXPECT_EQ(Since(log.lines, log.lines.size() - 2), expected);  // the second part
    // Two ticks emptied the queue, so the message came in exactly two parts.
    EXPECT_EQ(DequeueData().bytes, nullptr);
}

TEST_F(MidiTest, ClosingCountsTheNoticesAndStopsQueueing) {
    Open();
    service.Deliver(ProgramDump(1));
    // Taken after the dump arrived, so the SysEx count below rises only by the buffer that the
    // close returns.
    const MidiCounts before = GetMidiCounts();
    EXPECT_TRUE(MidiClose().Ok());
    EXPECT_FALSE(MidiInActive());
    EXPECT_EQ(MidiDeviceName(), "");
    EXPECT_EQ(service.openOut, -1);
    EXPECT_EQ(service.openIn, -1);
    const MidiCounts after = GetMidiCounts();
    EXPECT_EQ(after.other, before.other + 1);  // the close notice
    EXPECT_EQ(after.sysex, before.sysex + 1);  // the buffer back on reset
    service.Deliver(ProgramDump(2));
    // What was queued before is still processed; nothing after.
    ProcessReceived();
    // A second tick, to show that the dump delivered after the close was not queued behind the
    // first.
    ProcessReceived();
    EXPECT_EQ(shown, (std::vector<int>{1}));
    EXPECT_TRUE(MidiClose().Ok());
}

TEST_F(MidiTest, ReopeningKeepsTheCountersAndCaptures) {
    Open();
    ASSERT_TRUE(MidiClose().Ok());
    // Taken after the close, so the buffer that came back then is already counted. The rise by one
    // below is the new dump alone, which shows that reopening neither resets the counter nor
    // leaves the input without a buffer.
    const MidiCounts before = GetMidiCounts();
    ASSERT_TRUE(MidiOpen("tonewright-sim").Ok());
    service.Deliver(ProgramDump(4));
    ProcessReceived();
    EXPECT_EQ(shown, (std::vector<int>{4}));
    EXPECT_EQ(GetMidiCounts().sysex, before.sysex + 1);
}

TEST_F(MidiTest, ARefusedBufferIsReportedOnTheWindowThread) {
    Open();
    std::uint8_t data[3] = {0xF0, 0x01, 0xF7};
    // Marked as done with three bytes recorded, but never prepared, so the callback can read it
    // and yet is refused when it gives it back.
    midi::MidiHeader unprepared{data, 3, 3, midi::MHDR_DONE};
    // The callback runs on a thread of its own, as it does when a service delivers. The log must
    // stay untouched until the window thread asks for the reports.
    std::thread midiThread([&] {
        MidiInCallback(midi::MIM_LONGDATA, reinterpret_cast<std::uintptr_t>(&unprepared), 0);
    });
    midiThread.join();
    EXPECT_TRUE(log.lines.empty());
    ShowMidiReports();
    EXPECT_EQ(log.lines, (Lines{"Proc buffer error"}));
}

TEST_F(MidiTest, ReportsOfTheMidiThreadAreShownInOrder) {
    std::thread midiThread([] {
        ReportFromMidiThread(MidiReport::Kind::Error, 1, "no memory left to create queue entry");
        ReportFromMidiThread(MidiReport::Kind::Log, 0, "Proc buffer error");
        ReportFromMidiThread(MidiReport::Kind::Error, 2, "no memory left to queue data");
    });
    midiThread.join();
    // Removes the line of MidiInit from SetUp, so that only the reports remain.
    log.lines.clear();
    ShowMidiReports();
    using Error = std::pair<int, std::string>;
    // The kinds part ways here: errors go to the display with their code, log reports to the log.
    // Each keeps the order of reporting.
    EXPECT_EQ(display.errors, (std::vector<Error>{{1, "no memory left to create queue entry"},
                                                  {2, "no memory left to queue data"}}));
    EXPECT_EQ(log.lines, (Lines{"Proc buffer error"}));
    // Showing uses the reports up, so a second call adds nothing.
    ShowMidiReports();
    EXPECT_EQ(display.errors.size(), 2u);
}

TEST_F(MidiTest, OtherEventsCountAsOther) {
    const MidiCounts before = GetMidiCounts();
    // Called directly with no device open and both parameters zero, so for these events the
    // callback must not take param1 for a header.
    for (unsigned event : {midi::MIM_ERROR, midi::MIM_LONGERROR, midi::MIM_MOREDATA, 0x3FFu})
        MidiInCallback(event, 0, 0);
    EXPECT_EQ(GetMidiCounts().other, before.other + 4);
    EXPECT_EQ(GetMidiCounts().msg, before.msg);
}

TEST(MidiCountsLineTest, TickThenTheThreeCounters) {
    // The counters are given in the order they are printed: messages, SysEx, other.
    EXPECT_EQ(MidiCountsLine(0, MidiCounts{3, 1, 2}), "0  Msg Count: 3  Sysex Count: 1  Other Count: 2");
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so a counter printed as
    // signed would show up here.
    EXPECT_EQ(MidiCountsLine(12, MidiCounts{0, 4000000000u, 0}),
              "12  Msg Count: 0  Sysex Count: 4000000000  Other Count: 0");
}

}  // namespace
}  // namespace tw
