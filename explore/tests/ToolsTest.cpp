// The exploration tools over many seeds, for every configuration: every
// generated patch valid, the name, the locked parts and the fields no
// parameter describes byte for byte as they were, the unit's image giving
// the record back; and what each tool does at its ends.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "explore/Draws.h"
#include "explore/Tools.h"
#include "explore/Values.h"
#include "explore/tests/ValidRecords.h"
#include "patch/Config.h"

namespace tw::explore {
namespace {

using testing::Faults;
using testing::KeptBytesChanged;
using testing::MovableBytes;
using testing::ThroughImage;
using testing::ValidRecord;

// Compares whole records byte for byte, the name and the fields no parameter describes included.
bool Same(const PatchRecord& a, const PatchRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Tool {
    const char* name;
    // The tool on patch, with other a second valid patch and draw a number
    // from 0 to 1 for its setting.
    std::function<PatchRecord(const PatchRecord& patch, const PatchRecord& other, const Locks& locks, double setting,
                              std::uint64_t seed)>
        run;
};

// The setting is the amount for Randomise, the fraction for the nudges, the position for Morph and
// the mutation rate for Climb. "Randomise fully" ignores it and uses 1, to reach the draws over
// the whole range. Climb breeds from both patches, with the first as its base.
const Tool kTools[] = {
    {"Randomise", [](const auto& p, const auto&, const auto& l, double s, auto seed) { return Randomised(p, l, s, seed); }},
    {"Randomise fully", [](const auto& p, const auto&, const auto& l, double, auto seed) { return Randomised(p, l, 1, seed); }},
    {"Nudge toward", [](const auto& p, const auto& o, const auto& l, double s, auto seed) {
         return Nudged(p, o, l, s, Direction::Toward, seed); }},
    {"Nudge away", [](const auto& p, const auto& o, const auto& l, double s, auto seed) {
         return Nudged(p, o, l, s, Direction::Away, seed); }},
    {"Morph", [](const auto& p, const auto& o, const auto& l, double s, auto) { return Morphed(p, o, l, s); }},
    {"Climb", [](const auto& p, const auto& o, const auto& l, double s, auto seed) {
         return Bred(p, {p, o}, l, s, seed); }},
};

class EveryTool : public ::testing::TestWithParam<Tool> {};

TEST_P(EveryTool, GivesValidPatchesAndKeepsTheNameAndTheLockedParts) {
    const Tool& tool = GetParam();
    // One generator with a fixed seed supplies patches, locks, settings and seeds in turn, so a
    // failing config and trial come back on the next run. An extra draw anywhere in the loop
    // changes all the trials after it.
    std::mt19937_64 rng(36);
    for (int config = 0; config < kConfigCount; ++config) {
        for (int trial = 0; trial < 150; ++trial) {
            const PatchRecord patch = ValidRecord(config, rng);
            // The second patch may have any configuration, so the tools also meet goals and
            // parents whose items the first patch's configuration may not offer.
            const PatchRecord other = ValidRecord(static_cast<int>(rng() % kConfigCount), rng);
            // Now and then every part free, the configuration too.
            Locks locks = Locks::FromBits(static_cast<std::uint32_t>(rng()) & Locks::All().Bits());
            // Eight random lock bits are all clear only once in 256 draws; this makes sure of 15
            // free trials in each 150.
            if (trial % 10 == 0) locks = Locks::None();
            // From 0 to 1 in hundredths, both ends included, so that the end settings come up too.
            const double setting = static_cast<double>(rng() % 101) / 100;
            const std::uint64_t seed = rng();
            const PatchRecord result = tool.run(patch, other, locks, setting, seed);
            const std::string where = std::string(tool.name) + " config " + std::to_string(config) + " trial " +
                                      std::to_string(trial);

            ASSERT_EQ(Faults(result), "") << where;
            // The mask holds the bytes these locks leave free to move; a change in any other byte
            // fails.
            ASSERT_EQ(KeptBytesChanged(patch, result, MovableBytes(locks)), "") << where;
            ASSERT_EQ(std::memcmp(patch.Name, result.Name, sizeof patch.Name), 0) << where;
            PatchRecord back = ThroughImage(result);
            // The sampling layout carries no reverb type: its byte is another's.
            if (result.QuadConfig == Config::Sampling) back.ReverbType = result.ReverbType;
            // A mask of all false lets no byte differ, so the whole record has to survive the trip
            // through the image.
            ASSERT_EQ(KeptBytesChanged(result, back, std::vector<bool>(kPatchRecordSize, false)), "") << where;
            // A second run with the same arguments must match to the byte, which fails if a tool
            // keeps state between calls or draws from anything but its seed.
            ASSERT_TRUE(Same(tool.run(patch, other, locks, setting, seed), result)) << where << ": not repeatable";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, EveryTool, ::testing::ValuesIn(kTools),
                         [](const ::testing::TestParamInfo<Tool>& param) {
                             std::string name = param.param.name;
                             // Google Test does not accept spaces in the name of a parameterised
                             // test, so "Nudge toward" becomes "Nudgetoward". The names in the
                             // table must still differ once the spaces are gone.
                             std::erase(name, ' ');
                             return name;
                         });

// The draws are the engine's own output, the same on every library.
TEST(Draws, AreTheEnginesOutputReducedWithoutADistribution) {
    Draws draws(5489);  // the engine's default seed: its first output is 14514284786278117030
    // The span from 0 to 99 is 100, so the draw is the output's last two digits, 30.
    EXPECT_EQ(draws.Between(0, 99), 30);
    // A fresh engine, because the first one has already used up its first output.
    Draws again(5489);
    // From -1000 to 1000 there are 2001 numbers; the remainder is counted up from -1000.
    EXPECT_EQ(again.Between(-1000, 1000), static_cast<int>(14514284786278117030ull % 2001) - 1000);
}

TEST(Randomise, AtNoAmountLeavesThePatchAndFullyMovesWhatItShows) {
    std::mt19937_64 rng(1);
    const PatchRecord patch = ValidRecord(0, rng);
    // At amount 0 no item is redrawn and each bar returns its current value. The records are equal
    // only because the patch is valid: clamping would change a value outside its range.
    EXPECT_TRUE(Same(Randomised(patch, Locks(), 0, 7), patch));
    const PatchRecord a = Randomised(patch, Locks(), 1, 7);
    const PatchRecord b = Randomised(patch, Locks(), 1, 8);
    EXPECT_FALSE(Same(a, patch));
    EXPECT_FALSE(Same(a, b)) << "another seed, another patch";
    EXPECT_EQ(a.QuadConfig, patch.QuadConfig) << "the configuration is locked by default";
}

TEST(Randomise, DrawsAroundTheCurrentValueBelowTheFullAmount) {
    std::mt19937_64 rng(2);
    const PatchRecord patch = ValidRecord(0, rng);
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        const PatchRecord result = Randomised(patch, Locks(), 0.1, seed);
        // The list comes from the patch before the move. A bar that a changed mode has since
        // hidden was not moved, so it passes with a difference of 0.
        for (const Value& v : ValuesOf(patch, Locks(), Reach::Shown)) {
            if (v.item) continue;
            // Rounded in the same way as the tool's own reach: a range from 0 to 99 at 0.1 gives
            // 9.9, so 10 either way.
            const int reach = static_cast<int>(std::lround(0.1 * (v.hi - v.lo)));
            EXPECT_LE(std::abs(LoadField(result, v.field, v.element) - LoadField(patch, v.field, v.element)), reach)
                << v.parameter->name;
        }
    }
}

TEST(Nudge, AllTheWayTowardGivesTheTargetsValuesAndNoneLeavesThePatch) {
    std::mt19937_64 rng(3);
    const PatchRecord patch = ValidRecord(0, rng);
    const PatchRecord target = ValidRecord(0, rng);
    EXPECT_TRUE(Same(Nudged(patch, target, Locks(), 0, Direction::Toward, 1), patch));
    EXPECT_TRUE(Same(Nudged(patch, target, Locks(), 0, Direction::Away, 1), patch));
    const PatchRecord there = Nudged(patch, target, Locks(), 1, Direction::Toward, 1);
    // Walks the result rather than the patch, because the modes have become the target's by then
    // and decide which fields were moved. Fields that stay hidden keep the patch's values and are
    // not compared. Both records have configuration 0, which the default locks keep.
    for (const Value& v : ValuesOf(there, Locks(), Reach::Shown))
        EXPECT_EQ(LoadField(there, v.field, v.element), LoadField(target, v.field, v.element)) << v.parameter->name;
    // A quarter of the way: each value a quarter nearer, rounded.
    const PatchRecord quarter = Nudged(patch, target, Locks(), 0.25, Direction::Toward, 1);
    for (const Value& v : ValuesOf(patch, Locks(), Reach::Shown)) {
        if (v.item) continue;
        const int from = LoadField(patch, v.field, v.element);
        const int to = LoadField(target, v.field, v.element);
        // From 10 to 50 a quarter of the way is 20. Items are left out above, since they switch by
        // chance and never stop between.
        EXPECT_EQ(LoadField(quarter, v.field, v.element), std::lround(from + 0.25 * (to - from))) << v.parameter->name;
    }
}

TEST(Morph, GivesAAndBAtItsEndsAndMovesEachValueOneWayBetween) {
    std::mt19937_64 rng(4);
    for (int config = 0; config < kConfigCount; ++config) {
        const PatchRecord a = ValidRecord(config, rng);
        // The same configuration as a, so the items b holds are ones the walk offers and clamping
        // does not alter them.
        const PatchRecord b = ValidRecord(config, rng);
        const Locks free = Locks::None();
        EXPECT_TRUE(Same(Morphed(a, b, free, 0), a));
        const PatchRecord end = Morphed(a, b, free, 1);
        PatchRecord expected = b;
        std::memcpy(expected.Name, a.Name, sizeof a.Name);
        // Every byte b differs in is one of the table's values, all at b's.
        EXPECT_EQ(KeptBytesChanged(a, end, MovableBytes(free)), "");
        // Goes through the hidden fields as well, since a morph moves every field of the free
        // parts.
        for (const Value& v : ValuesOf(a, free, Reach::All))
            EXPECT_EQ(LoadField(end, v.field, v.element), LoadField(b, v.field, v.element)) << v.parameter->name;

        // Holds the step before, so that each value is compared with its own last position and not
        // only with the ends.
        PatchRecord last = a;
        for (int step = 1; step <= 20; ++step) {
            const PatchRecord now = Morphed(a, b, free, step / 20.0);
            for (const Value& v : ValuesOf(a, free, Reach::All)) {
                const int from = LoadField(a, v.field, v.element);
                const int to = LoadField(b, v.field, v.element);
                const int before = LoadField(last, v.field, v.element);
                const int value = LoadField(now, v.field, v.element);
                if (v.item) {
                    // Step 10 is t = 0.5 exactly, where the item is already b's; steps 1 to 9
                    // still show a's.
                    EXPECT_EQ(value, step < 10 ? from : to) << v.parameter->name << " switches at the middle";
                } else {
                    // Standing still is allowed, because rounding can give the same number twice:
                    // from 0 to 3, the steps at 0.05, 0.10 and 0.15 all give 0.
                    EXPECT_TRUE(to >= from ? value >= before : value <= before) << v.parameter->name;
                }
            }
            last = now;
        }
    }
}

TEST(Climb, ACandidateIsTheSameWhateverTheGenerationsSizeAndRateNoneKeepsTheParents) {
    std::mt19937_64 rng(5);
    const PatchRecord patch = ValidRecord(1, rng);
    // Child k is bred from seed 99 + k, so the eight use 99 to 106 and the three below use 99 to
    // 101, the same as the first three here.
    const auto eight = Generation(patch, {patch}, Locks(), 0.3, 99, 8);
    const auto three = Generation(patch, {patch}, Locks(), 0.3, 99, 3);
    ASSERT_EQ(eight.size(), 8u);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Same(eight[k], three[k])) << k;
    EXPECT_FALSE(Same(eight[0], eight[1]));
    // With rate 0 nothing mutates, and the only parent is the base itself, so each child is the
    // patch again whatever its seed.
    for (const PatchRecord& child : Generation(patch, {patch}, Locks(), 0, 99, 8)) EXPECT_TRUE(Same(child, patch));
    // Bred from two without mutation: each value is one parent's.
    const PatchRecord mother = ValidRecord(1, rng);
    const PatchRecord child = Bred(patch, {patch, mother}, Locks(), 0, 5);
    // Which parent gave a value is left to the draw, so either one's is accepted. Both have
    // configuration 1, which stays locked, so the two offer the same items.
    for (const Value& v : ValuesOf(patch, Locks(), Reach::Shown)) {
        const int value = LoadField(child, v.field, v.element);
        EXPECT_TRUE(value == LoadField(patch, v.field, v.element) || value == LoadField(mother, v.field, v.element))
            << v.parameter->name;
    }
}

}  // namespace
}  // namespace tw::explore
