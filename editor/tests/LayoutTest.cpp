// The configuration layout: which boxes and controls each configuration
// shows, where the delay and resonator boxes stand, clear of each other and
// of every other box, the delay mode list and its log lines.
#include <QToolButton>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "editor/FormTables.h"
#include "editor/tests/EditorFixture.h"
#include "editor/tests/UserActions.h"

using namespace tw;
using namespace tw::editor;

namespace {

using Names = std::set<std::string>;

// The left set is taken by value, so the named sets below stay as they are and sums can be
// chained. A name found in both operands appears once in the result.
Names operator+(Names a, const Names& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Every box and control whose visibility follows the configuration.
const Names kLaidOut = {
    "PanelQuadDelay", "QuadResonator", "QuadPitch", "QuadLeslie", "QuadRingMod", "QuadChorus", "QuadReverb",
    "QuadGraphEq", "QuadEq5", "PanelQuadEq3", "Eq3Mode", "ReverbInput1", "ReverbInMix", "ReverbInMixVal",
    "Master", "MixMaster", "MixMasterVal", "Pitch", "MixPitch", "MixPitchVal", "LeslieRingModReson",
    "MixLeslieRingModReson", "MixLeslieRingModResonVal", "PreOutLevel", "PreOutVal", "PreOutLabel",
};
// Shown() reports names of kLaidOut alone, so a name used in one of these groups must be in that
// set as well or no comparison could match. The groups are built at start-up in the order written
// here, which is why kMaster and kPreOut stand before kAlways, and all of them before
// kConfigCases.
const Names kDelay = {"PanelQuadDelay"};
const Names kReverb = {"QuadReverb", "ReverbInput1", "ReverbInMix", "ReverbInMixVal"};
const Names kEq3 = {"PanelQuadEq3", "Eq3Mode"};
const Names kMaster = {"Master", "MixMaster", "MixMasterVal"};
const Names kMixPitch = {"Pitch", "MixPitch", "MixPitchVal"};
const Names kMisc = {"LeslieRingModReson", "MixLeslieRingModReson", "MixLeslieRingModResonVal"};
const Names kPreOut = {"PreOutLevel", "PreOutVal", "PreOutLabel"};
// Configuration 7 is the exception to the name: its row leaves this sum out and expects the delay
// box alone.
const Names kAlways = kMaster + kPreOut;

// The two patch bytes config and eqMode are the input; the rest is what the panel and the log must
// then show. The empty values differ in meaning: a delayLeft of 0 and a null misc skip their
// check, while a null redraw demands that no Redraw line was written.
struct ConfigCase {
    int config;
    int eqMode;
    Names shown;
    int delayLeft;         // when the delay box is shown
    const char* misc;      // the MISC label's caption, when shown
    const char* redraw;    // the pitch area's log line; nullptr for none
};

// googletest finds this by the argument's type, so a failing case is named by its configuration
// and EQ mode instead of by a dump of its bytes.
void PrintTo(const ConfigCase& c, std::ostream* os) { *os << "configuration " << c.config << ", EQ mode " << c.eqMode; }

// Configurations 0 and 3 have two rows because EQ mode 1 adds QuadResonator there, while
// configuration 1 has EQ mode 1 and still expects no resonator box. Configuration 4 names its
// boxes singly instead of adding kReverb and kEq3, since ReverbInput1, the ReverbInMix controls
// and Eq3Mode must stay hidden. Configuration 6 expects the delay box at 660, not 420.
const ConfigCase kConfigCases[] = {
    {0, 0, kAlways + kDelay + kReverb + kEq3 + kMixPitch + Names{"QuadPitch"}, 420, nullptr, "Redraw pitch"},
    {0, 1, kAlways + kDelay + kReverb + kEq3 + kMixPitch + Names{"QuadPitch", "QuadResonator"}, 420, nullptr,
     "Redraw pitch"},
    {1, 1, kAlways + kDelay + kReverb + kMisc + Names{"QuadLeslie"}, 420, "Leslie", "Redraw leslie"},
    {2, 0, kAlways + kDelay + Names{"QuadGraphEq"}, 420, nullptr, "Redraw no-pitch"},
    {3, 0, kAlways + kDelay + kMixPitch + Names{"QuadPitch", "QuadEq5"}, 420, nullptr, "Redraw pitch"},
    {3, 1, kAlways + kDelay + kMixPitch + Names{"QuadPitch", "QuadEq5", "QuadResonator"}, 420, nullptr,
     "Redraw pitch"},
    {4, 1, kAlways + Names{"QuadReverb", "QuadChorus", "PanelQuadEq3"}, 0, nullptr, "Redraw reverb chorus"},
    {5, 0, kAlways + kDelay + kReverb + kMisc + Names{"QuadRingMod"}, 420, "RingMod", nullptr},
    {6, 0, kAlways + kDelay + kReverb + kMisc + Names{"QuadResonator"}, 660, "Reson.", "Redraw no-pitch"},
    {7, 1, kDelay, 420, nullptr, "Redraw no-pitch"},
};

class ConfigLayoutTest : public EditorFixture, public ::testing::WithParamInterface<ConfigCase> {
protected:
    // What the user sees of the controls whose visibility the layout sets.
    Names Shown() const {
        Names shown;
        for (const std::string& name : kLaidOut) {
            // The names must belong to existing children of the panel, because the pointer is used
            // at once. isVisibleTo(panel) tells whether a widget would show if the panel did, so a
            // hidden parent box counts and the panel itself need not be on screen.
            const auto* widget = panel->findChild<QWidget*>(QString::fromStdString(name));
            if (widget->isVisibleTo(panel.get())) shown.insert(name);
        }
        return shown;
    }
};

// Whatever was shown before, the patch's configuration alone decides.
TEST_P(ConfigLayoutTest, ShowsTheBoxesOfTheConfigurationWhateverWasShownBefore) {
    const ConfigCase& c = GetParam();
    // Slot 10 lies outside the slots 0 to 7 that the loop fills, so the patch under test is not
    // overwritten by the ones shown before it.
    constexpr int kShown = 10;
    PatchBank[kShown].QuadConfig = static_cast<std::uint8_t>(c.config);
    PatchBank[kShown].EqMode = static_cast<std::uint8_t>(c.eqMode);
    for (int before = 0; before < 8; ++before) {
        PatchBank[before].QuadConfig = static_cast<std::uint8_t>(before);
        // EQ mode 1 in the earlier patch brings up the resonator box where configurations 0 and 3
        // have it, which leaves something for the second display to hide again.
        PatchBank[before].EqMode = 1;
        SelectPatch(editor, before);
        // Clearing between the two selections leaves the log with the lines of the second display
        // alone.
        log.lines.clear();
        SelectPatch(editor, kShown);
        SCOPED_TRACE("after configuration " + std::to_string(before));

        EXPECT_EQ(Shown(), c.shown);
        if (c.delayLeft) {
            EXPECT_EQ(editor.Control<tw::forms::GroupBox>("PanelQuadDelay")->x(), c.delayLeft);
        }
        if (c.misc) {
            EXPECT_EQ(editor.Control<tw::forms::Label>("LeslieRingModReson")->Caption(), c.misc);
        }
        // The number of Redraw lines is left open: at least one must appear and all must carry the
        // same text, so another area redrawn on the way would fail the case.
        const std::vector<std::string> redraws = LinesStartingWith(log.lines, {"Redraw"});
        if (c.redraw) {
            EXPECT_FALSE(redraws.empty());
            for (const std::string& line : redraws) EXPECT_EQ(line, c.redraw);
        } else {
            EXPECT_TRUE(redraws.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, ConfigLayoutTest, ::testing::ValuesIn(kConfigCases));

// Every value of what decides which boxes show: each configuration and one
// beyond the list, the EQ with resonators (1) or not (0, and 2 as any other
// value), each delay mode and one beyond. Each is shown after every
// configuration, as a configuration beyond the list keeps the reverb and
// pitch boxes the one before showed.
class BoxesApartTest : public EditorFixture, public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

// No two boxes shown in one container cover each other, each lies whole
// inside its container, and so does every control shown in it.
TEST_P(BoxesApartTest, NoTwoShownBoxesOverlap) {
    const auto [config, eqMode, delayMode] = GetParam();
    constexpr int kShown = 10;
    for (int before = 0; before < 8; ++before) {
        PatchBank[before].QuadConfig = static_cast<std::uint8_t>(before);
        PatchBank[before].EqMode = 1;
        SelectPatch(editor, before);
        PatchBank[kShown].QuadConfig = static_cast<std::uint8_t>(config);
        PatchBank[kShown].EqMode = static_cast<std::uint8_t>(eqMode);
        PatchBank[kShown].DelayMode = static_cast<std::uint8_t>(delayMode);
        SelectPatch(editor, kShown);
        SCOPED_TRACE("after configuration " + std::to_string(before));

        std::vector<const QWidget*> shown;
        for (const ContainerDescriptor& row : Containers()) {
            const QWidget* box = editor.Control(row.name);
            if (!box->isVisibleTo(panel.get())) continue;
            const QRect at = box->geometry();
            EXPECT_TRUE(box->parentWidget()->rect().contains(at)) << row.name << " leaves " << row.parent;
            for (const QWidget* other : shown) {
                if (other->parentWidget() != box->parentWidget()) continue;
                EXPECT_FALSE(at.intersects(other->geometry()))
                    << row.name << " covers " << other->objectName().toStdString();
            }
            shown.push_back(box);
        }
        for (const QWidget* w : panel->findChildren<QWidget*>()) {
            // An up-down's arrows are its own.
            if (w->objectName().isEmpty() || qobject_cast<const QToolButton*>(w) || !w->isVisibleTo(panel.get()))
                continue;
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << w->objectName().toStdString() << " leaves " << w->parentWidget()->objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, BoxesApartTest,
                         ::testing::Combine(::testing::Range(0, 9), ::testing::Values(0, 1, 2),
                                            ::testing::Range(0, 5)));

using DelayLayoutTest = EditorFixture;

// The EQ's resonators show the resonator box beside the delay box, which
// keeps its place; a click in either goes to it.
TEST_F(DelayLayoutTest, TheDelayBoxAndTheResonatorBoxEachTakeTheirClicks) {
    for (const int config : {0, 3}) {
        SCOPED_TRACE("configuration " + std::to_string(config));
        PatchBank[4].QuadConfig = static_cast<std::uint8_t>(config);
        PatchBank[4].EqMode = 1;
        SelectPatch(editor, 4);
        const QWidget* delay = editor.Control("PanelQuadDelay");
        const QWidget* resonator = editor.Control("QuadResonator");
        ASSERT_TRUE(resonator->isVisibleTo(panel.get()));
        EXPECT_EQ(delay->pos(), QPoint(420, 1));
        for (const QPoint at : {QPoint(430, 30), QPoint(520, 120), QPoint(600, 200), QPoint(880, 30),
                                QPoint(930, 120), QPoint(980, 200)}) {
            const QWidget* hit = panel->childAt(at);
            ASSERT_NE(hit, nullptr);
            const QWidget* owner = at.x() < 660 ? delay : resonator;
            EXPECT_TRUE(hit == owner || owner->isAncestorOf(hit)) << hit->objectName().toStdString();
        }
    }
}

// Each step shows a patch of the bank; the delay step logs where it found
// "Multitap" in the mode list, again when the shown mode raises the mode
// handler, and again inside the display that a configuration change starts.
TEST_F(DelayLayoutTest, TheModeListLosesAndRegainsMultitapWithItsLogLines) {
    struct Step {
        int config;
        int mode;
        std::vector<std::string> lines;
        int items;  // in the mode list afterwards
        int storedMode;
    };
    // The steps build on each other, since the list carries over from one to the next. After
    // configuration 3 it has four items and Multitap is found at index 3; after configuration 0 it
    // has three and the search gives -1. Reordering the rows would change the expected lines.
    const Step steps[] = {
        {0, 0, {"Hide multitap: 3", "Hide multitap: -1", "Hide multitap: -1"}, 3, 0},  // as at start-up
        {0, 0, {"Hide multitap: -1"}, 3, 0},
        {3, 0, {"Add multitap: -1", "Add multitap: 3"}, 4, 0},
        {3, 3, {"Add multitap: 3", "Add multitap: 3"}, 4, 3},
        {0, 1, {"Hide multitap: 3", "Hide multitap: -1", "Hide multitap: -1"}, 3, 1},
        {1, 3, {"Hide multitap: -1", "Hide multitap: -1", "Hide multitap: -1"}, 3, 0},
        {4, 3, {}, 3, 3},  // no delay: the list and the mode stay
        {3, 2, {"Add multitap: -1", "Add multitap: 3", "Add multitap: 3"}, 4, 2},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(n));
        // The step number doubles as the patch number, so the stored mode checked below comes from
        // a record that the earlier steps did not write.
        PatchBank[n].QuadConfig = static_cast<std::uint8_t>(step.config);
        PatchBank[n].DelayMode = static_cast<std::uint8_t>(step.mode);
        log.lines.clear();
        SelectPatch(editor, n);
        EXPECT_EQ(LinesStartingWith(log.lines, {"Add multitap", "Hide multitap"}), step.lines);
        EXPECT_EQ(editor.DelayMode->Items().size(), step.items);
        EXPECT_EQ(PatchBank[n].DelayMode, step.storedMode);
        ++n;
    }
}

// Multitap belongs to configuration 3; configuration 4 has no delay to reset.
TEST_F(DelayLayoutTest, AMultitapPatchOfAnotherConfigurationFallsBackToMono) {
    // The 9 stands for a value beyond the list; it loses the stored 3 just as the configurations
    // without Multitap do.
    for (int config : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        SCOPED_TRACE("configuration " + std::to_string(config));
        PatchBank[config].QuadConfig = static_cast<std::uint8_t>(config);
        PatchBank[config].DelayMode = 3;
        SelectPatch(editor, config);
        const int kept = config == 3 || config == 4 ? 3 : 0;
        EXPECT_EQ(PatchBank[config].DelayMode, kept);
        // Configuration 4 keeps the stored 3 without bringing the list into line with it, so the
        // list's selection is not compared there.
        if (config != 4) {
            EXPECT_EQ(editor.DelayMode->ItemIndex(), kept);
        }
    }
}

// For the tap mode both captions are null, and the test returns before it would read them.
struct ModeCase {
    int mode;
    bool right;  // the six right-channel controls
    bool tap;    // the tap group instead of the left and right delays
    const char* leftCaption;
    const char* leftFBackCaption;
};

class DelayModeLayoutTest : public EditorFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DelayModeLayoutTest, ShowsTheControlsOfTheMode) {
    const ModeCase& c = GetParam();
    PatchBank[1].QuadConfig = 3;  // offers every mode
    PatchBank[1].DelayMode = static_cast<std::uint8_t>(c.mode);
    SelectPatch(editor, 1);
    // Any mode, then the one under test picked by the user.
    ClickItem(editor.DelayMode, (c.mode + 1) % 4);
    // Selecting the patch has already shown c.mode, so the detour through another item makes this
    // click a real change: mode 3 goes by way of 0, mode 0 by way of 1.
    ClickItem(editor.DelayMode, c.mode);

    EXPECT_EQ(PatchBank[1].DelayMode, c.mode);
    EXPECT_EQ(editor.Control<tw::forms::GroupBox>("DelayTap")->isVisibleTo(panel.get()), c.tap);
    EXPECT_EQ(editor.Control<tw::forms::GroupBox>("DelayNonTap")->isVisibleTo(panel.get()), !c.tap);
    if (c.tap) return;
    for (QWidget* right : std::initializer_list<QWidget*>{editor.Control<tw::forms::TrackBar>("DelayRight"), editor.Control<tw::forms::EditBox>("DelayRightVal"),
                                                         editor.Control<tw::forms::Label>("DelayRightLabel"), editor.Control<tw::forms::TrackBar>("DelayRighFBack"),
                                                         editor.Control<tw::forms::EditBox>("DelayRightFBackVal"), editor.Control<tw::forms::Label>("DelayRightFBackLabel")}) {
        EXPECT_EQ(right->isVisibleTo(panel.get()), c.right) << right->objectName().toStdString();
    }
    EXPECT_EQ(editor.Control<tw::forms::Label>("DelayLeftLabel")->Caption(), c.leftCaption);
    EXPECT_EQ(editor.Control<tw::forms::Label>("DelayLeftFBackLabel")->Caption(), c.leftFBackCaption);
}

INSTANTIATE_TEST_SUITE_P(Modes, DelayModeLayoutTest,
                         ::testing::Values(ModeCase{0, false, false, "Delay", "FBack"},
                                           ModeCase{1, true, false, "L.Delay", "L.FB"},
                                           ModeCase{2, false, false, "Delay", "FBack"},
                                           ModeCase{3, false, true, nullptr, nullptr}));

using MixLayoutTest = EditorFixture;

TEST_F(MixLayoutTest, ThePreampEqLevelIsCaptionedByThePrePostChoice) {
    // 1 and 7 must both give "Eq": the 7 has no item in the list, yet it has to survive in the
    // record.
    for (const auto& [prePost, caption] : {std::pair{1, "Eq"}, std::pair{0, "Preamp"}, std::pair{7, "Eq"}}) {
        PatchBank[2].PrePostEq = static_cast<std::uint8_t>(prePost);
        SelectPatch(editor, 2);
        EXPECT_EQ(editor.Control<tw::forms::Label>("PreAmpEq")->Caption(), caption) << prePost;
        EXPECT_EQ(PatchBank[2].PrePostEq, prePost);  // a value beyond the list is shown, not stored
        EXPECT_TRUE(editor.MixPreampEq->isVisibleTo(panel.get()));
    }
}

using FailureLayoutTest = EditorFixture;

// A configuration beyond the list arrives only from the unit or a file: it
// is stored as Sampling, whatever was shown before, and said so.
TEST_F(FailureLayoutTest, AConfigurationAboveSevenBecomesSevenWhateverWasShownBefore) {
    for (const int before : {0, 7}) {
        PatchBank[1].QuadConfig = static_cast<std::uint8_t>(before);
        PatchBank[2].QuadConfig = 200;
        PatchBank[2].DelayMode = 3;
        SelectPatch(editor, 1);
        log.lines.clear();
        SelectPatch(editor, 2);
        EXPECT_EQ(PatchBank[2].QuadConfig, 7) << before;
        EXPECT_EQ(PatchBank[2].DelayMode, 0) << before;
        EXPECT_EQ(LinesStartingWith(log.lines, {"Patch 2: "}),
                  std::vector<std::string>{"Patch 2: configuration 200 is not one of the unit's; stored as Sampling. "
                                           "Multitap is not available in Sampling; stored as Mono"})
            << before;
        EXPECT_EQ(editor.QuadConfig->ItemIndex(), 7) << before;
        EXPECT_TRUE(editor.Control<tw::forms::TrackBar>("MixMaster")->isHidden()) << before;  // laid out as Sampling
        EXPECT_TRUE(editor.Control<tw::forms::TrackBar>("PreOutLevel")->isHidden()) << before;
    }
}

}  // namespace
