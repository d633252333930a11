// Which sections a record shows, by its configuration and its delay and EQ
// modes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "patch/ConfigSections.h"

using namespace tw;

namespace {

using S = Section;

// Lists every enumerator of Section. A section added there must be added here too, or a record
// that wrongly shows it would go unnoticed.
constexpr S kAll[] = {S::Patch, S::Preamp, S::PreampOut, S::ModSlot, S::Mix, S::MixMaster, S::MixPitch,
                      S::Delay, S::DelayLeft, S::DelayRight, S::Taps, S::Pitch, S::Chorus, S::RingMod,
                      S::Reverb, S::ReverbInput1, S::GraphicEq, S::Eq5, S::Eq3, S::Eq3Mode, S::Leslie,
                      S::Resonator};

struct ShowsCase {
    int config;
    int delayMode;
    int eqMode;
    std::set<S> shown;  // besides the patch, preamp, modulation slot and mix, always shown
};

class ShownSections : public ::testing::TestWithParam<ShowsCase> {};

// Builds a zeroed record with just the three deciding fields set and asks Shows about each
// section. The sets are compared whole, so a surplus section fails as well as a missing one.
TEST_P(ShownSections, AreTheConfigurationsAndTheModes) {
    const ShowsCase& c = GetParam();
    PatchRecord r{};
    r.QuadConfig = static_cast<std::uint8_t>(c.config);
    r.DelayMode = static_cast<std::uint8_t>(c.delayMode);
    r.EqMode = static_cast<std::uint8_t>(c.eqMode);
    std::set<S> expected = c.shown;
    expected.insert({S::Patch, S::Preamp, S::ModSlot, S::Mix});
    std::set<S> shown;
    for (const S s : kAll)
        if (Shows(r, s)) shown.insert(s);
    EXPECT_EQ(shown, expected);
}

// Short names for two sections that every case below expects except the sampling configuration, 7.
constexpr S kOut = S::PreampOut, kMaster = S::MixMaster;

// The EQ mode adds the resonators only in configurations 0 and 3: configurations 2 and 4 are also
// tried with mode 1 and do not show them. Delay mode 1 brings in the right channel, while mode 2
// shows the left one alone. Configuration 4 has no delay section, so its mode 3 shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Configurations, ShownSections,
    ::testing::Values(
        ShowsCase{0, 0, 0, {kOut, kMaster, S::MixPitch, S::Delay, S::DelayLeft, S::Pitch, S::Reverb,
                            S::ReverbInput1, S::Eq3, S::Eq3Mode}},
        ShowsCase{0, 1, 1, {kOut, kMaster, S::MixPitch, S::Delay, S::DelayLeft, S::DelayRight, S::Pitch,
                            S::Reverb, S::ReverbInput1, S::Eq3, S::Eq3Mode, S::Resonator}},
        // Multitap only where the delay offers it: elsewhere shown as mono.
        ShowsCase{0, 3, 0, {kOut, kMaster, S::MixPitch, S::Delay, S::DelayLeft, S::Pitch, S::Reverb,
                            S::ReverbInput1, S::Eq3, S::Eq3Mode}},
        ShowsCase{1, 2, 0, {kOut, kMaster, S::Delay, S::DelayLeft, S::Leslie, S::Reverb, S::ReverbInput1}},
        ShowsCase{2, 0, 1, {kOut, kMaster, S::Delay, S::DelayLeft, S::GraphicEq}},
        ShowsCase{3, 3, 1, {kOut, kMaster, S::MixPitch, S::Delay, S::Taps, S::Pitch, S::Eq5, S::Resonator}},
        ShowsCase{4, 3, 1, {kOut, kMaster, S::Chorus, S::Reverb, S::Eq3}},
        ShowsCase{5, 1, 0, {kOut, kMaster, S::Delay, S::DelayLeft, S::DelayRight, S::RingMod, S::Reverb,
                            S::ReverbInput1}},
        ShowsCase{6, 0, 0, {kOut, kMaster, S::Delay, S::DelayLeft, S::Reverb, S::ReverbInput1, S::Resonator}},
        ShowsCase{7, 0, 0, {S::Delay, S::DelayLeft}},
        // Beyond the list: the reverb and pitch areas are not shown anew.
        ShowsCase{9, 3, 1, {kOut, kMaster, S::Delay, S::DelayLeft}},
        // A delay mode beyond the list is no multitap: the left channel's.
        ShowsCase{3, 7, 0, {kOut, kMaster, S::MixPitch, S::Delay, S::DelayLeft, S::Pitch, S::Eq5}}));

// The level matches what the image layout keeps in byte 72: MixLeslie for configuration 1,
// MixRingMod for 5, and MixPitch for 6, which has no row of its own there. For the others the test
// looks at misc rather than miscLevel.
TEST(ConfigSections, TheMiscLevelIsTheConfigurationsOwnEffect) {
    EXPECT_EQ(SectionsOf(1).miscLevel, &PatchRecord::MixLeslie);
    EXPECT_EQ(SectionsOf(5).miscLevel, &PatchRecord::MixRingMod);
    EXPECT_EQ(SectionsOf(6).miscLevel, &PatchRecord::MixPitch);
    for (const int c : {0, 2, 3, 4, 7, 8, 255}) EXPECT_EQ(SectionsOf(c).misc, nullptr) << c;
}

// A configuration number beyond the list, such as 200, takes the name "Sampling".
TEST(ConfigSections, ShownNamesAndDelayModes) {
    EXPECT_STREQ(ShownConfigName(0), "Eq-Pitch-Delay-Reverb");
    EXPECT_STREQ(ShownConfigName(200), "Sampling");
    PatchRecord r{};
    r.DelayMode = kMultitapMode;
    // The stored multitap mode must read as 0 in these configurations, including 9, which is
    // beyond the list.
    for (const int c : {0, 1, 2, 5, 6, 7, 9}) {
        r.QuadConfig = static_cast<std::uint8_t>(c);
        EXPECT_EQ(ShownDelayMode(r), 0) << c;
    }
    // Here the stored mode comes back unchanged, so ShownDelayMode does not simply replace it
    // wherever taps are not shown: configuration 4 shows none and still keeps it.
    for (const int c : {3, 4}) {  // the multitap delay, and no delay at all
        r.QuadConfig = static_cast<std::uint8_t>(c);
        EXPECT_EQ(ShownDelayMode(r), kMultitapMode) << c;
    }
}

}  // namespace
