// The system's MIDI service listing JACK: the simulator's ports in each
// direction under the device name, and never the editor's own ports.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "midi/Midi.h"
#include "midi/MidiDevices.h"
#include "testing/JackServer.h"
#include "testing/SimProcess.h"

namespace tw {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

std::vector<std::string> Listed(int (*count)(), int (*name)(int, std::string&)) {
    std::vector<std::string> names;
    const int n = count();
    for (int i = 0; i < n; ++i) {
        std::string one;
        EXPECT_EQ(name(i, one), 0);
        names.push_back(one);
    }
    return names;
}

std::vector<std::string> Outputs() { return Listed(&midi::OutGetNumDevs, &midi::OutGetDevName); }
std::vector<std::string> Inputs() { return Listed(&midi::InGetNumDevs, &midi::InGetDevName); }

TEST(JackListing, ListsThePeerBothWaysAndNeverOurOwnPorts) {
    testing::JackServer server;
    ASSERT_TRUE(server.Ready()) << server.Error();
    testing::SimProcess sim;
    ASSERT_TRUE(sim.Ready()) << sim.Error();
    MidiInit();

    EXPECT_THAT(Outputs(), Contains("tonewright-sim"));
    EXPECT_THAT(Inputs(), Contains("tonewright-sim"));

    ListDevices();
    ASSERT_EQ(MidiOpen("tonewright-sim"), 0) << MidiOpenFailure();
    // Our client's ports are "Tonewright…"; the simulator's name is lower case.
    EXPECT_THAT(Outputs(), Each(Not(HasSubstr("Tonewright"))));
    EXPECT_THAT(Inputs(), Each(Not(HasSubstr("Tonewright"))));
    EXPECT_THAT(Outputs(), Contains("tonewright-sim"));
    MidiClose();
    MidiInit();
}

}  // namespace
}  // namespace tw
