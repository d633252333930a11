// Two patches compared as the editor shows them: the rows that differ, by
// name and text, what neither configuration shows left out, the stored
// values no parameter shows listed where they differ; and a bank against
// another, slot by slot.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "patch/PatchDiff.h"

using namespace tw;

namespace {

std::string Text(const std::optional<std::string>& text) { return text ? *text : "-"; }

// "Name[element]: a -> b" for each row that differs, "-" where a patch does
// not show it.
std::vector<std::string> Differing(const PatchDiff& diff) {
    std::vector<std::string> lines;
    for (const DiffRow& row : diff.rows) {
        if (!row.Differs()) continue;
        const std::string element = row.element < 0 ? "" : "[" + std::to_string(row.element) + "]";
        lines.push_back(row.name + element + ": " + Text(row.a) + " -> " + Text(row.b));
    }
    return lines;
}

const DiffRow* RowOf(const PatchDiff& diff, std::string_view name, int element = -1) {
    for (const DiffRow& row : diff.rows)
        if (row.name == name && row.element == element) return &row;
    return nullptr;
}

PatchRecord Patch(std::uint8_t config) {
    PatchRecord r{};
    std::strcpy(reinterpret_cast<char*>(r.Name), "Lead");
    r.QuadConfig = config;
    return r;
}

struct DiffCase {
    const char* what;
    std::uint8_t config;
    std::function<void(PatchRecord& b)> change;
    std::vector<std::string> differing;
    bool onlyHidden;
    std::uint8_t delayMode = 0;  // of both
};

class PatchDiffTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(PatchDiffTest, ListsWhatTheEditorShowsDifferently) {
    const DiffCase& c = GetParam();
    PatchRecord a = Patch(c.config);
    a.DelayMode = c.delayMode;
    PatchRecord b = a;
    c.change(b);
    const PatchDiff diff = ComparePatches(a, b);
    EXPECT_EQ(Differing(diff), c.differing);
    EXPECT_EQ(diff.Differences(), static_cast<int>(c.differing.size()));
    EXPECT_EQ(diff.onlyHiddenDiffer, c.onlyHidden);
    EXPECT_FALSE(diff.configurationsDiffer);
    // The name first; every row shown in both patches, as the configuration is one.
    ASSERT_FALSE(diff.rows.empty());
    EXPECT_STREQ(diff.rows[0].name, "Name");
    for (const DiffRow& row : diff.rows) EXPECT_TRUE(row.a && row.b) << row.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatchDiffTest,
    ::testing::Values(
        DiffCase{"SamePatch", 0, [](PatchRecord&) {}, {}, false},
        DiffCase{"OneParameter", 0, [](PatchRecord& b) { b.PreComp = 5; }, {"PreComp: 0 -> 5"}, false},
        // The pre-delay shows one more than stored; a choice by its item.
        DiffCase{"ShownAsTheEditorShowsThem", 0,
                 [](PatchRecord& b) {
                     b.ReverbPreDelay = 19;
                     b.PreTone = 2;
                     b.EqAmp1 = 250;
                 },
                 {"PreTone: Flat -> Bright", "ReverbPreDelay: 1 -> 20", "EqAmp1: -14 -> -1.5"}, false},
        DiffCase{"NameOnly", 0, [](PatchRecord& b) { std::strcpy(reinterpret_cast<char*>(b.Name), "Lead 2"); },
                 {"Name: Lead -> Lead 2"}, false},
        // Graphic Eq-Delay shows no pitch section.
        DiffCase{"HiddenByTheConfiguration", 2, [](PatchRecord& b) { b.PitchFeedback = 40; }, {}, true},
        // The mix level that the pre/post choice does not pick.
        DiffCase{"TheLevelThePrePostChoiceHides", 0, [](PatchRecord& b) { b.MixPostEq = 40; }, {}, true},
        DiffCase{"TheLevelThePrePostChoicePicks", 0,
                 [](PatchRecord& b) {
                     b.PrePostEq = 1;
                     b.MixPostEq = 40;
                 },
                 {"PrePostEq: Pre Eq -> Post Eq", "MixPreampEq: 0 -> 40"}, false},
        // Each tap on a row of its own, in the multitap delay only.
        DiffCase{"OneTap", 3, [](PatchRecord& b) { b.TapVol[2] = 7; }, {"TapVol[2]: 0 -> 7"}, false, 3},
        // A stored value that no parameter of the table shows.
        DiffCase{"AStoredValueNoParameterShows", 0, [](PatchRecord& b) { b.ModSource[1] = 5; },
                 {"ModSource[1]: 0 -> 5"}, false}),
    [](const auto& p) { return std::string(p.param.what); });

TEST(PatchDiff, DifferentConfigurationsListWhatEitherShows) {
    const PatchRecord a = Patch(0);  // Eq-Pitch-Delay-Reverb
    PatchRecord b = a;
    b.QuadConfig = 2;  // Graphic Eq-Delay
    b.GEQ_16Hz = -3;
    const PatchDiff diff = ComparePatches(a, b);
    EXPECT_TRUE(diff.configurationsDiffer);
    const DiffRow* config = RowOf(diff, "QuadConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ(Text(config->a), "Eq-Pitch-Delay-Reverb");
    EXPECT_EQ(Text(config->b), "Graphic Eq-Delay");
    // Only the first shows the reverb, only the second the graphic EQ.
    const DiffRow* decay = RowOf(diff, "ReverbDecay");
    ASSERT_TRUE(decay);
    EXPECT_TRUE(decay->a && !decay->b);
    const DiffRow* band = RowOf(diff, "GEQ_16Hz");
    ASSERT_TRUE(band);
    EXPECT_TRUE(!band->a && band->b);
    EXPECT_EQ(Text(band->b), "-3");
    // What both show and hold alike is no difference; what neither shows is absent.
    const DiffRow* comp = RowOf(diff, "PreComp");
    ASSERT_TRUE(comp);
    EXPECT_FALSE(comp->Differs());
    EXPECT_FALSE(RowOf(diff, "RingModSS"));
    EXPECT_FALSE(RowOf(diff, "ChorusSpeed"));
}

TEST(PatchDiff, BanksDifferInTheSlotsWhoseRecordsDiffer) {
    PatchBankData a;
    InitPatchBank(a);
    a[99].QuadConfig = 2;
    PatchBankData b = a;
    b[7].PreGate = 3;
    b[42].Name[0] = 'X';
    b[99].PitchFeedback = 1;  // Graphic Eq-Delay shows no pitch section
    const std::vector<SlotDiff> slots = CompareBanks(a, b);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].slot, 7);
    EXPECT_EQ(Differing(slots[0].diff), std::vector<std::string>{"PreGate: 0 -> 3"});
    EXPECT_EQ(slots[1].slot, 42);
    EXPECT_EQ(Differing(slots[1].diff), std::vector<std::string>{"Name: Patch-42 -> Xatch-42"});
    EXPECT_EQ(slots[2].slot, 99);
    EXPECT_TRUE(slots[2].diff.onlyHiddenDiffer);
    EXPECT_TRUE(CompareBanks(a, a).empty());
}

}  // namespace
