// A record shown in a patch's place (a patch compared with its stored
// state): shown as a patch is, in every configuration, while the bank stays
// as it was and the editing controls take no edit.
#include <cstring>
#include <vector>

#include "editor/PatchName.h"
#include "editor/tests/EditorFixture.h"
#include "editor/tests/UserActions.h"
#include "patch/Config.h"

using tw::PatchRecord;

namespace {

class ShowInsteadTest : public EditorFixture, public ::testing::WithParamInterface<int> {};

PatchRecord Record(int config, const char* name, std::uint8_t mix) {
    PatchRecord r{};
    tw::editor::StorePatchName(r.Name, name);
    r.QuadConfig = static_cast<std::uint8_t>(config);
    r.DelayMode = tw::kMultitapMode;  // falls back to mono where there is no multitap
    r.MixDirect = mix;
    return r;
}

TEST_P(ShowInsteadTest, ShowsTheRecordAndStoresNothing) {
    const int config = GetParam();
    PatchBank[5] = Record((config + 3) % tw::kConfigCount, "In the bank", 10);
    editor.ShowPatch(5);
    const PatchRecord stored = bank[5];
    std::vector<tw::BankChange> heard;
    bank.Listen([&](const tw::BankChange& c) { heard.push_back(c); });

    editor.ShowInstead(5, Record(config, "Instead", 70));
    EXPECT_TRUE(editor.ShowsInstead());
    EXPECT_EQ(editor.EditQuadPatchName->Text(), "Instead");
    EXPECT_EQ(editor.QuadConfig->ItemIndex(), config);
    EXPECT_EQ(editor.Control<tw::forms::TrackBar>("MixDirect")->Position(), 99 - 70);
    EXPECT_FALSE(editor.QuadConfig->isEnabled());
    EXPECT_FALSE(editor.Control("PanelQuadMix")->isEnabled());
    EXPECT_TRUE(editor.QuadPatchNum->isEnabled());
    MoveBar(editor.Control<tw::forms::TrackBar>("MixDirect"), 5);  // a disabled bar moved anyway
    editor.ShowPatch(5);  // the same patch again: still the record
    EXPECT_EQ(editor.EditQuadPatchName->Text(), "Instead");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(std::memcmp(&bank[5], &stored, sizeof stored), 0);

    editor.ShowPatch(6);  // another patch ends it
    EXPECT_FALSE(editor.ShowsInstead());
    EXPECT_TRUE(editor.Control("PanelQuadMix")->isEnabled());
    editor.ShowInstead(5, Record(config, "Instead", 70));
    editor.EndShowInstead();
    editor.ShowPatch(5);
    EXPECT_EQ(editor.EditQuadPatchName->Text(), "In the bank");
    EXPECT_EQ(editor.Control<tw::forms::TrackBar>("MixDirect")->Position(), 99 - 10);
    EXPECT_TRUE(editor.QuadConfig->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Configurations, ShowInsteadTest, ::testing::Range(0, tw::kConfigCount));

}  // namespace
