// Device names from the services' port names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/PortNames.h"

using tw::midi::ChoosePorts;
using tw::midi::FindPort;
using tw::midi::IsClientPort;
using tw::midi::JackDeviceName;
using tw::midi::PortChoice;
using tw::midi::StableName;

// Serves two suites: port goes into the function under test, JackDeviceName in one and StableName
// in the other, and device is the name expected back.
struct NameCase {
    const char* port;
    const char* device;
};

class JackDeviceNameTest : public ::testing::TestWithParam<NameCase> {};

// Both ports of a device must come out under one name: tonewright-sim:in and tonewright-sim:out
// each give tonewright-sim.
TEST_P(JackDeviceNameTest, DropsTheDirectionWord) {
    EXPECT_EQ(JackDeviceName(GetParam().port), GetParam().device);
}

// The direction word goes together with its brackets and one separator, whatever its letter case:
// midi_capture_1 becomes midi_1, not midi__1, and "MIDI [OUT] 2" becomes "MIDI 2". When it was all
// that stood on one side of the colon, the colon goes too, so synth:Input gives synth and in:keys
// gives keys. Text after the word is kept, as in the a2j case with a second colon.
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
    // True when the port belongs to the client named Tonewright, the fixed second argument in the
    // test below.
    bool own;
};

class IsClientPortTest : public ::testing::TestWithParam<ClientCase> {};

TEST_P(IsClientPortTest, OnlyTheClientAndItsNumberedRenames) {
    EXPECT_EQ(IsClientPort(GetParam().port, "Tonewright"), GetParam().own);
}

// Only the part before the colon decides, so system:Tonewright is not the client's own, while
// "Tonewright:out 129:0" is. A rename is the exact name, a hyphen and digits: -01 passes, but
// -sim, a bare hyphen and a 2 without a hyphen do not. Letter case counts here, unlike in
// FindPort.
INSTANTIATE_TEST_SUITE_P(Ports, IsClientPortTest,
                         ::testing::Values(ClientCase{"Tonewright:in", true}, ClientCase{"Tonewright-01:out", true},
                                           ClientCase{"Tonewright:out 129:0", true},
                                           ClientCase{"Tonewright-sim:in", false},
                                           ClientCase{"tonewright-sim:out", false},
                                           ClientCase{"tonewright:in", false}, ClientCase{"Tonewright2:in", false},
                                           ClientCase{"Tonewright-:in", false}, ClientCase{"system:Tonewright", false}));

class StableNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(StableNameTest, DropsTheServicesNumbers) { EXPECT_EQ(StableName(GetParam().port), GetParam().device); }

// Two forms are dropped, each with the space before it: a client:port pair ending the name, such
// as 20:0, and a bracketed number directly before a colon, such as [20]. A trailing x keeps
// "14:0x" and "[2]x" whole, and a name that is nothing but 20:0 stays, so the result does not
// become empty.
INSTANTIATE_TEST_SUITE_P(
    Ports, StableNameTest,
    ::testing::Values(NameCase{"UM-ONE:UM-ONE MIDI 1 20:0", "UM-ONE:UM-ONE MIDI 1"},
                      NameCase{"Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-0"},
                      NameCase{"a2j:UM-ONE [20]: UM-ONE MIDI 1", "a2j:UM-ONE: UM-ONE MIDI 1"},
                      NameCase{"a2j:UM-ONE 20:0", "a2j:UM-ONE"},
                      NameCase{"tonewright-sim", "tonewright-sim"},
                      // Numbers that are part of the name stay.
                      NameCase{"box:MIDI 2", "box:MIDI 2"}, NameCase{"Port-0 14:0x", "Port-0 14:0x"},
                      NameCase{"USB2.0-MIDI:Port 1 [2]x", "USB2.0-MIDI:Port 1 [2]x"},
                      NameCase{"20:0", "20:0"}));

struct FindCase {
    // Becomes the test's name through the lambda below, so it must be unique in the suite and hold
    // no spaces or punctuation.
    const char* name;
    std::vector<std::string> listed;
    const char* wanted;
    // Index into listed, or -1 when no port matches.
    int found;
};

class FindPortTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindPortTest, FindsTheRememberedPort) {
    EXPECT_EQ(FindPort(GetParam().listed, GetParam().wanted), GetParam().found);
}

// An exact match wins over an earlier port that differs only in its numbers: 24:0 is found at 1
// although 20:0 stands at 0. Without an exact match the numbers are ignored, so with 28:0 and 32:0
// listed the answer is 0. MIDI 2 against MIDI 1 is a difference in the name itself and gives -1,
// as does an empty wanted name.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindPortTest,
    ::testing::Values(
        FindCase{"PluggedInAgain", {"Midi Through:Midi Through Port-0 14:0", "UM-ONE:UM-ONE MIDI 1 24:0"},
                 "UM-ONE:UM-ONE MIDI 1 20:0", 1},
        FindCase{"LetterCaseAside", {"um-one:um-one midi 1 20:0"}, "UM-ONE:UM-ONE MIDI 1 20:0", 0},
        // Two identical interfaces: the numbers tell which; renumbered, the first.
        FindCase{"TheExactOneOfTwo",
                 {"UM-ONE:UM-ONE MIDI 1 20:0", "UM-ONE:UM-ONE MIDI 1 24:0"},
                 "UM-ONE:UM-ONE MIDI 1 24:0", 1},
        FindCase{"TheFirstOfTwoRenumbered",
                 {"UM-ONE:UM-ONE MIDI 1 28:0", "UM-ONE:UM-ONE MIDI 1 32:0"},
                 "UM-ONE:UM-ONE MIDI 1 24:0", 0},
        FindCase{"ABridgesClientNumber", {"a2j:UM-ONE [28]: UM-ONE MIDI 1"}, "a2j:UM-ONE [20]: UM-ONE MIDI 1", 0},
        FindCase{"AnotherPortOfTheInterface", {"UM-ONE:UM-ONE MIDI 2 20:1"}, "UM-ONE:UM-ONE MIDI 1 20:0", -1},
        FindCase{"NothingRemembered", {"tonewright-sim"}, "", -1},
        FindCase{"NothingListed", {}, "tonewright-sim", -1}),
    [](const auto& p) { return std::string(p.param.name); });

struct ChoiceCase {
    const char* name;
    std::vector<std::string> ins;
    std::vector<std::string> outs;
    const char* lastIn;
    const char* lastOut;
    // The input's index, then the output's, each into its own list; -1 means that list is empty.
    PortChoice chosen;
};

class ChoosePortsTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoosePortsTest, SelectsWhatTheUserOpenedLast) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(ChoosePorts(c.ins, c.outs, c.lastIn, c.lastOut), c.chosen);
}

// A remembered name is looked up without its service numbers: "sim 24:0" selects "sim 20:0" at
// input 1 and output 0. With nothing remembered the first input, "a", is taken, and the output
// follows its name to index 1 rather than taking the first. Output 0 is the last resort, as for
// keys:in, which has no output of its name. A missing input does not discard the remembered
// output.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoosePortsTest,
    ::testing::Values(
        ChoiceCase{"ThePairRemembered", {"a", "sim 20:0"}, {"sim 20:0", "a"}, "sim 24:0", "sim 24:0", {1, 0}},
        ChoiceCase{"TheOutputRememberedWithItsInput",
                   {"keys:in", "sim"},
                   {"sim", "synth:out"},
                   "keys:in",
                   "synth:out",
                   {0, 1}},
        ChoiceCase{"TheOutputOfTheInputsNameWhenTheInputIsNew", {"a", "sim"}, {"sim", "a"}, "", "", {0, 1}},
        ChoiceCase{"TheOutputRememberedWhenTheInputIsGone", {"keys:in"}, {"sim", "synth:out"}, "gone", "synth:out",
                   {0, 1}},
        ChoiceCase{"TheFirstOfEach", {"keys:in"}, {"sim", "synth:out"}, "", "", {0, 0}},
        ChoiceCase{"NoOutputs", {"keys:in"}, {}, "keys:in", "synth:out", {0, -1}},
        ChoiceCase{"NoPorts", {}, {}, "sim", "sim", {-1, -1}}),
    [](const auto& p) { return std::string(p.param.name); });
