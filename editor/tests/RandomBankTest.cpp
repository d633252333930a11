// Showing a patch writes nothing into it beyond the few changes the display
// makes on purpose, whatever the record holds: records come from the unit
// and from files, and no part of the program checks their values.
#include <algorithm>
#include <cstring>
#include <random>

#include "editor/tests/EditorFixture.h"
#include "editor/tests/UserActions.h"

using tw::PatchRecord;

namespace {

using RandomBankTest = EditorFixture;

// Random bytes in every field. The fields that steer the display are drawn
// again so that every configuration and mode is met often, beside values
// beyond their lists.
void FillRandomBank(tw::PatchBankData& PatchBank, std::mt19937& random) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> percent(0, 99);
    auto mostly = [&](int last) { return static_cast<std::uint8_t>(percent(random) < 85 ? byte(random) % (last + 1) : byte(random)); };
    for (PatchRecord& patch : PatchBank.records) {
        auto* bytes = reinterpret_cast<std::uint8_t*>(&patch);
        std::generate(bytes, bytes + sizeof patch, [&] { return static_cast<std::uint8_t>(byte(random)); });
        patch.QuadConfig = mostly(7);
        patch.DelayMode = mostly(3);
        patch.PrePostEq = mostly(1);
        patch.MixModType = mostly(2);
        patch.EqMode = mostly(1);
    }
}

// The text a name shows: its bytes up to the first zero byte.
QString NameText(const PatchRecord& p) {
    const auto* end = std::find(std::begin(p.Name), std::end(p.Name), 0);
    return QString::fromLatin1(reinterpret_cast<const char*>(p.Name), end - std::begin(p.Name));
}

// What showing a patch may change, from the record alone: a configuration
// beyond the list becomes the last one; a multitap mode outside the multitap
// configurations falls back to mono; bytes after the name's end are cleared.
PatchRecord ExpectedAfterShowing(PatchRecord p) {
    if (p.QuadConfig > 7) p.QuadConfig = 7;
    if (p.DelayMode == 3 && p.QuadConfig != 3 && p.QuadConfig != 4) p.DelayMode = 0;
    const QString name = NameText(p);
    std::fill(p.Name + std::min<qsizetype>(name.size(), tw::kNameChars), p.Name + tw::kNameChars, 0);
    return p;
}

TEST_F(RandomBankTest, ShowingEveryPatchChangesOnlyWhatTheDisplayChangesOnPurpose) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        FillRandomBank(PatchBank, random);
        std::vector<PatchRecord> expected;
        for (int n = 0; n < tw::kBankSize; ++n) {
            expected.push_back(ExpectedAfterShowing(PatchBank[n]));
            SelectPatch(editor, n);
            EXPECT_EQ(std::memcmp(&PatchBank[n], &expected[n], sizeof expected[n]), 0) << "seed " << seed << ", patch " << n;
        }
        // Showing a patch left the ones shown before it alone.
        EXPECT_EQ(std::memcmp(PatchBank.records, expected.data(), sizeof PatchBank), 0) << "seed " << seed;
    }
}

}  // namespace
