// The bar catalogue against the unit's list of bars: kinds and ranges of the
// parameters it joins, value boxes, hints and handlers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "editor/BarCatalogue.h"
#include "editor/tests/FindBar.h"
#include "editor/FormTables.h"

using namespace tw;
using namespace tw::editor;

namespace {

// What a group of bars has in common: every name in bars must have this kind, orientation, range
// and text offset. The expected numbers are written out here rather than taken from the catalogue,
// so a changed parameter row shows up as a difference.
struct KindRow {
    BarKind kind;
    bool vertical;
    int min;
    int max;
    int offset;
    std::vector<std::string> bars;
};

// Each kind, orientation and range with the bars that have it.
const std::vector<KindRow> kKinds = {
    {BarKind::Inverted, true, 0, 99, 0,
     {"PitchFeedback", "MixDirect", "MixMaster", "MixPreampEq", "MixPitch", "MixDelay", "MixReverb",
      "MixLeslieRingModReson", "ModDepth", "ModSpeed", "PreOutLevel", "ReverbDecay", "ReverbGateHold",
      "ReverbGateRelease", "ReverbGateLevel", "TapDelay", "TapVol", "TapPan", "TapFeedback", "DelayLeftFBack",
      "DelayRighFBack"}},
    {BarKind::Inverted, true, 0, 98, 0, {"PitchSpeed", "PitchDepth"}},
    {BarKind::Inverted, true, 0, 60, 0, {"ReverbLowDecay", "ReverbHighDecay"}},
    {BarKind::Inverted, true, 0, 7, 0, {"PreComp", "PreOd"}},
    {BarKind::Inverted, true, 0, 8, 0, {"PreDist", "ReverbDiffusion", "ReverbDensity"}},
    {BarKind::Inverted, true, 0, 17, 0, {"PreGate"}},
    {BarKind::Inverted, true, 1, 99, 1, {"ChorusSpeed", "ChorusDepth"}},
    {BarKind::Inverted, true, 1, 140, 1, {"ReverbPreDelay"}},
    {BarKind::Inverted16, true, 1, 140, 0, {"DelayLeft", "DelayRight"}},
    {BarKind::Inverted16, true, 1, 300, 0, {"RingModSS"}},
    {BarKind::Signed, false, -99, 99, 0, {"ReverbInMix", "ReverbPreMix", "ModAmp"}},
    {BarKind::SignedVertical, true, -99, 99, 0, {"DelayInMix", "RingModInMix", "RingModOutMix"}},
    {BarKind::Direct, false, 2, 255, 0, {"EqQ2", "Eq5Q2", "Eq5Q3", "Eq5Q4"}},
    {BarKind::Direct16, false, 20, 999, 0, {"EqFreq1", "Eq5Freq1"}},
    {BarKind::Direct16, false, 20, 500, 0, {"Eq5Freq2"}},
    {BarKind::Direct16, false, 200, 9999, 0, {"EqFreq2", "Eq5Freq3"}},
    {BarKind::Direct16, false, 2000, 18000, 0, {"EqFreq3", "Eq5Freq4", "Eq5Freq5"}},
    {BarKind::EqGain, true, -280, 280, 0,
     {"EqAmp1", "EqAmp2", "EqAmp3", "Eq5Amp1", "Eq5Amp2", "Eq5Amp3", "Eq5Amp4", "Eq5Amp5"}},
    {BarKind::GraphicBand, true, -14, 14, 0,
     {"GEQ_16Hz", "GEQ_32Hz", "GEQ_62Hz", "GEQ_126Hz", "GEQ_250Hz", "GEQ_500Hz", "GEQ_1KHz", "GEQ_2KHz",
      "GEQ_4KHz", "GEQ_8KHz", "GEQ_16KHz"}},
    {BarKind::Unbound, true, 0, 98, 0, {"LeslieSpeed", "LeslieDepth"}},
    {BarKind::Unbound, false, 0, 60, 0, {"ResTune"}},
    {BarKind::Unbound, false, 0, 99, 0, {"ResDecay", "ResAmp"}},
};

// Checks in both directions. The loop finds each expected bar and compares its parameter; the
// comparison at the end finds bars that the table above does not name.
TEST(BarCatalogue, HoldsEveryBarOnceWithItsKindAndRange) {
    std::set<std::string> expected;
    for (const KindRow& row : kKinds) {
        for (const std::string& name : row.bars) {
            expected.insert(name);
            const BarDescriptor* bar = FindBar(name);
            // An assertion, since the lines below dereference bar; a missing bar ends the test
            // here and the later rows go unchecked.
            ASSERT_NE(bar, nullptr) << name;
            // A bar joined to a neighbour's row could pass all the checks below: PreComp and PreOd
            // are both Inverted, vertical, 0 to 7. Only the name tells them apart.
            EXPECT_EQ(bar->param->name, name);
            EXPECT_EQ(bar->param->type, tw::ParamType::Bar) << name;
            EXPECT_EQ(bar->param->kind, row.kind) << name;
            EXPECT_EQ(bar->vertical, row.vertical) << name;
            EXPECT_EQ(bar->param->min, row.min) << name;
            EXPECT_EQ(bar->param->max, row.max) << name;
            EXPECT_EQ(bar->param->offset, row.offset) << name;
        }
    }
    // A multiset keeps repeats, so a bar listed twice in the catalogue differs from the expected
    // names, which hold each name once.
    std::multiset<std::string> listed;
    for (const BarDescriptor& bar : BarCatalogue()) listed.insert(bar.name);
    EXPECT_EQ(listed, std::multiset<std::string>(expected.begin(), expected.end()));
}

// Every parameter of the core has its one control: a bar, a radio group or
// a check box of its name, joined to its own row.
TEST(BarCatalogue, EveryParameterHasItsControlOfItsType) {
    // Names from the three tables go into one multiset. A parameter with two controls appears
    // twice and one with none is absent, and either makes the comparison with Parameters() fail.
    std::multiset<std::string> joined;
    for (const BarDescriptor& bar : BarCatalogue()) {
        EXPECT_EQ(bar.param->type, ParamType::Bar) << bar.name;
        joined.insert(bar.param->name);
    }
    for (const RadioGroupDescriptor& group : RadioGroups()) {
        EXPECT_EQ(group.param->type, ParamType::Choice) << group.name;
        joined.insert(group.param->name);
    }
    for (const CheckBoxDescriptor& box : CheckBoxes()) {
        EXPECT_EQ(box.param->type, ParamType::Switch) << box.name;
        joined.insert(box.param->name);
    }
    std::multiset<std::string> all;
    for (const Parameter& p : Parameters()) all.insert(p.name);
    EXPECT_EQ(joined, all);
}

// TapPan, for example, must have the box TapPanVal, while EqAmp1 is looked up in the map and must
// have Eq3Amp1Val.
TEST(BarCatalogue, ValueBoxIsTheBarsNameWithValSaveTheExceptions) {
    const std::map<std::string, std::string> exceptions = {
        {"EqAmp1", "Eq3Amp1Val"}, {"EqAmp2", "Eq3Amp2Val"}, {"EqAmp3", "Eq3Amp3Val"},
        {"PreOutLevel", "PreOutVal"}, {"DelayRighFBack", "DelayRightFBackVal"}};
    for (const BarDescriptor& bar : BarCatalogue()) {
        const std::string name = bar.name;
        // The eleven graphic bands and the two Leslie bars have no box. MixLeslieRingModReson does
        // not begin with "Leslie", so it must have one.
        const bool boxless = bar.param->kind == BarKind::GraphicBand || name.starts_with("Leslie");
        if (boxless) {
            EXPECT_EQ(bar.valueBox, nullptr) << name;
            continue;
        }
        ASSERT_NE(bar.valueBox, nullptr) << name;
        const auto exception = exceptions.find(name);
        // The right side is a std::string, so the characters are compared and not the pointers.
        EXPECT_EQ(bar.valueBox, exception == exceptions.end() ? name + "Val" : exception->second);
    }
}

// Each orientation has its own default and its own list of exceptions: a vertical bar shows its
// hint unless listed, a horizontal one only if listed. So Eq5Q2 shows it and EqQ2 does not. This
// concerns showing alone, as Show and Read in ValueControls set the hint text whatever the flag
// says.
TEST(BarCatalogue, HintIsShownOnVerticalBarsAndTheNamedHorizontalOnes) {
    const std::set<std::string> verticalWithout = {"ReverbLowDecay", "ReverbHighDecay"};
    const std::set<std::string> horizontalWith = {"ReverbInMix", "ReverbPreMix", "Eq5Freq1", "Eq5Freq2",
                                                  "Eq5Freq3", "Eq5Freq4", "Eq5Freq5", "Eq5Q2", "Eq5Q3", "Eq5Q4"};
    for (const BarDescriptor& bar : BarCatalogue()) {
        const bool shown = bar.vertical ? !verticalWithout.contains(bar.name) : horizontalWith.contains(bar.name);
        EXPECT_EQ(bar.showHint, shown) << bar.name;
    }
}

TEST(BarCatalogue, GraphicAndLeslieBarsGoToBarChangeResonatorBarsToNothing) {
    for (const BarDescriptor& bar : BarCatalogue()) {
        const std::string name = bar.name;
        // The default holds unless a later line replaces it. The kind alone would not do: the
        // Leslie and the resonator bars are all Unbound, yet the first go to BarChange and the
        // second to None. "Res" does not match the reverb bars, whose names begin with "Rev".
        BarEvent expected = BarEvent::QuadParamChange;
        if (bar.param->kind == BarKind::GraphicBand || name.starts_with("Leslie")) expected = BarEvent::BarChange;
        if (name.starts_with("Res")) expected = BarEvent::None;
        EXPECT_EQ(bar.event, expected) << name;
    }
}

// Compares names only; whether the built bar really has that parent is checked in EditorFormTest.
TEST(BarCatalogue, EveryBarStandsInAContainerOfTheForm) {
    std::set<std::string> containers;
    for (const ContainerDescriptor& c : Containers()) containers.insert(c.name);
    for (const BarDescriptor& bar : BarCatalogue()) EXPECT_TRUE(containers.contains(bar.place.container)) << bar.name;
}

}  // namespace
