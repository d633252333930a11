// Editing: what the user's moves, clicks and typing store into the current
// patch, driven on the editor as the user does them.
#include <QLocale>
#include <cstddef>
#include <cstring>
#include <functional>

#include "editor/BarCatalogue.h"
#include "editor/PatchName.h"
#include "editor/tests/FindBar.h"
#include "editor/tests/EditorFixture.h"
#include "editor/tests/UserActions.h"

using namespace tw;
using namespace tw::editor;
using tw::PatchRecord;

namespace {

// Moves bars, clicks and types on the editor and checks what arrives in PatchBank. A typical test
// prepares the record, calls SelectPatch so that the window shows it, performs an edit, then
// compares the field and the text on screen; several also compare the whole record with a copy.
// The order matters: a record changed after SelectPatch is not yet on screen, and a copy taken
// before a set-up edit would count that edit as a difference. kBars takes its expected values from
// Expected and ExpectedText, while the LiteralEdit rows carry finished numbers that do not depend
// on those two functions.
constexpr int kPatch = 5;

// Gives byte access to a record, so that a field can be reached by its offsetof value without
// knowing its type. The pointer refers to the record itself: a write through it changes the
// record, which the comparisons below use to level out one field.
std::uint8_t* Bytes(PatchRecord& p) { return reinterpret_cast<std::uint8_t*>(&p); }

// How a bar's position becomes its stored value and its text.
enum class Stores { Inverted, InvertedPlus1, Inverted16, Signed, Negated, Direct, Direct16, EqGain };

// Number of bytes the kind occupies in the record. FieldAt reads that many and the bar test copies
// that many back, so a two-byte kind left out here would leave its high byte behind as a false
// difference.
int Width(Stores s) { return s == Stores::Inverted16 || s == Stores::Direct16 || s == Stores::EqGain ? 2 : 1; }

// Computes the stored value from the bar's upper end and its position. The inverted kinds count
// down from the top: with max 99, position 10 stores 89. Signed and Negated keep the sign of an
// eight-bit value, so position -50 stores -50 as Signed and 50 as Negated.
int Expected(Stores s, int max, int p) {
    switch (s) {
        case Stores::Inverted:
        case Stores::InvertedPlus1: return (max - p) & 0xFF;
        case Stores::Inverted16:
        // The gain is stored as a distance from the top as well. With max 280, position -280 gives
        // 560, which needs two bytes, and position 280 gives 0.
        case Stores::EqGain: return (max - p) & 0xFFFF;
        case Stores::Signed: return static_cast<std::int8_t>(p);
        case Stores::Negated: return static_cast<std::int8_t>(-p);
        case Stores::Direct: return p & 0xFF;
        case Stores::Direct16: return p & 0xFFFF;
    }
    // The switch returns for each enumerator, so this line is reached just for a value outside the
    // enumeration.
    return 0;
}

// Derives the box text, from the stored value for most kinds. InvertedPlus1 shows one more than is
// stored, so a stored 0 reads 1.
QString ExpectedText(Stores s, int stored, int p) {
    if (s == Stores::InvertedPlus1) return QString::number(stored + 1);
    // The gain text comes from the position, with the sign turned and 0.05 per step: position -280
    // reads 14 and position 1 reads -0.05. Fifteen significant digits hide the binary rounding of
    // the product, so that 3 * 0.05 reads 0.15.
    if (s == Stores::EqGain) return QLocale().toString(-p * 0.05, 'g', 15);
    return QString::number(stored);
}

// Reads the field as Expected computes it, so that the two compare as plain ints.
int FieldAt(PatchRecord& p, std::size_t offset, Stores s) {
    const std::uint8_t* b = Bytes(p) + offset;
    // The low byte comes first. A stored 299 lies as 43 and 1, and 43 | 1 << 8 gives 299 again,
    // since the shift binds tighter than the or.
    if (Width(s) == 2) return b[0] | b[1] << 8;
    // Without the signed cast a stored -50 would read as 206 and not match Expected.
    if (s == Stores::Signed || s == Stores::Negated) return static_cast<std::int8_t>(b[0]);
    return b[0];
}

// One row of kBars: the names of the bar and its value box, the rule that turns a position into a
// value, and the byte offset where the value must land.
struct BarCase {
    const char* bar;
    const char* box;
    Stores stores;
    std::size_t field;
    int config;  // one that shows the bar
};

// GoogleTest finds this overload by argument lookup, so it has to stay in the namespace of
// BarCase. It makes a failure name the bar instead of dumping the struct's bytes.
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.bar; }

#define AT(field) offsetof(PatchRecord, field)
using enum Stores;
// Several bars share a field: Eq5Amp3 and EqAmp2 both use EqAmp2, and ChorusSpeed uses PitchSpeed
// with another text rule. For the array fields, such as TapPan and ModAmp, the offset is that of
// element 0, so those rows count on the first tap and the first slot being selected. The box name
// is listed separately because it does not follow from the bar name: EqAmp1 has Eq3Amp1Val and
// PreOutLevel has PreOutVal.
const BarCase kBars[] = {
    {"PreComp", "PreCompVal", Inverted, AT(PreComp), 0},
    {"PreOd", "PreOdVal", Inverted, AT(PreOd), 0},
    {"PreDist", "PreDistVal", Inverted, AT(PreDist), 0},
    {"PreGate", "PreGateVal", Inverted, AT(PreGate), 0},
    {"PreOutLevel", "PreOutVal", Inverted, AT(PreOutLevel), 0},
    {"EqAmp1", "Eq3Amp1Val", EqGain, AT(EqAmp1), 0},
    {"EqAmp2", "Eq3Amp2Val", EqGain, AT(EqAmp2), 0},
    {"EqAmp3", "Eq3Amp3Val", EqGain, AT(EqAmp3), 4},
    {"EqFreq1", "EqFreq1Val", Direct16, AT(EqFreq1), 0},
    {"EqFreq2", "EqFreq2Val", Direct16, AT(EqFreq2), 4},
    {"EqFreq3", "EqFreq3Val", Direct16, AT(EqFreq3), 0},
    {"EqQ2", "EqQ2Val", Direct, AT(EqQ2), 0},
    {"Eq5Amp1", "Eq5Amp1Val", EqGain, AT(EqAmp1), 3},
    {"Eq5Amp2", "Eq5Amp2Val", EqGain, AT(Eq5Amp2), 3},
    {"Eq5Amp3", "Eq5Amp3Val", EqGain, AT(EqAmp2), 3},
    {"Eq5Amp4", "Eq5Amp4Val", EqGain, AT(Eq5Amp4), 3},
    {"Eq5Amp5", "Eq5Amp5Val", EqGain, AT(EqAmp3), 3},
    {"Eq5Freq1", "Eq5Freq1Val", Direct16, AT(EqFreq1), 3},
    {"Eq5Freq2", "Eq5Freq2Val", Direct16, AT(Eq5Freq2), 3},
    {"Eq5Freq3", "Eq5Freq3Val", Direct16, AT(EqFreq2), 3},
    {"Eq5Freq4", "Eq5Freq4Val", Direct16, AT(Eq5Freq4), 3},
    {"Eq5Freq5", "Eq5Freq5Val", Direct16, AT(EqFreq3), 3},
    {"Eq5Q2", "Eq5Q2Val", Direct, AT(Eq5Q2), 3},
    {"Eq5Q3", "Eq5Q3Val", Direct, AT(EqQ2), 3},
    {"Eq5Q4", "Eq5Q4Val", Direct, AT(Eq5Q4), 3},
    {"MixDirect", "MixDirectVal", Inverted, AT(MixDirect), 0},
    {"MixMaster", "MixMasterVal", Inverted, AT(MixMaster), 0},
    {"MixPreampEq", "MixPreampEqVal", Inverted, AT(MixPreEq), 0},
    {"MixPitch", "MixPitchVal", Inverted, AT(MixPitch), 3},
    {"MixDelay", "MixDelayVal", Inverted, AT(MixDelay), 0},
    {"MixReverb", "MixReverbVal", Inverted, AT(MixReverb), 0},
    {"MixLeslieRingModReson", "MixLeslieRingModResonVal", Inverted, AT(MixLeslie), 1},
    {"ModSpeed", "ModSpeedVal", Inverted, AT(ModSpeed), 0},
    {"ModDepth", "ModDepthVal", Inverted, AT(ModDepth), 0},
    {"ModAmp", "ModAmpVal", Signed, AT(ModAmp), 0},
    {"PitchSpeed", "PitchSpeedVal", Inverted, AT(PitchSpeed), 0},
    {"PitchDepth", "PitchDepthVal", Inverted, AT(PitchDepth), 3},
    {"PitchFeedback", "PitchFeedbackVal", Inverted, AT(PitchFeedback), 0},
    {"ChorusSpeed", "ChorusSpeedVal", InvertedPlus1, AT(PitchSpeed), 4},
    {"ChorusDepth", "ChorusDepthVal", InvertedPlus1, AT(PitchDepth), 4},
    {"ReverbPreDelay", "ReverbPreDelayVal", InvertedPlus1, AT(ReverbPreDelay), 0},
    {"ReverbDecay", "ReverbDecayVal", Inverted, AT(ReverbDecay), 1},
    {"ReverbLowDecay", "ReverbLowDecayVal", Inverted, AT(ReverbLowDecay), 0},
    {"ReverbHighDecay", "ReverbHighDecayVal", Inverted, AT(ReverbHighDecay), 5},
    {"ReverbDensity", "ReverbDensityVal", Inverted, AT(ReverbDensity), 0},
    {"ReverbDiffusion", "ReverbDiffusionVal", Inverted, AT(ReverbDiffusion), 6},
    {"ReverbGateHold", "ReverbGateHoldVal", Inverted, AT(ReverbGateHold), 0},
    {"ReverbGateRelease", "ReverbGateReleaseVal", Inverted, AT(ReverbGateRelease), 0},
    {"ReverbGateLevel", "ReverbGateLevelVal", Inverted, AT(ReverbGateLevel), 4},
    {"ReverbInMix", "ReverbInMixVal", Signed, AT(ReverbInMix), 0},
    {"ReverbPreMix", "ReverbPreMixVal", Signed, AT(ReverbPreMix), 4},
    {"TapDelay", "TapDelayVal", Inverted, AT(TapDelay), 3},
    {"TapPan", "TapPanVal", Inverted, AT(TapPan), 3},
    {"TapVol", "TapVolVal", Inverted, AT(TapVol), 3},
    {"TapFeedback", "TapFeedbackVal", Inverted, AT(TapFeedback), 3},
    {"DelayInMix", "DelayInMixVal", Negated, AT(DelayInMix), 0},
    {"DelayLeft", "DelayLeftVal", Inverted16, AT(DelayLeft), 0},
    {"DelayRight", "DelayRightVal", Inverted16, AT(DelayRight), 0},
    {"DelayLeftFBack", "DelayLeftFBackVal", Inverted, AT(DelayLeftFBack), 2},
    {"DelayRighFBack", "DelayRightFBackVal", Inverted, AT(DelayRightFBack), 0},
    {"RingModSS", "RingModSSVal", Inverted16, AT(RingModSS), 5},
    {"RingModInMix", "RingModInMixVal", Negated, AT(RingModInMix), 5},
    {"RingModOutMix", "RingModOutMixVal", Negated, AT(RingModOutMix), 5},
};

// The parameter interface is mixed in beside the fixture, so these tests share EditorFixture with
// the unparameterized ones and still get a row through GetParam.
class BarEditTest : public EditorFixture, public ::testing::WithParamInterface<BarCase> {};

// The bar stores its field through its kind, and nothing else changes.
TEST_P(BarEditTest, MovingTheBarStoresItsFieldOnly) {
    const BarCase& c = GetParam();
    // A reference, so the checks below see what the editor writes into the bank. A copy would stay
    // at its old values.
    PatchRecord& patch = PatchBank[kPatch];
    // Configuration and delay mode go in before SelectPatch, because showing the patch decides
    // from them which sections are visible.
    patch.QuadConfig = static_cast<std::uint8_t>(c.config);
    patch.DelayMode = c.config == 3 ? 3 : 1;  // the taps, or both channels
    SelectPatch(editor, kPatch);
    // Taken after the patch is shown and before the move, so the later comparison covers the
    // effect of the move alone.
    PatchRecord before = patch;

    auto* bar = panel->findChild<tw::forms::TrackBar*>(c.bar);
    auto* box = panel->findChild<tw::forms::EditBox*>(c.box);
    // isVisibleTo asks whether the bar would be seen if the panel were, so the panel itself need
    // not be on screen. A failure ends the test here, as a row with the wrong configuration would
    // be testing a hidden bar.
    ASSERT_TRUE(bar->isVisibleTo(panel.get()));
    // One step above the middle. From 0 to 99 this gives 50, which stores 49 when inverted, so a
    // missing inversion shows. On a bar centred on zero it gives 1 rather than 0, where a wrong
    // sign would go unnoticed.
    const int p = (bar->Min() + bar->Max()) / 2 + 1;
    MoveBar(bar, p);

    const int stored = Expected(c.stores, bar->Max(), p);
    EXPECT_EQ(FieldAt(patch, c.field, c.stores), stored);
    EXPECT_EQ(box->Text(), ExpectedText(c.stores, stored, p));
    EXPECT_EQ(bar->Hint(), box->Text());
    // The edited field is set back in a copy, and then the whole record is compared. A move that
    // also touched a neighbouring byte, such as the one after a one-byte field, fails here even
    // though its own field is right.
    PatchRecord others = patch;
    std::memcpy(Bytes(others) + c.field, Bytes(before) + c.field, Width(c.stores));
    EXPECT_EQ(std::memcmp(&others, &before, sizeof before), 0);
}

INSTANTIATE_TEST_SUITE_P(Bars, BarEditTest, ::testing::ValuesIn(kBars));

// Worked out by hand from the bar kinds: a position, the value it stores and
// what the box then reads.
struct LiteralEdit {
    const char* bar;
    int config;
    int position;
    // Reads the field through a function instead of an offset, so a row can name an array element
    // such as TapPan[2] and a signed field keeps its sign when it becomes an int.
    std::function<int(const PatchRecord&)> field;
    int stored;
    const char* text;
};

// The position belongs in the name because a bar has several rows here, such as ChorusSpeed at 1
// and at 99.
void PrintTo(const LiteralEdit& c, std::ostream* os) { *os << c.bar << " at " << c.position; }

class BarEditLiterals : public EditorFixture, public ::testing::WithParamInterface<LiteralEdit> {};

TEST_P(BarEditLiterals, StoresTheValueThePositionStandsFor) {
    const LiteralEdit& c = GetParam();
    PatchRecord& patch = PatchBank[kPatch];
    patch.QuadConfig = static_cast<std::uint8_t>(c.config);
    patch.DelayMode = c.config == 3 ? 3 : 1;
    SelectPatch(editor, kPatch);
    // The boxes count from 1 and the arrays from 0: tap 3 is TapPan[2] and slot 8 is ModAmp[7],
    // the elements that the rows for those bars read. Both are typed for all rows, as the other
    // fields are not arrays.
    TypeInto(editor.TapNumber, "3");
    TypeInto(editor.ModNumber, "8");
    MoveBar(editor.Control<tw::forms::TrackBar>(c.bar), c.position);
    EXPECT_EQ(c.field(patch), c.stored);
    // The catalogue supplies the box name, so the rows need not repeat it.
    EXPECT_EQ(editor.Control<tw::forms::EditBox>(FindBar(c.bar)->valueBox)->Text(), c.text);
}

// ChorusSpeed ends at 99, so position 1 stores 98 and reads 99. RingModSS ends at 300: position 1
// stores 299, which does not fit in one byte. MixLeslieRingModReson is tried in configuration 5,
// where 99 - 30 = 69 must reach MixRingMod. Rows at the end of a range, such as PreGate at 17,
// check that the stored value comes down to exactly 0.
INSTANTIATE_TEST_SUITE_P(
    Bars, BarEditLiterals,
    ::testing::Values(
        LiteralEdit{"ChorusSpeed", 4, 1, [](const PatchRecord& p) { return int{p.PitchSpeed}; }, 98, "99"},
        LiteralEdit{"ChorusSpeed", 4, 99, [](const PatchRecord& p) { return int{p.PitchSpeed}; }, 0, "1"},
        LiteralEdit{"DelayInMix", 0, -99, [](const PatchRecord& p) { return int{p.DelayInMix}; }, 99, "99"},
        LiteralEdit{"RingModSS", 5, 1, [](const PatchRecord& p) { return int{p.RingModSS}; }, 299, "299"},
        LiteralEdit{"RingModSS", 5, 300, [](const PatchRecord& p) { return int{p.RingModSS}; }, 0, "0"},
        LiteralEdit{"EqAmp1", 0, -280, [](const PatchRecord& p) { return int{p.EqAmp1}; }, 560, "14"},
        LiteralEdit{"EqAmp1", 0, 280, [](const PatchRecord& p) { return int{p.EqAmp1}; }, 0, "-14"},
        LiteralEdit{"EqAmp1", 0, 1, [](const PatchRecord& p) { return int{p.EqAmp1}; }, 279, "-0.05"},
        LiteralEdit{"Eq5Amp3", 3, 3, [](const PatchRecord& p) { return int{p.EqAmp2}; }, 277, "-0.15"},
        LiteralEdit{"Eq5Q3", 3, 200, [](const PatchRecord& p) { return int{p.EqQ2}; }, 200, "200"},
        LiteralEdit{"ReverbPreDelay", 0, 1, [](const PatchRecord& p) { return int{p.ReverbPreDelay}; }, 139, "140"},
        LiteralEdit{"TapPan", 3, 90, [](const PatchRecord& p) { return int{p.TapPan[2]}; }, 9, "9"},
        LiteralEdit{"ModAmp", 0, -50, [](const PatchRecord& p) { return int{p.ModAmp[7]}; }, -50, "-50"},
        LiteralEdit{"MixLeslieRingModReson", 5, 30, [](const PatchRecord& p) { return int{p.MixRingMod}; }, 69, "69"},
        LiteralEdit{"DelayRighFBack", 0, 10, [](const PatchRecord& p) { return int{p.DelayRightFBack}; }, 89, "89"},
        LiteralEdit{"PreGate", 0, 17, [](const PatchRecord& p) { return int{p.PreGate}; }, 0, "0"}));

using EditingTest = EditorFixture;

// Bands 1, 3 and 5 of the 5-band EQ are the 3-band EQ: an edit on either
// shows on the other.
TEST_F(EditingTest, TheThreeBandAndFiveBandEqShareTheirBands) {
    // The five-band control is first in each pair. The numbering differs between the two
    // equalizers: band 3 of five is band 2 of three, and band 5 is band 3.
    const std::pair<const char*, const char*> shared[] = {
        {"Eq5Freq1", "EqFreq1"}, {"Eq5Amp1", "EqAmp1"}, {"Eq5Freq3", "EqFreq2"}, {"Eq5Amp3", "EqAmp2"},
        {"Eq5Q3", "EqQ2"},       {"Eq5Freq5", "EqFreq3"}, {"Eq5Amp5", "EqAmp3"},
    };
    PatchBank[kPatch].QuadConfig = 3;
    SelectPatch(editor, kPatch);
    for (const auto& [five, three] : shared) {
        auto* fiveBar = panel->findChild<tw::forms::TrackBar*>(five);
        auto* threeBar = panel->findChild<tw::forms::TrackBar*>(three);
        SCOPED_TRACE(five);
        // Starts each round in the five-band layout, whatever the previous round left selected.
        ClickItem(editor.QuadConfig, 3);
        // The two positions lie in different parts of the range, so a bar left standing from the
        // first half cannot pass the second. From -280 to 280, p is -140 and q is 280 - 186 = 94.
        const int p = fiveBar->Min() + (fiveBar->Max() - fiveBar->Min()) / 4;
        MoveBar(fiveBar, p);
        ClickItem(editor.QuadConfig, 0);
        // The bar has not been moved itself, so it can stand at p just because changing the
        // configuration showed the shared field on it.
        EXPECT_EQ(threeBar->Position(), p);
        const int q = threeBar->Max() - (threeBar->Max() - threeBar->Min()) / 3;
        MoveBar(threeBar, q);
        // Read while the three-band equalizer is shown, then held against the five-band box once
        // the configuration has changed.
        const QString threeText = panel->findChild<tw::forms::EditBox*>(FindBar(three)->valueBox)->Text();
        ClickItem(editor.QuadConfig, 3);
        EXPECT_EQ(fiveBar->Position(), q);
        EXPECT_EQ(panel->findChild<tw::forms::EditBox*>(QString(five) + "Val")->Text(), threeText);
    }
}

// One bar serves two fields, chosen by PrePostEq. The different start values 12 and 34 tell which
// of them is on screen.
TEST_F(EditingTest, WithPostEqThePreampEqLevelStoresThePostEqLevel) {
    PatchBank[kPatch].MixPreEq = 12;
    PatchBank[kPatch].MixPostEq = 34;
    SelectPatch(editor, kPatch);
    ClickItem(editor.PrePostEq, 1);
    EXPECT_EQ(PatchBank[kPatch].PrePostEq, 1);
    EXPECT_EQ(editor.Control<tw::forms::Label>("PreAmpEq")->Caption(), "Eq");
    EXPECT_EQ(editor.MixPreampEqVal->Text(), "34");

    MoveBar(editor.MixPreampEq, 60);
    EXPECT_EQ(PatchBank[kPatch].MixPostEq, 99 - 60);
    // The pre-equalizer level must survive the edit, because switching back shows it again: 99 -
    // 12 puts the bar at 87.
    EXPECT_EQ(PatchBank[kPatch].MixPreEq, 12);

    ClickItem(editor.PrePostEq, 0);
    EXPECT_EQ(PatchBank[kPatch].PrePostEq, 0);
    EXPECT_EQ(editor.Control<tw::forms::Label>("PreAmpEq")->Caption(), "Preamp");
    EXPECT_EQ(editor.MixPreampEq->Position(), 99 - 12);
}

TEST_F(EditingTest, TheOutputModulationButtonsStoreTheTypeAndEnableDepthAndSpeed) {
    // The order makes the controls change state between clicks: enabled by Trem, disabled by None,
    // enabled again by Pan. With None last, enabling them again would not be tested.
    const std::tuple<tw::forms::RadioButton*, int, bool> clicks[] = {
        {editor.MixModTrem, 1, true}, {editor.MixModNone, 0, false}, {editor.MixModPan, 2, true},
    };
    SelectPatch(editor, kPatch);
    for (const auto& [button, type, enabled] : clicks) {
        button->click();
        EXPECT_EQ(PatchBank[kPatch].MixModType, type);
        // The element type is spelled out because the list mixes bars, boxes and labels, from
        // which no common pointer type could be deduced.
        for (QWidget* control : std::initializer_list<QWidget*>{editor.Control<tw::forms::TrackBar>("ModDepth"), editor.Control<tw::forms::EditBox>("ModDepthVal"), editor.Control<tw::forms::Label>("Depth"),
                                                               editor.Control<tw::forms::TrackBar>("ModSpeed"), editor.Control<tw::forms::EditBox>("ModSpeedVal"), editor.Control<tw::forms::Label>("Speed")}) {
            EXPECT_EQ(control->isEnabled(), enabled) << control->objectName().toStdString() << " type " << type;
        }
    }
}

TEST_F(EditingTest, TheTapBarsShowAndStoreTheTapOfTheTapNumber) {
    PatchRecord& patch = PatchBank[kPatch];
    patch.QuadConfig = 3;
    patch.DelayMode = 3;
    // Four different values, so that a bar tied to the wrong tap array shows a wrong number.
    patch.TapDelay[2] = 21;
    patch.TapVol[2] = 22;
    patch.TapPan[2] = 23;
    patch.TapFeedback[2] = 24;
    SelectPatch(editor, kPatch);
    TypeInto(editor.TapNumber, "3");
    EXPECT_EQ(editor.Control<tw::forms::EditBox>("TapDelayVal")->Text(), "21");
    EXPECT_EQ(editor.Control<tw::forms::EditBox>("TapVolVal")->Text(), "22");
    EXPECT_EQ(editor.Control<tw::forms::TrackBar>("TapPan")->Position(), 99 - 23);
    EXPECT_EQ(editor.Control<tw::forms::EditBox>("TapFeedbackVal")->Text(), "24");

    MoveBar(editor.Control<tw::forms::TrackBar>("TapPan"), 90);
    EXPECT_EQ(patch.TapPan[2], 9);
    // The first tap and the one after the edited tap must keep their values. The check counts on
    // the record starting with zeros there.
    EXPECT_EQ(patch.TapPan[0], 0);
    EXPECT_EQ(patch.TapPan[3], 0);
}

TEST_F(EditingTest, TheAmplitudeOfModulationSlotEightStoresIntoItsLastElement) {
    PatchBank[kPatch].ModSource[7] = 77;
    SelectPatch(editor, kPatch);
    TypeInto(editor.ModNumber, "8");
    EXPECT_EQ(editor.ModSource->Text(), "77");
    MoveBar(editor.Control<tw::forms::TrackBar>("ModAmp"), -50);
    EXPECT_EQ(PatchBank[kPatch].ModAmp[7], -50);
    EXPECT_EQ(editor.Control<tw::forms::EditBox>("ModAmpVal")->Text(), "-50");
    // A slot number off by one, or a write to the first element, would show up in one of the seven
    // slots before the last.
    for (int s = 0; s < 7; ++s) EXPECT_EQ(PatchBank[kPatch].ModAmp[s], 0) << s;
}

// The MISC level is the level of the configuration's own effect.
TEST_F(EditingTest, TheMiscLevelStoresTheLevelOfTheConfigurationsEffect) {
    // Each configuration number also serves as the patch number, so a case works on a record that
    // the previous ones have not touched.
    const std::pair<int, std::size_t> cases[] = {{1, AT(MixLeslie)}, {5, AT(MixRingMod)}, {6, AT(MixPitch)}};
    for (const auto& [config, field] : cases) {
        PatchRecord& patch = PatchBank[config];
        patch.QuadConfig = static_cast<std::uint8_t>(config);
        SelectPatch(editor, config);
        PatchRecord before = patch;
        MoveBar(editor.MixLeslieRingModReson, 30);
        EXPECT_EQ(Bytes(patch)[field], 99 - 30) << config;
        // Accepts the one byte that was just checked. The comparison then fails if, for example,
        // MixPitch changed along with MixRingMod.
        Bytes(before)[field] = Bytes(patch)[field];
        EXPECT_EQ(std::memcmp(&before, &patch, sizeof patch), 0) << config;
    }
}

// The name is cut to 14 characters, zero bytes fill the rest of them, and
// the terminator position is never written.
TEST_F(EditingTest, TypingANameStoresItsFirstFourteenCharacters) {
    // The short name follows a long one, so characters left over from the first would show in the
    // zero-filled rest. The zeros are added as std::string because a plain literal would end at
    // the first of them: 4 + 10 and 12 + 2 both give 14. The literal is split before its last e,
    // which would otherwise be read as part of the hex escape.
    const std::pair<QString, std::string> cases[] = {
        {"Twenty characters!!!", "Twenty charact"},
        {"Lead", std::string("Lead") + std::string(10, '\0')},
        {QString::fromLatin1("Cr\xe8me br\xfbl\xe9" "e"), "Cr\xe8me br\xfbl\xe9" "e" + std::string(2, '\0')},
    };
    SelectPatch(editor, kPatch);
    // A marker in the fifteenth byte, set once the patch is shown. A write of a terminator or of
    // one character too many would replace it.
    PatchBank[kPatch].Name[14] = 'X';
    for (const auto& [typed, stored] : cases) {
        TypeInto(editor.EditQuadPatchName, typed);
        // The explicit length keeps the zero bytes in the comparison. Built from the pointer
        // alone, the string would stop at the first one.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(PatchBank[kPatch].Name), 14), stored);
        EXPECT_EQ(PatchBank[kPatch].Name[14], 'X');
    }
}

// The box refuses, as they are typed, the characters beyond the fourteenth
// and those that a name byte cannot hold.
TEST_F(EditingTest, TheNameBoxTakesWhatTheNameCanHold) {
    SelectPatch(editor, kPatch);
    TypeInto(editor.EditQuadPatchName, "Crunchy Lead Solo Boost");
    EXPECT_EQ(editor.EditQuadPatchName->Text(), "Crunchy Lead S");
    // This character is outside Latin-1 and has no single-byte form, so the box must keep its
    // earlier text.
    TypeInto(editor.EditQuadPatchName, QString::fromUtf8("\u263A"));
    EXPECT_EQ(editor.EditQuadPatchName->Text(), "Crunchy Lead S");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(PatchBank[kPatch].Name), 15),
              std::string("Crunchy Lead S") + '\0');
    // Moves the cursor to the end and drops a selection, so that Backspace removes just the last
    // character.
    editor.EditQuadPatchName->end(false);
    QTest::keyClick(editor.EditQuadPatchName, Qt::Key_Backspace);
    // Both special characters are beyond ASCII but within Latin-1, so each fits in one byte and is
    // accepted.
    TypeInto(editor.EditQuadPatchName, QString::fromLatin1("Caf\xE9 \xA9"));
    EXPECT_EQ(editor.EditQuadPatchName->Text(), QString::fromLatin1("Caf\xE9 \xA9"));
}

TEST_F(EditingTest, ChoosingConfigurationFourHidesTheDelayAtOnce) {
    SelectPatch(editor, kPatch);
    // If the group were hidden from the start, the last check would pass without the click having
    // done anything.
    ASSERT_FALSE(editor.Control<tw::forms::GroupBox>("PanelQuadDelay")->isHidden());
    ClickItem(editor.QuadConfig, 4);
    EXPECT_EQ(PatchBank[kPatch].QuadConfig, 4);
    EXPECT_TRUE(editor.Control<tw::forms::GroupBox>("PanelQuadDelay")->isHidden());
}

TEST_F(EditingTest, PickingMultitapShowsTheTapGroupWithTheChosenTap) {
    PatchBank[kPatch].QuadConfig = 3;
    // Tap 2 is element 1. The number is typed before Multitap is picked, so the group must come up
    // with that tap's level rather than the first tap's.
    PatchBank[kPatch].TapVol[1] = 45;
    SelectPatch(editor, kPatch);
    TypeInto(editor.TapNumber, "2");
    ClickItem(editor.DelayMode, 3);
    EXPECT_EQ(PatchBank[kPatch].DelayMode, 3);
    EXPECT_TRUE(editor.Control<tw::forms::GroupBox>("DelayTap")->isVisibleTo(panel.get()));
    EXPECT_EQ(editor.Control<tw::forms::EditBox>("TapVolVal")->Text(), "45");
}

TEST_F(EditingTest, TheEqModeStoresAndShowsTheResonator) {
    SelectPatch(editor, kPatch);
    ClickItem(editor.Eq3Mode, 1);
    EXPECT_EQ(PatchBank[kPatch].EqMode, 1);
    EXPECT_FALSE(editor.Control<tw::forms::GroupBox>("QuadResonator")->isHidden());
    ClickItem(editor.Eq3Mode, 0);
    EXPECT_EQ(PatchBank[kPatch].EqMode, 0);
    EXPECT_TRUE(editor.Control<tw::forms::GroupBox>("QuadResonator")->isHidden());

    // EqMode is 0 again at this point, so the click in the five-band mode group is a real change.
    // That group stores into the same field as the three-band one.
    PatchBank[kPatch].QuadConfig = 3;
    SelectPatch(editor, kPatch);
    ClickItem(editor.Eq5Mode, 1);
    EXPECT_EQ(PatchBank[kPatch].EqMode, 1);
    EXPECT_FALSE(editor.Control<tw::forms::GroupBox>("QuadResonator")->isHidden());
}

// Enter in the resonator number lays the resonator out again from the record.
// The box takes no input while no field is bound to it, so its key handler is
// called as the box would call it.
TEST_F(EditingTest, EnterInTheResonatorNumberRedoesTheResonatorLayout) {
    SelectPatch(editor, kPatch);
    ASSERT_TRUE(editor.Control<tw::forms::GroupBox>("QuadResonator")->isHidden());
    // Written straight into the record after it was shown, so the window does not know of it yet.
    // The resonator can appear just by the key handler reading the record again.
    PatchBank[kPatch].EqMode = 1;
    editor.ResNumberKeyDown(editor.ResNumber, tw::forms::kKeyEnter);
    EXPECT_FALSE(editor.Control<tw::forms::GroupBox>("QuadResonator")->isHidden());
}

// The graphic bands and the Leslie bars show how far they stand from their
// bottom end; only the bands store.
TEST_F(EditingTest, TheGraphicBandsStoreTheirLevelAndTheLeslieBarsNothing) {
    PatchBank[kPatch].QuadConfig = 2;
    // The memset relies on the bands being single bytes that lie next to each other, starting at
    // GEQ_16Hz.
    std::memset(&PatchBank[kPatch].GEQ_16Hz, 5, tw::kGraphicBands);  // shown at -5, where no move below goes
    SelectPatch(editor, kPatch);
    const std::pair<tw::forms::TrackBar*, std::size_t> bands[] = {
        {editor.Control<tw::forms::TrackBar>("GEQ_16Hz"), AT(GEQ_16Hz)}, {editor.Control<tw::forms::TrackBar>("GEQ_32Hz"), AT(GEQ_32Hz)}, {editor.Control<tw::forms::TrackBar>("GEQ_62Hz"), AT(GEQ_62Hz)},
        {editor.Control<tw::forms::TrackBar>("GEQ_126Hz"), AT(GEQ_126Hz)}, {editor.Control<tw::forms::TrackBar>("GEQ_250Hz"), AT(GEQ_250Hz)}, {editor.Control<tw::forms::TrackBar>("GEQ_500Hz"), AT(GEQ_500Hz)},
        {editor.Control<tw::forms::TrackBar>("GEQ_1KHz"), AT(GEQ_1KHz)}, {editor.Control<tw::forms::TrackBar>("GEQ_2KHz"), AT(GEQ_2KHz)}, {editor.Control<tw::forms::TrackBar>("GEQ_4KHz"), AT(GEQ_4KHz)},
        {editor.Control<tw::forms::TrackBar>("GEQ_8KHz"), AT(GEQ_8KHz)}, {editor.Control<tw::forms::TrackBar>("GEQ_16KHz"), AT(GEQ_16KHz)},
    };
    // The positions climb in steps of two over the eleven bands, from -14 to 6. Each band
    // therefore gets its own level, from 14 down to -6, and a bar tied to its neighbour's field is
    // noticed.
    int p = -14;  // the top
    for (const auto& [bar, field] : bands) {
        MoveBar(bar, p);
        EXPECT_EQ(bar->Hint(), QString::number(-p));  // the band's level
        // The signed cast is needed from the ninth band on, where the level is below zero:
        // position 6 stores -6, the byte 250.
        EXPECT_EQ(static_cast<std::int8_t>(Bytes(PatchBank[kPatch])[field]), -p);
        p += 2;
    }

    PatchBank[kPatch].QuadConfig = 1;
    SelectPatch(editor, kPatch);
    // Copied after the configuration has been changed and shown, so it holds that change and the
    // comparison is left with the two Leslie moves.
    const PatchRecord before = PatchBank[kPatch];
    MoveBar(editor.Control<tw::forms::TrackBar>("LeslieSpeed"), 10);
    MoveBar(editor.Control<tw::forms::TrackBar>("LeslieDepth"), 98);
    // The hint counts down from 98, so position 10 reads 88 and position 98 reads 0.
    EXPECT_EQ(editor.Control<tw::forms::TrackBar>("LeslieSpeed")->Hint(), "88");
    EXPECT_EQ(editor.Control<tw::forms::TrackBar>("LeslieDepth")->Hint(), "0");
    EXPECT_EQ(std::memcmp(&before, &PatchBank[kPatch], sizeof before), 0);
}

// Controls that showing a patch sets as well store the user's own edits.
struct UserEdit {
    const char* what;
    int config;
    // The user's action itself, run on the editor after the patch is shown. It may take several
    // steps, as the row for slot 4 does.
    std::function<void(QuadEditor&)> edit;
    std::size_t field;
    int stored;
};

void PrintTo(const UserEdit& c, std::ostream* os) { *os << c.what; }

// Each row picks something other than the 0 a field starts with, so that the edit is a change. A
// typed source of 200 is stored as the limit 126, and one step up from 0 stores 1. The fields are
// single bytes, so one offset is enough to check and to level them.
const UserEdit kUserEdits[] = {
    {"PreTone", 0, [](QuadEditor& e) { ClickItem(e.Control<tw::forms::RadioGroup>("PreTone"), 2); }, AT(PreTone), 2},
    {"CabSim", 0, [](QuadEditor& e) { ClickItem(e.Control<tw::forms::RadioGroup>("CabSim"), 1); }, AT(CabSim), 1},
    {"PitchMode", 0, [](QuadEditor& e) { ClickItem(e.Control<tw::forms::RadioGroup>("PitchMode"), 5); }, AT(PitchMode), 5},
    {"PitchInput", 3, [](QuadEditor& e) { ClickItem(e.Control<tw::forms::RadioGroup>("PitchInput"), 1); }, AT(PitchInput), 1},
    {"PitchWave", 0, [](QuadEditor& e) { ClickItem(e.Control<tw::forms::RadioGroup>("PitchWave"), 1); }, AT(PitchWave), 1},
    {"ReverbType", 1, [](QuadEditor& e) { ClickItem(e.Control<tw::forms::RadioGroup>("ReverbType"), 4); }, AT(ReverbType), 4},
    {"ReverbInput1", 0, [](QuadEditor& e) { ClickItem(e.Control<tw::forms::RadioGroup>("ReverbInput1"), 3); }, AT(ReverbInput1), 3},
    {"ReverbInput2", 4, [](QuadEditor& e) { ClickItem(e.Control<tw::forms::RadioGroup>("ReverbInput2"), 1); }, AT(ReverbInput2), 1},
    {"DelayInput", 0, [](QuadEditor& e) { ClickItem(e.Control<tw::forms::RadioGroup>("DelayInput"), 1); }, AT(DelayInput), 1},
    {"GEQPreset", 2, [](QuadEditor& e) { ClickItem(e.Control<tw::forms::RadioGroup>("GEQPreset"), 5); }, AT(GEQPreset), 5},
    {"BassBoost", 0, [](QuadEditor& e) { e.Control<tw::forms::CheckBox>("BassBoost")->click(); }, AT(BassBoost), 1},
    {"EffectLoopIn", 0, [](QuadEditor& e) { e.Control<tw::forms::CheckBox>("EffectLoopIn")->click(); }, AT(EffectLoopIn), 1},
    {"ReverbGateOn", 0, [](QuadEditor& e) { e.Control<tw::forms::CheckBox>("ReverbGateOn")->click(); }, AT(ReverbGateOn), 1},
    {"ModSource typed", 0, [](QuadEditor& e) { TypeInto(e.ModSource, "99"); }, AT(ModSource), 99},
    {"ModSource typed beyond the sources", 0, [](QuadEditor& e) { TypeInto(e.ModSource, "200"); }, AT(ModSource), 126},
    {"ModSource stepped", 0, [](QuadEditor& e) { e.UpDownModSource->Click(true); }, AT(ModSource), 1},
    {"ModSource of slot 4", 0,
     [](QuadEditor& e) {
         // The slot number has to come first, since a source typed before it would go into the
         // slot selected until then. Slot 4 is the fourth element, hence the offset + 3.
         TypeInto(e.ModNumber, "4");
         TypeInto(e.ModSource, "12");
     },
     AT(ModSource) + 3, 12},
    {"ModTarget", 0, [](QuadEditor& e) { QTest::keyClick(e.ModTarget, Qt::Key_Down); }, AT(ModTarget), 1},
};

class UserEditTest : public EditorFixture, public ::testing::WithParamInterface<UserEdit> {};

TEST_P(UserEditTest, StoresTheUsersEditAndNothingElse) {
    const UserEdit& c = GetParam();
    PatchRecord& patch = PatchBank[kPatch];
    patch.QuadConfig = static_cast<std::uint8_t>(c.config);
    SelectPatch(editor, kPatch);
    PatchRecord before = patch;
    c.edit(editor);
    EXPECT_EQ(Bytes(patch)[c.field], c.stored);
    Bytes(before)[c.field] = Bytes(patch)[c.field];
    EXPECT_EQ(std::memcmp(&before, &patch, sizeof patch), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, UserEditTest, ::testing::ValuesIn(kUserEdits));

// The limit applies to typing: the box falls back to the stored 126. A record that already holds
// 200 is still shown as 200, as the display tests check.
TEST_F(EditingTest, ASourceBeyondTheSourcesShowsWhatIsStored) {
    SelectPatch(editor, kPatch);
    TypeInto(editor.ModSource, "200");
    EXPECT_EQ(editor.ModSource->Text(), "126");
}

// While the tap number box holds no number, no edit reaches the patch.
// Only the tap controls depend on the tap number. On a multitap patch the
// user empties the tap number box and picks Mono, which hides the box still
// empty: every other control still stores, on any patch, and the
// configuration lays the window out; the tap bars, back with Multitap, store
// nothing until a tap is chosen, and the box says so.
TEST_F(EditingTest, AnEmptyTapNumberStopsOnlyTheTapControls) {
    PatchBank[kPatch].QuadConfig = 3;
    PatchBank[kPatch].DelayMode = 3;
    SelectPatch(editor, kPatch);
    // Emptied by keystrokes, as a user would do it, so the box goes through its own input handling
    // and not through a setter.
    editor.TapNumber->selectAll();
    QTest::keyClick(editor.TapNumber, Qt::Key_Backspace);
    ClickItem(editor.DelayMode, 0);
    EXPECT_EQ(PatchBank[kPatch].DelayMode, 0);
    EXPECT_TRUE(editor.Control<tw::forms::GroupBox>("DelayTap")->isHidden());
    MoveBar(editor.Control<tw::forms::TrackBar>("PreComp"), 3);
    // This bar ends at 7, so position 3 stores 4.
    EXPECT_EQ(PatchBank[kPatch].PreComp, 4);
    SelectPatch(editor, kPatch + 1);
    TypeInto(editor.EditQuadPatchName, "Typed");
    EXPECT_EQ(tw::editor::PatchNameText(PatchBank[kPatch + 1].Name), "Typed");
    ClickItem(editor.QuadConfig, 4);
    EXPECT_EQ(PatchBank[kPatch + 1].QuadConfig, 4);
    EXPECT_TRUE(editor.Control<tw::forms::GroupBox>("PanelQuadDelay")->isHidden());  // laid out for it

    SelectPatch(editor, kPatch);
    ClickItem(editor.DelayMode, 3);
    // Copied after Multitap has been stored, so that the delay mode does not count as a change
    // made by the tap bar.
    const PatchRecord before = PatchBank[kPatch];
    auto* tapVol = editor.Control<tw::forms::TrackBar>("TapVol");
    EXPECT_FALSE(tapVol->isEnabled());
    EXPECT_FALSE(editor.TapNumber->toolTip().isEmpty());
    // Moves the disabled bar all the same: being disabled is not taken as proof that an arriving
    // move stores nothing.
    MoveBar(tapVol, 10);
    EXPECT_EQ(std::memcmp(&before, &PatchBank[kPatch], sizeof before), 0);
    TypeInto(editor.TapNumber, "2");
    EXPECT_TRUE(tapVol->isEnabled());
    EXPECT_TRUE(editor.TapNumber->toolTip().isEmpty());
    // The same move as before, now with a tap chosen, so the tap number alone makes the
    // difference. It stores 99 - 10 = 89 for tap 2.
    MoveBar(tapVol, 10);
    EXPECT_EQ(PatchBank[kPatch].TapVol[1], 89);
}

// Edits go to the patch in the patch number box at the moment they arrive.
TEST_F(EditingTest, EditsGoToThePatchNowSelected) {
    SelectPatch(editor, 3);
    // Different positions for the two patches, read back after both edits. A write sent to the
    // wrong patch would leave 79 in patch 3 or a wrong value in patch 4.
    MoveBar(editor.Control<tw::forms::TrackBar>("MixDelay"), 10);
    SelectPatch(editor, 4);
    MoveBar(editor.Control<tw::forms::TrackBar>("MixDelay"), 20);
    EXPECT_EQ(PatchBank[3].MixDelay, 89);
    EXPECT_EQ(PatchBank[4].MixDelay, 79);
}

}  // namespace
