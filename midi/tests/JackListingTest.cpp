// The system's MIDI service listing JACK: the simulator's ports in each
// direction under the device name, and never the editor's own ports.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "midi/Midi.h"
#include "testing/JackServer.h"
#include "testing/SimProcess.h"

namespace tw {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(JackListing, ListsThePeerBothWaysAndNeverOurOwnPorts) {
    testing::JackServer server;
    ASSERT_TRUE(server.Ready()) << server.Error();
    testing::SimProcess sim;
    ASSERT_TRUE(sim.Ready()) << sim.Error();
    MidiInit();

    ListDevices();
    EXPECT_THAT(MidiOutNames(), Contains("tonewright-sim"));
    EXPECT_THAT(MidiInNames(), Contains("tonewright-sim"));

    const Result opened = MidiOpen("tonewright-sim");
    ASSERT_TRUE(opened.Ok()) << Describe(opened, "tonewright-sim");
    ListDevices();
    // Our client's ports are "Tonewright…"; the simulator's name is lower case.
    EXPECT_THAT(MidiOutNames(), Each(Not(HasSubstr("Tonewright"))));
    EXPECT_THAT(MidiInNames(), Each(Not(HasSubstr("Tonewright"))));
    EXPECT_THAT(MidiOutNames(), Contains("tonewright-sim"));
    MidiClose();
    MidiInit();
}

// Without a server, nothing of libjack's or RtMidi's reaches the terminal:
// the listing is empty, an open fails with its reason in the log.
TEST(JackListing, WithNoServerNothingIsWrittenToTheTerminal) {
    setenv("JACK_DEFAULT_SERVER", ("tw-none-" + std::to_string(getpid())).c_str(), 1);
    MidiInit();
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    ListDevices();
    ListDevices();
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");
    EXPECT_EQ(out, "");
    EXPECT_THAT(MidiOutNames(), Each(Not(HasSubstr("tonewright-sim"))));
    MidiInit();
}

}  // namespace
}  // namespace tw
