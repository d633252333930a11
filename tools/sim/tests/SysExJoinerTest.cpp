// Messages put back together from the events a JACK port delivers.
#include <gtest/gtest.h>

#include "tools/sim/SysExJoiner.h"

namespace tw::sim {
namespace {

using Bytes = SysExJoiner::Bytes;

// Each entry in events is passed to Feed as one JACK event; messages lists what all the calls
// together must return, in order.
struct Case {
    const char* what;
    std::vector<Bytes> events;
    std::vector<Bytes> messages;
};

class SysExJoinerTest : public ::testing::TestWithParam<Case> {};

TEST_P(SysExJoinerTest, EventsGiveTheseMessages) {
    // One joiner serves all events of a case, because it keeps an unfinished SysEx message between
    // calls.
    SysExJoiner joiner;
    std::vector<Bytes> out;
    for (const Bytes& e : GetParam().events)
        for (Bytes& m : joiner.Feed(e.data(), e.size())) out.push_back(std::move(m));
    EXPECT_EQ(out, GetParam().messages);
}

// A clock byte comes out ahead of the message it interrupts, which is complete only at its F7. A
// new F0 pushes out the unfinished message as it stands, without F7; with no further event it's
// never returned.
INSTANTIATE_TEST_SUITE_P(
    Cases, SysExJoinerTest,
    ::testing::Values(
        Case{"whole", {{0xF0, 0x01, 0xF7}}, {{0xF0, 0x01, 0xF7}}},
        Case{"short messages", {{0x90, 0x40, 0x7F}, {0xB0, 0x07, 0x00}},
             {{0x90, 0x40, 0x7F}, {0xB0, 0x07, 0x00}}},
        Case{"split in three", {{0xF0, 0x01}, {0x02}, {0x03, 0xF7}}, {{0xF0, 0x01, 0x02, 0x03, 0xF7}}},
        Case{"clock inside", {{0xF0, 0x01}, {0xF8}, {0x02, 0xF7}},
             {{0xF8}, {0xF0, 0x01, 0x02, 0xF7}}},
        Case{"cut short by the next", {{0xF0, 0x01}, {0xF0, 0x02, 0xF7}},
             {{0xF0, 0x01}, {0xF0, 0x02, 0xF7}}},
        Case{"empty event", {{}, {0xF0, 0xF7}}, {{0xF0, 0xF7}}},
        Case{"unfinished at the end", {{0xF0, 0x01}}, {}}),
    [](const ::testing::TestParamInfo<Case>& p) {
        std::string name = p.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

}  // namespace
}  // namespace tw::sim
