// The parameter table: the texts a parameter can show, the ranges its
// values keep to and the check of a record against them.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "patch/Parameters.h"
#include "patch/tests/FindParameter.h"
#include "patch/tests/RecordsInRange.h"

using namespace tw;

namespace {

struct TextCase {
    const char* bar;
    const char* longest;
};

class BoxText : public ::testing::TestWithParam<TextCase> {};

// Any value the field can hold, in the bar's range or not.
TEST_P(BoxText, IsTheLongestTextTheFieldCanHold) {
    EXPECT_EQ(LongestText(*FindParameter(GetParam().bar)), GetParam().longest);
}

INSTANTIATE_TEST_SUITE_P(Bars, BoxText,
                         ::testing::Values(TextCase{"PreComp", "255"}, TextCase{"ReverbPreDelay", "256"},
                                           TextCase{"ModAmp", "-128"}, TextCase{"DelayInMix", "-128"},
                                           TextCase{"EqAmp1", "3262.75"}, TextCase{"EqFreq3", "65535"},
                                           TextCase{"DelayLeft", "65535"}, TextCase{"MixPreampEq", "255"},
                                           TextCase{"ResTune", "60"}));

TEST(Parameters, NoValueOfAFieldGivesALongerTextThanItsBoxIsMadeFor) {
    for (const Parameter& bar : Parameters()) {
        if (bar.type != ParamType::Bar || bar.kind == BarKind::Unbound) continue;
        const std::size_t longest = LongestText(bar).size();
        const ValueRange range = FieldRange(bar.kind);
        for (int v = range.min; v <= range.max; ++v)
            ASSERT_LE(ShowText(bar.kind, bar.max, v, bar.offset).size(), longest) << bar.name << " " << v;
    }
}

TEST(Parameters, NamesEachRowByNameAtCompileTime) {
    static_assert(ParameterNamed("ReverbInMix").section == Section::ReverbInput1);
    for (const Parameter& p : Parameters()) EXPECT_EQ(&ParameterNamed(p.name), &p) << p.name;
}

struct RangeCase {
    const char* parameter;
    int min;
    int max;
};

class Range : public ::testing::TestWithParam<RangeCase> {};

// The stored values a bar's positions stand for, a choice's item indexes.
TEST_P(Range, IsWhatTheParametersPositionsOrItemsStore) {
    const ValueRange range = RangeOf(*FindParameter(GetParam().parameter));
    EXPECT_EQ(range.min, GetParam().min);
    EXPECT_EQ(range.max, GetParam().max);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Range,
    ::testing::Values(RangeCase{"PreComp", 0, 7},           // inverted
                      RangeCase{"ChorusSpeed", 0, 98},      // inverted, shown from 1
                      RangeCase{"ReverbPreDelay", 0, 139},  // positions 1 to 140
                      RangeCase{"DelayLeft", 0, 139},       // inverted 16
                      RangeCase{"RingModSS", 0, 299},
                      RangeCase{"ModAmp", -99, 99},         // signed
                      RangeCase{"DelayInMix", -99, 99},     // signed vertical
                      RangeCase{"EqQ2", 2, 255},            // direct
                      RangeCase{"Eq5Freq4", 2000, 18000},   // direct 16
                      RangeCase{"EqAmp1", 0, 560},          // EQ gain, 280 is 0 dB
                      RangeCase{"GEQ_62Hz", -14, 14},       // a band stores its level
                      RangeCase{"QuadConfig", 0, 7},        // choices: their items
                      RangeCase{"ReverbInput1", 0, 3},
                      RangeCase{"PitchMode", 0, 5},
                      RangeCase{"DelayMode", 0, 3},
                      RangeCase{"BassBoost", 0, 1}));       // a switch

// A record whose every value stands at the low end of its range.
TEST(Parameters, ARecordInsideItsRangesHasNothingOutside) {
    EXPECT_TRUE(OutOfRangeValues(AtTheLowEnds()).empty());
    EXPECT_FALSE(HoldsOutOfRange(AtTheLowEnds()));
    EXPECT_TRUE(OutOfRangeValues(PatchRecord{}).size() > 0);  // the EQ's frequencies and Qs start above 0
    EXPECT_TRUE(HoldsOutOfRange(PatchRecord{}));
    PatchRecord last = AtTheLowEnds();
    last.EqFreq3 = 1999;  // found last of all (Eq5Freq5)
    EXPECT_TRUE(HoldsOutOfRange(last));
}

TEST(Parameters, EachValueOutsideItsRangeIsFoundOnceWithItsElement) {
    PatchRecord r = AtTheLowEnds();
    r.QuadConfig = 8;
    r.TapVol[5] = 100;
    r.PitchSpeed = 99;     // shown by the pitch and the chorus bars: found once
    r.EqFreq3 = 1999;      // shown by both parametric EQs
    r.GEQ_1KHz = -15;
    r.ReverbGateOn = 2;
    r.MixPostEq = 100;     // the levels a mode chooses for one bar
    r.MixRingMod = 120;
    r.MixPitch = 101;      // a level of its own bar, which the MISC bar also shows: found once
    const std::vector<OutOfRange> found = OutOfRangeValues(r);
    std::vector<std::string> names;
    for (const OutOfRange& o : found) names.push_back(std::string(o.parameter->name) + "[" +
                                                      std::to_string(o.element) + "]=" + std::to_string(o.value));
    EXPECT_EQ(names, (std::vector<std::string>{"QuadConfig[0]=8", "ReverbGateOn[0]=2", "MixPreampEq[0]=100",
                                               "MixPitch[0]=101", "MixLeslieRingModReson[0]=120", "TapVol[5]=100",
                                               "PitchSpeed[0]=99", "GEQ_1KHz[0]=-15", "Eq5Freq5[0]=1999"}));
    ASSERT_EQ(found.size(), names.size());
    EXPECT_EQ(found[2].field, Field(&PatchRecord::MixPostEq));
    EXPECT_EQ(found[4].field, Field(&PatchRecord::MixRingMod));
    EXPECT_EQ(found[5].field, Field(&PatchRecord::TapVol, Element::Tap));
}

TEST(Parameters, ModesAreTheParametersThatDecideWhatElseIsShown) {
    std::set<std::string> modes;
    for (const Parameter& p : Parameters())
        if (p.mode) modes.insert(p.name);
    EXPECT_EQ(modes, (std::set<std::string>{"QuadConfig", "PrePostEq", "DelayMode", "Eq5Mode", "Eq3Mode"}));
}

}  // namespace
