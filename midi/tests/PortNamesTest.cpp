// Device names from the services' port names.
#include <gtest/gtest.h>

#include "midi/PortNames.h"

using tw::midi::IsClientPort;
using tw::midi::JackDeviceName;

struct NameCase {
    const char* port;
    const char* device;
};

class JackDeviceNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(JackDeviceNameTest, DropsTheDirectionWord) {
    EXPECT_EQ(JackDeviceName(GetParam().port), GetParam().device);
}

// The direction word goes with its brackets and one separator: "(capture)" with the space before
// it, "midi_capture_1" to "midi_1". Letter case is ignored, as "Input" shows. If nothing is left
// on one side of the colon, the colon goes too, so "synth:Input" gives "synth" and "in:keys" gives
// "keys".
INSTANTIATE_TEST_SUITE_P(
    Ports, JackDeviceNameTest,
    ::testing::Values(NameCase{"tonewright-sim:in", "tonewright-sim"},
                      NameCase{"tonewright-sim:out", "tonewright-sim"},
                      NameCase{"a2j:UM-ONE 20:0 (capture)", "a2j:UM-ONE 20:0"},
                      NameCase{"a2j:UM-ONE 20:0 (playback)", "a2j:UM-ONE 20:0"},
                      NameCase{"a2j:UM-ONE [20] (capture): UM-ONE MIDI 1", "a2j:UM-ONE [20]: UM-ONE MIDI 1"},
                      NameCase{"system:midi_capture_1", "system:midi_1"},
                      NameCase{"system:midi_playback_1", "system:midi_1"},
                      NameCase{"synth:Input", "synth"},
                      NameCase{"box:MIDI [OUT] 2", "box:MIDI 2"},
                      NameCase{"in:keys", "keys"},
                      // Words that only contain a direction word stay.
                      NameCase{"pinball:outer", "pinball:outer"},
                      NameCase{"Fluid:midi_00", "Fluid:midi_00"}));

struct ClientCase {
    const char* port;
    bool own;
};

class IsClientPortTest : public ::testing::TestWithParam<ClientCase> {};

// Case matters here, unlike in matching devices: the simulator's "tonewright-sim" must not be
// taken for the editor's own port.
TEST_P(IsClientPortTest, OnlyTheClientAndItsNumberedRenames) {
    EXPECT_EQ(IsClientPort(GetParam().port, "Tonewright"), GetParam().own);
}

// Own means the part before the first colon is the client name, alone or with a hyphen and digits.
// "Tonewright-01" passes; "Tonewright-" has no digits, "Tonewright2" no hyphen, and in
// "system:Tonewright" the name comes after the colon.
INSTANTIATE_TEST_SUITE_P(Ports, IsClientPortTest,
                         ::testing::Values(ClientCase{"Tonewright:in", true}, ClientCase{"Tonewright-01:out", true},
                                           ClientCase{"Tonewright:out 129:0", true},
                                           ClientCase{"Tonewright-sim:in", false},
                                           ClientCase{"tonewright-sim:out", false},
                                           ClientCase{"tonewright:in", false}, ClientCase{"Tonewright2:in", false},
                                           ClientCase{"Tonewright-:in", false}, ClientCase{"system:Tonewright", false}));
