// Showing a patch: every control shows its field, in every configuration
// that shows its section.
#include <QKeyEvent>
#include <cstddef>
#include <cstring>
#include <functional>
#include <random>
#include <set>

#include "editor/BarCatalogue.h"
#include "editor/tests/FindBar.h"
#include "editor/PatchName.h"
#include "editor/ValueControls.h"
#include "editor/tests/EditorFixture.h"

using namespace tw;
using namespace tw::editor;
namespace forms = tw::forms;
using tw::PatchRecord;

namespace {

// Fills patch records, has the editor show them and reads the controls back. The sets here list
// configuration numbers; the tables use them to say where a control shows which field, and
// FillPatch and the read-back loop walk the same tables. The tap and slot boxes choose the array
// element on screen, so tests that need a certain one set the box before ShowPatch. Literal cases
// pin down exact positions and texts, and the remaining tests cover shared fields, values beyond a
// control's range and the rule that showing a patch leaves its record as it was.
const std::set<int> kAll = {0, 1, 2, 3, 4, 5, 6, 7};
// Leaves out configuration 7, in which the master level, the preamp output level and the
// modulation amplitude are not checked.
const std::set<int> kNotSampling = {0, 1, 2, 3, 4, 5, 6};
const std::set<int> kReverb = {0, 1, 4, 5, 6};
const std::set<int> kStereoDelay = {0, 1, 2, 5, 6, 7};  // shown with delay mode 1
// The stereo configurations plus 3, which shows the taps. The delay input and its mix level belong
// to both forms.
const std::set<int> kDelay = {0, 1, 2, 3, 5, 6, 7};
const std::set<int> kPitch = {0, 3};
const std::set<int> kEq3 = {0, 4};
const std::set<int> kPreEq = {0, 2, 4, 6};   // PrePostEq = configuration % 2
const std::set<int> kPostEq = {1, 3, 5, 7};

// The patch under test shows tap 3 and modulation slot 8.
constexpr int kTap = 2;
// Both constants count from 0. The number boxes count from 1, so the test writes them there with 1
// added.
constexpr int kSlot = 7;

// A field of the record by its offset, read and written as its bar's kind
// stores it.
int FieldAt(const PatchRecord& p, BarKind kind, std::size_t offset) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&p) + offset;
    switch (kind) {
        case BarKind::Inverted16:
        // These three kinds take two bytes, low byte first. A kind missing from this list would
        // lose all values above 255.
        case BarKind::Direct16:
        case BarKind::EqGain:
            return bytes[0] | bytes[1] << 8;
        case BarKind::Signed:
        case BarKind::SignedVertical:
        case BarKind::GraphicBand:
            // Sign-extends the byte, so that a stored 251 reads as -5.
            return static_cast<std::int8_t>(bytes[0]);
        default:
            return bytes[0];
    }
}

// The counterpart of FieldAt: a value written here reads back the same for the same kind. Masking
// turns a negative value into its two's complement byte, so -5 is stored as 251.
void SetFieldAt(PatchRecord& p, BarKind kind, std::size_t offset, int value) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(&p) + offset;
    bytes[0] = static_cast<std::uint8_t>(value & 0xFF);
    // The second byte is written for the two-byte kinds alone. For the others it belongs to the
    // next field, which would be overwritten.
    if (kind == BarKind::Inverted16 || kind == BarKind::Direct16 || kind == BarKind::EqGain)
        bytes[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Ties a bar to a field for a set of configurations. The same bar may have several rows with
// different fields, as long as their sets do not overlap.
struct ShownBar {
    const char* bar;
    std::size_t field;
    std::set<int> configs;
    bool hint;  // shown by a show routine, which writes the hint as well
};

#define AT(field) offsetof(PatchRecord, field)
// Within one configuration a field has one row, so FillPatch does not overwrite a value it has
// already placed for another bar. MixPreampEq shows the rule: its two rows split the
// configurations into even and odd, following PrePostEq. The tap and slot rows add the element
// number to the offset, which works because those elements are one byte each.
const ShownBar kShownBars[] = {
    {"ReverbPreDelay", AT(ReverbPreDelay), kReverb, true},
    {"ReverbInMix", AT(ReverbInMix), kReverb, true},
    {"ReverbPreMix", AT(ReverbPreMix), kReverb, true},
    {"ReverbLowDecay", AT(ReverbLowDecay), kReverb, true},
    {"ReverbHighDecay", AT(ReverbHighDecay), kReverb, true},
    {"ReverbDecay", AT(ReverbDecay), kReverb, true},
    {"ReverbDiffusion", AT(ReverbDiffusion), kReverb, true},
    {"ReverbDensity", AT(ReverbDensity), kReverb, true},
    {"ReverbGateHold", AT(ReverbGateHold), kReverb, true},
    {"ReverbGateRelease", AT(ReverbGateRelease), kReverb, true},
    {"ReverbGateLevel", AT(ReverbGateLevel), kReverb, true},
    {"DelayInMix", AT(DelayInMix), kDelay, true},
    {"DelayLeft", AT(DelayLeft), kStereoDelay, true},
    {"DelayLeftFBack", AT(DelayLeftFBack), kStereoDelay, true},
    {"DelayRight", AT(DelayRight), kStereoDelay, true},
    {"DelayRighFBack", AT(DelayRightFBack), kStereoDelay, true},
    {"TapDelay", AT(TapDelay) + kTap, {3}, true},
    {"TapVol", AT(TapVol) + kTap, {3}, true},
    {"TapPan", AT(TapPan) + kTap, {3}, true},
    {"TapFeedback", AT(TapFeedback) + kTap, {3}, true},
    {"PitchSpeed", AT(PitchSpeed), kPitch, true},
    {"PitchDepth", AT(PitchDepth), kPitch, true},
    {"PitchFeedback", AT(PitchFeedback), kPitch, true},
    {"ChorusSpeed", AT(PitchSpeed), {4}, true},
    {"ChorusDepth", AT(PitchDepth), {4}, true},
    {"RingModSS", AT(RingModSS), {5}, true},
    {"RingModInMix", AT(RingModInMix), {5}, true},
    {"RingModOutMix", AT(RingModOutMix), {5}, true},
    {"EqFreq1", AT(EqFreq1), kEq3, false},
    {"EqAmp1", AT(EqAmp1), kEq3, false},
    {"EqFreq2", AT(EqFreq2), kEq3, false},
    {"EqAmp2", AT(EqAmp2), kEq3, false},
    {"EqQ2", AT(EqQ2), kEq3, false},
    {"EqFreq3", AT(EqFreq3), kEq3, false},
    {"EqAmp3", AT(EqAmp3), kEq3, false},
    {"Eq5Freq1", AT(EqFreq1), {3}, false},
    {"Eq5Amp1", AT(EqAmp1), {3}, false},
    {"Eq5Freq2", AT(Eq5Freq2), {3}, false},
    {"Eq5Amp2", AT(Eq5Amp2), {3}, false},
    {"Eq5Q2", AT(Eq5Q2), {3}, false},
    {"Eq5Freq3", AT(EqFreq2), {3}, false},
    {"Eq5Amp3", AT(EqAmp2), {3}, false},
    {"Eq5Q3", AT(EqQ2), {3}, false},
    {"Eq5Freq4", AT(Eq5Freq4), {3}, false},
    {"Eq5Amp4", AT(Eq5Amp4), {3}, false},
    {"Eq5Q4", AT(Eq5Q4), {3}, false},
    {"Eq5Freq5", AT(EqFreq3), {3}, false},
    {"Eq5Amp5", AT(EqAmp3), {3}, false},
    {"GEQ_16Hz", AT(GEQ_16Hz), {2}, false},
    {"GEQ_32Hz", AT(GEQ_32Hz), {2}, false},
    {"GEQ_62Hz", AT(GEQ_62Hz), {2}, false},
    {"GEQ_126Hz", AT(GEQ_126Hz), {2}, false},
    {"GEQ_250Hz", AT(GEQ_250Hz), {2}, false},
    {"GEQ_500Hz", AT(GEQ_500Hz), {2}, false},
    {"GEQ_1KHz", AT(GEQ_1KHz), {2}, false},
    {"GEQ_2KHz", AT(GEQ_2KHz), {2}, false},
    {"GEQ_4KHz", AT(GEQ_4KHz), {2}, false},
    {"GEQ_8KHz", AT(GEQ_8KHz), {2}, false},
    {"GEQ_16KHz", AT(GEQ_16KHz), {2}, false},
    {"MixDirect", AT(MixDirect), kAll, false},
    {"MixMaster", AT(MixMaster), kNotSampling, false},
    {"MixPreampEq", AT(MixPreEq), kPreEq, false},
    {"MixPreampEq", AT(MixPostEq), kPostEq, false},
    {"MixPitch", AT(MixPitch), kPitch, false},
    {"MixLeslieRingModReson", AT(MixLeslie), {1}, false},
    {"MixLeslieRingModReson", AT(MixRingMod), {5}, false},
    {"MixLeslieRingModReson", AT(MixPitch), {6}, false},
    {"MixDelay", AT(MixDelay), kAll, false},
    {"MixReverb", AT(MixReverb), kAll, false},
    {"ModDepth", AT(ModDepth), kAll, false},
    {"ModSpeed", AT(ModSpeed), kAll, false},
    {"ModAmp", AT(ModAmp) + kSlot, kNotSampling, true},
    {"PreComp", AT(PreComp), kAll, false},
    {"PreOd", AT(PreOd), kAll, false},
    {"PreDist", AT(PreDist), kAll, false},
    {"PreGate", AT(PreGate), kAll, false},
    {"PreOutLevel", AT(PreOutLevel), kNotSampling, false},
};

struct ShownSelection {
    const char* group;
    std::size_t field;
    // Number of choices in the group. The valid stored values run from 0 to items - 1.
    int items;
    std::set<int> configs;
};

const ShownSelection kShownSelections[] = {
    {"ReverbType", AT(ReverbType), 5, kReverb},
    {"ReverbInput1", AT(ReverbInput1), 4, kReverb},
    {"ReverbInput2", AT(ReverbInput2), 2, kReverb},
    {"DelayInput", AT(DelayInput), 2, kDelay},
    {"PitchMode", AT(PitchMode), 6, kPitch},
    {"PitchInput", AT(PitchInput), 2, kPitch},
    {"PitchWave", AT(PitchWave), 2, kPitch},
    {"GEQPreset", AT(GEQPreset), 6, {2}},
    {"PreTone", AT(PreTone), 3, kAll},
    {"CabSim", AT(CabSim), 3, kAll},
};
#undef AT

class ShowPatchSeven : public EditorFixture, public ::testing::WithParamInterface<int> {
protected:
    // Every field a control shows gets a value inside its control's range.
    void FillPatch(PatchRecord& p, int c) {
        // The seed depends on the configuration alone, so a failing run repeats with the same
        // values while each configuration gets its own.
        std::mt19937 random(static_cast<unsigned>(1234 + c));
        p.QuadConfig = static_cast<std::uint8_t>(c);
        p.PrePostEq = static_cast<std::uint8_t>(c % 2);
        p.DelayMode = c == 3 ? 3 : 1;
        for (const ShownBar& s : kShownBars) {
            // A bar not shown in this configuration must not write, because its field may belong
            // to another bar here: ChorusSpeed and PitchSpeed both use PitchSpeed.
            if (!s.configs.contains(c)) continue;
            const BarDescriptor& d = *FindBar(s.bar);
            // Draws a position rather than a value. What is stored then always corresponds to a
            // place on the bar, and reading it back is exact, without clamping.
            const int position = std::uniform_int_distribution<int>(d.param->min, d.param->max)(random);
            // A graphic band stores its position with the sign turned: position -5 becomes level
            // 5. The other kinds go through ReadValue, which the read-back uses too, so the rule
            // itself is checked by the literal cases further down.
            const int value = d.param->kind == BarKind::GraphicBand ? -position : ReadValue(d.param->kind, d.param->max, position);
            SetFieldAt(p, d.param->kind, s.field, value);
        }
        for (const ShownSelection& s : kShownSelections) {
            reinterpret_cast<std::uint8_t*>(&p)[s.field] =
                static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, s.items - 1)(random));
        }
        // One of the check boxes is left off, so that both states are read back.
        p.ReverbGateOn = 1;
        p.BassBoost = 1;
        p.EffectLoopIn = 0;
        // The highest source that can be typed and the last entry of the target list: values at
        // the edge that must still be shown as they are.
        p.ModSource[kSlot] = 126;
        p.ModTarget[kSlot] = 4;
        p.MixModType = 2;
    }
};

TEST_P(ShowPatchSeven, ReadingEveryControlBackGivesTheRecordsValues) {
    const int c = GetParam();
    PatchRecord& p = PatchBank[7];
    FillPatch(p, c);
    // Both boxes are filled before ShowPatch, which takes from them the elements to show. The
    // table offsets expect elements 2 and 7.
    editor.TapNumber->SetText(QString::number(kTap + 1));
    editor.ModNumber->SetText(QString::number(kSlot + 1));
    editor.ShowPatch(7);

    EXPECT_EQ(editor.QuadPatchNum->Text(), "7");
    EXPECT_EQ(editor.EditQuadPatchName->Text(), "Patch-07");
    EXPECT_EQ(editor.QuadConfig->ItemIndex(), c);
    for (const ShownBar& s : kShownBars) {
        if (!s.configs.contains(c)) continue;
        const BarDescriptor& d = *FindBar(s.bar);
        const auto* bar = panel->findChild<forms::TrackBar*>(d.name);
        const int field = FieldAt(p, d.param->kind, s.field);
        // Turns the position back into a value by the same rule that FillPatch used, so it must
        // equal the field exactly.
        const int shown = d.param->kind == BarKind::GraphicBand ? -bar->Position() : ReadValue(d.param->kind, d.param->max, bar->Position());
        EXPECT_EQ(shown, field) << d.name;
        // The expected text is built from the stored field and not from the bar, so a box filled
        // from a wrong source is noticed even when the bar stands right.
        const QString text = DisplayText(ShowText(d.param->kind, d.param->max, field, d.param->offset));
        // The graphic bands have no value box, so for them just the bar and its hint are compared.
        if (d.valueBox) {
            EXPECT_EQ(panel->findChild<forms::EditBox*>(d.valueBox)->Text(), text) << d.name;
        }
        // Every show sets the hint; a value the unit does not keep says so.
        EXPECT_EQ(bar->Hint(), bar->isEnabled() ? text : QString("Not kept by the unit in this configuration")) << d.name;
    }
    for (const ShownSelection& s : kShownSelections) {
        if (!s.configs.contains(c)) continue;
        EXPECT_EQ(panel->findChild<forms::RadioGroup*>(s.group)->ItemIndex(),
                  reinterpret_cast<const std::uint8_t*>(&p)[s.field])
            << s.group;
    }
    EXPECT_EQ(editor.PrePostEq->ItemIndex(), c % 2);
    // The delay mode is compared just where a delay section is shown, and the reverb gate likewise
    // for the reverb.
    if (kDelay.contains(c)) {
        EXPECT_EQ(editor.DelayMode->ItemIndex(), p.DelayMode);
    }
    if (kReverb.contains(c)) {
        EXPECT_TRUE(editor.Control<tw::forms::CheckBox>("ReverbGateOn")->Checked());
    }
    EXPECT_TRUE(editor.Control<tw::forms::CheckBox>("BassBoost")->Checked());
    EXPECT_FALSE(editor.Control<tw::forms::CheckBox>("EffectLoopIn")->Checked());
    EXPECT_TRUE(editor.MixModPan->Checked());
    EXPECT_FALSE(editor.MixModNone->Checked() || editor.MixModTrem->Checked());
    // Configuration 7 does not show the modulation slot, so its source and target are not expected
    // on screen.
    if (c != 7) {
        EXPECT_EQ(editor.ModSource->Text(), "126");
        EXPECT_EQ(editor.ModTarget->ItemIndex(), 4);
    }
}

// The upper end of Range is excluded, so this runs configurations 0 to 7.
INSTANTIATE_TEST_SUITE_P(Configurations, ShowPatchSeven, ::testing::Range(0, 8));

// Worked out by hand from the bar kinds: a stored value, where the bar stands
// and what its box reads.
struct LiteralShow {
    const char* bar;
    int config;
    // Writes the stored value before the patch is shown. A function lets a row reach an array
    // element or a signed field directly.
    std::function<void(PatchRecord&)> store;
    int position;
    const char* text;  // nullptr for a bar without value box
};

void PrintTo(const LiteralShow& c, std::ostream* os) { *os << c.bar; }

class ShowPatchLiterals : public EditorFixture, public ::testing::WithParamInterface<LiteralShow> {};

TEST_P(ShowPatchLiterals, PutsTheBarAndItsBoxWhereTheValueSays) {
    const LiteralShow& c = GetParam();
    PatchRecord& p = PatchBank[7];
    p.QuadConfig = static_cast<std::uint8_t>(c.config);
    // Configuration 3 gets the multitap mode, without which the TapPan row would have no tap bar
    // to look at.
    p.DelayMode = c.config == 3 ? 3 : 1;
    c.store(p);
    editor.ShowPatch(7);
    EXPECT_EQ(editor.Control<forms::TrackBar>(c.bar)->Position(), c.position);
    if (c.text) {
        EXPECT_EQ(editor.Control<forms::EditBox>(FindBar(c.bar)->valueBox)->Text(), c.text);
    }
}

// EqAmp2 at 0 puts the bar at 280 and reads -14; at 3 it stands at 277 and reads -13.85. PreComp
// ends at 7, so a stored 200 would lie far below the bar: it stops at 0 while the box still reads
// 200. The ModAmp and TapPan rows use element 0, the slot and tap shown when no number has been
// set.
INSTANTIATE_TEST_SUITE_P(
    Bars, ShowPatchLiterals,
    ::testing::Values(LiteralShow{"ChorusSpeed", 4, [](PatchRecord& p) { p.PitchSpeed = 0; }, 99, "1"},
                      LiteralShow{"ReverbPreDelay", 0, [](PatchRecord& p) { p.ReverbPreDelay = 139; }, 1, "140"},
                      LiteralShow{"DelayInMix", 0, [](PatchRecord& p) { p.DelayInMix = 99; }, -99, "99"},
                      LiteralShow{"RingModSS", 5, [](PatchRecord& p) { p.RingModSS = 299; }, 1, "299"},
                      LiteralShow{"EqAmp1", 0, [](PatchRecord& p) { p.EqAmp1 = 280; }, 0, "0"},
                      LiteralShow{"EqAmp2", 4, [](PatchRecord& p) { p.EqAmp2 = 0; }, 280, "-14"},
                      LiteralShow{"Eq5Amp3", 3, [](PatchRecord& p) { p.EqAmp2 = 3; }, 277, "-13.85"},
                      LiteralShow{"Eq5Freq3", 3, [](PatchRecord& p) { p.EqFreq2 = 4321; }, 4321, "4321"},
                      LiteralShow{"EqQ2", 0, [](PatchRecord& p) { p.EqQ2 = 77; }, 77, "77"},
                      LiteralShow{"PreComp", 0, [](PatchRecord& p) { p.PreComp = 200; }, 0, "200"},
                      LiteralShow{"GEQ_1KHz", 2, [](PatchRecord& p) { p.GEQ_1KHz = -5; }, 5, nullptr},
                      LiteralShow{"MixLeslieRingModReson", 6, [](PatchRecord& p) { p.MixPitch = 30; }, 69, "30"},
                      LiteralShow{"ModAmp", 0, [](PatchRecord& p) { p.ModAmp[0] = -50; }, -50, "-50"},
                      LiteralShow{"TapPan", 3, [](PatchRecord& p) { p.TapPan[0] = 23; }, 76, "23"},
                      LiteralShow{"DelayRighFBack", 1, [](PatchRecord& p) { p.DelayRightFBack = 10; }, 89, "10"}));

// Edits go to the patch whose number is in the box. If the name changed while the box still read
// 3, its change event could take the name of patch 7 for an edit of patch 3.
TEST_F(EditorFixture, PatchNumberBoxIsSetBeforeTheNameChanges) {
    editor.QuadPatchNum->SetText("3");
    QString numberWhenNameChanged;
    // The handler notes the number at the moment of the change, because after ShowPatch has
    // returned both boxes are filled and the order can no longer be seen.
    editor.EditQuadPatchName->OnChange = [&](QObject*) { numberWhenNameChanged = editor.QuadPatchNum->Text(); };
    editor.ShowPatch(7);
    EXPECT_EQ(numberWhenNameChanged, "7");
}

struct SharedBand {
    const char* band5;
    const char* band3;
    // Stored separately since the gain boxes are named Eq3Amp1Val and so on, not after their bars.
    const char* box3;
};

class SharedEqBands : public EditorFixture, public ::testing::WithParamInterface<SharedBand> {};

// The 3-band EQ is bands 1, 3 and 5 of the 5-band EQ: one set of fields.
TEST_P(SharedEqBands, FiveBandValueShowsOnTheThreeBandControl) {
    const SharedBand& s = GetParam();
    PatchRecord& p = PatchBank[4];
    // All seven fields get different values, so a control showing another band's field does not
    // match by chance.
    p.EqFreq1 = 321;
    p.EqAmp1 = 300;
    p.EqFreq2 = 4321;
    p.EqAmp2 = 123;
    p.EqQ2 = 77;
    p.EqFreq3 = 15000;
    p.EqAmp3 = 555;
    p.QuadConfig = 3;
    editor.ShowPatch(4);
    const auto* five = panel->findChild<forms::TrackBar*>(s.band5);
    // The text is copied while the five-band equalizer is shown. The bar's position is read
    // through the pointer later, after the same patch has been shown with configuration 0.
    const QString fiveText = panel->findChild<forms::EditBox*>(QString(s.band5) + "Val")->Text();
    p.QuadConfig = 0;
    editor.ShowPatch(4);
    EXPECT_EQ(panel->findChild<forms::TrackBar*>(s.band3)->Position(), five->Position());
    EXPECT_EQ(panel->findChild<forms::EditBox*>(s.box3)->Text(), fiveText);
    EXPECT_NE(five->Position(), five->Min());  // the value did arrive on the 5-band control
}

INSTANTIATE_TEST_SUITE_P(Bands, SharedEqBands,
                         ::testing::Values(SharedBand{"Eq5Freq1", "EqFreq1", "EqFreq1Val"},
                                           SharedBand{"Eq5Amp1", "EqAmp1", "Eq3Amp1Val"},
                                           SharedBand{"Eq5Freq3", "EqFreq2", "EqFreq2Val"},
                                           SharedBand{"Eq5Amp3", "EqAmp2", "Eq3Amp2Val"},
                                           SharedBand{"Eq5Q3", "EqQ2", "EqQ2Val"},
                                           SharedBand{"Eq5Freq5", "EqFreq3", "EqFreq3Val"},
                                           SharedBand{"Eq5Amp5", "EqAmp3", "Eq3Amp3Val"}));

struct ModTypeCase {
    int type;
    bool enabledBefore;
    bool enabledAfter;
    // Index into the order None, Trem, Pan. As no index equals -1, that value expects all three
    // buttons to be off.
    int checked;  // which of None, Trem, Pan is selected; -1 for none of them
};

class OutputModulation : public EditorFixture, public ::testing::WithParamInterface<ModTypeCase> {
protected:
    // Stores the type and shows the patch again, so the buttons are set from the record and not by
    // a click.
    void ShowType(int type) {
        PatchBank[5].MixModType = static_cast<std::uint8_t>(type);
        editor.ShowPatch(5);
    }
};

TEST_P(OutputModulation, TypeSelectsItsButtonAndSetsTheDepthAndSpeedControls) {
    const ModTypeCase& c = GetParam();
    // Brings the depth and speed controls into a known state first, with type 1 to enable and type
    // 0 to disable them. Otherwise a control that already had the right state would pass without
    // being set.
    ShowType(c.enabledBefore ? 1 : 0);
    ShowType(c.type);
    const forms::RadioButton* buttons[] = {editor.MixModNone, editor.MixModTrem, editor.MixModPan};
    // Checks all three buttons, so one left on from the first call is found as well.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[i]->Checked(), i == c.checked) << i;
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             editor.Control<tw::forms::TrackBar>("ModDepth"), editor.Control<tw::forms::EditBox>("ModDepthVal"), editor.Control<tw::forms::Label>("Depth"), editor.Control<tw::forms::TrackBar>("ModSpeed"), editor.Control<tw::forms::EditBox>("ModSpeedVal"), editor.Control<tw::forms::Label>("Speed")})
        EXPECT_EQ(control->isEnabled(), c.enabledAfter) << control->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Types, OutputModulation,
                         ::testing::Values(ModTypeCase{0, true, false, 0}, ModTypeCase{1, false, true, 1},
                                           ModTypeCase{2, false, true, 2},
                                           // beyond the buttons: none selected, controls disabled
                                           // whatever they were
                                           ModTypeCase{3, true, false, -1}, ModTypeCase{200, false, false, -1}));

// Values beyond a control's range: bars clamp, texts keep the value, radio
// groups select no item and mark the value, the target list shows no
// selection.
TEST_F(EditorFixture, OutOfRangeValuesClampOnTheControlsOnly) {
    PatchRecord& p = PatchBank[9];
    // With the top at 7, the inverted position would be 7 - 200 = -193, so the bar stops at its
    // lower end. The tone group has items 0 to 2 and the target list ends at 4, which puts 9 and 5
    // beyond them.
    p.PreComp = 200;
    p.PreTone = 9;
    p.ModTarget[0] = 5;
    editor.ShowPatch(9);
    EXPECT_EQ(editor.Control<tw::forms::TrackBar>("PreComp")->Position(), editor.Control<tw::forms::TrackBar>("PreComp")->Min());
    EXPECT_EQ(editor.Control<tw::forms::EditBox>("PreCompVal")->Text(), "200");
    EXPECT_EQ(editor.Control<tw::forms::RadioGroup>("PreTone")->ItemIndex(), -1);
    EXPECT_EQ(editor.Control<tw::forms::RadioGroup>("PreTone")->Mark(), "9");
    EXPECT_EQ(editor.ModTarget->ItemIndex(), -1);
    EXPECT_EQ(p.PreComp, 200);
    EXPECT_EQ(p.PreTone, 9);
}

// Showing a patch changes its controls, and the events that raises store
// nothing: a check box's field beyond 1, a source beyond the sources and a
// mode beyond its list stay as the unit or the file gave them.
TEST_F(EditorFixture, ShowingAPatchStoresNothingBackThroughItsControls) {
    // Shown first so that patch 9 really changes the controls. Its check boxes are on and go off,
    // and its source 3 turns into 200; without a change no event would be raised and the test
    // would prove nothing.
    PatchRecord& shownBefore = PatchBank[8];
    shownBefore.BassBoost = 1;
    shownBefore.ReverbGateOn = 1;
    shownBefore.ModSource[0] = 3;
    PatchRecord& p = PatchBank[9];
    // Shown as not checked. If the box's event stored its state, the 7 would turn into 0 and the
    // comparison at the end would fail.
    p.BassBoost = 7;
    p.ReverbGateOn = 2;
    p.ModSource[0] = 200;
    p.EqMode = 5;
    p.PitchMode = 6;
    const PatchRecord before = p;
    editor.ShowPatch(8);
    editor.ShowPatch(9);
    EXPECT_FALSE(editor.Control<tw::forms::CheckBox>("BassBoost")->Checked());
    EXPECT_EQ(editor.ModSource->Text(), "200");
    EXPECT_EQ(editor.Eq3Mode->ItemIndex(), -1);
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
}

TEST_F(EditorFixture, TheEqModeIsSelectedInTheModeGroupOfTheEqShown) {
    // Configuration 3 uses the five-band mode group, while 0 and 4 use the three-band one. Both
    // modes are tried on each group.
    const struct {
        int config;
        int mode;
        const char* group;
    } cases[] = {{0, 1, "Eq3Mode"}, {3, 1, "Eq5Mode"}, {0, 0, "Eq3Mode"}, {3, 0, "Eq5Mode"}, {4, 1, "Eq3Mode"}};
    int n = 20;
    for (const auto& c : cases) {
        PatchBank[n].QuadConfig = static_cast<std::uint8_t>(c.config);
        PatchBank[n].EqMode = static_cast<std::uint8_t>(c.mode);
        editor.ShowPatch(n);
        EXPECT_EQ(editor.Control<tw::forms::RadioGroup>(c.group)->ItemIndex(), c.mode) << c.config << " " << c.mode;
        EXPECT_EQ(PatchBank[n].EqMode, c.mode);
        // A new patch for each case, 20 to 24, so no case inherits a record from the one before.
        ++n;
    }
}

// The widest values a record can hold, shown whole in their boxes.
TEST_F(EditorFixture, ValueBoxesShowTheWidestValuesWhole) {
    PatchRecord& p = PatchBank[11];
    p.QuadConfig = 0;
    p.DelayMode = 1;
    p.PreComp = 255;
    p.DelayLeft = 65535;
    p.EqFreq1 = 65535;
    // The largest two-byte value gives the longest gain text: (65535 - 280) * 0.05 = 3262.75.
    p.EqAmp2 = 65535;
    p.ModAmp[0] = -128;
    // This box shows one more than is stored, so the widest byte reads 256.
    p.ReverbPreDelay = 255;
    editor.ShowPatch(11);
    const std::pair<const char*, const char*> shown[] = {
        {"PreCompVal", "255"}, {"DelayLeftVal", "65535"}, {"EqFreq1Val", "65535"},
        {"Eq3Amp2Val", "3262.75"}, {"ModAmpVal", "-128"}, {"ReverbPreDelayVal", "256"},
    };
    for (const auto& [name, text] : shown) {
        const auto* box = editor.Control<forms::EditBox>(name);
        EXPECT_EQ(box->Text(), text) << name;
        // The text is measured in the box's own font and must fit with 4 pixels to spare. A box
        // that is too narrow would still return the full text, so the check above cannot find it.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->Text()) + 4, box->width()) << name;
    }
}

struct SlotCase {
    const char* typed;
    // The element expected for the modulation slot. For a tap it counts just when the typed number
    // names one.
    int element;
};

class SlotNumber : public EditorFixture, public ::testing::WithParamInterface<SlotCase> {};

// A typed 0 or 9 stays inside the eight modulation slots; as a tap number
// it picks no tap: the tap controls stay as they were, unusable, and the tap
// number box says why.
TEST_P(SlotNumber, SelectsAnElementInsideTheArrays) {
    const SlotCase& c = GetParam();
    PatchRecord& p = PatchBank[2];
    p.QuadConfig = 3;
    p.DelayMode = 3;
    for (int i = 0; i < tw::kSlots; ++i) {
        // Each element holds its own number, so the text shown tells which one was picked: 10 to
        // 17 for the sources and 20 to 27 for the tap delays.
        p.ModSource[i] = static_cast<std::uint8_t>(10 + i);
        p.TapDelay[i] = static_cast<std::uint8_t>(20 + i);
    }
    editor.ModNumber->SetText(c.typed);
    editor.TapNumber->SetText(c.typed);
    editor.ShowPatch(2);
    // The slot number is held within the array: a typed 0 shows 10 from element 0, and a typed 9
    // shows 17 from element 7.
    EXPECT_EQ(editor.ModSource->Text(), QString::number(10 + c.element));
    // Wrapping one side in QString compares the characters. Two plain char pointers would be
    // compared by address.
    const bool tap = c.typed != QString("0") && c.typed != QString("9");
    EXPECT_EQ(editor.Control<tw::forms::EditBox>("TapDelayVal")->Text(), tap ? QString::number(20 + c.element) : "");
    EXPECT_EQ(editor.Control<tw::forms::TrackBar>("TapDelay")->isEnabled(), tap);
    // The tool tip and the enabled state go together: it is empty for a valid tap and filled when
    // the tap controls are unusable.
    EXPECT_EQ(editor.TapNumber->toolTip().isEmpty(), tap);
}

// The two valid ends of the range and the first number beyond each of them.
INSTANTIATE_TEST_SUITE_P(Typed, SlotNumber,
                         ::testing::Values(SlotCase{"0", 0}, SlotCase{"1", 0}, SlotCase{"8", 7}, SlotCase{"9", 7}));

TEST_F(EditorFixture, SlotBoxesWithoutANumberShowNoSlot) {
    PatchRecord& p = PatchBank[2];
    p.QuadConfig = 3;
    p.DelayMode = 3;
    // Marks element 0 in both arrays. If an empty box were read as the first slot or tap, 55 or 66
    // would appear instead of 0 and an empty box.
    p.ModSource[0] = 55;
    p.TapDelay[0] = 66;
    editor.ModNumber->SetText("");
    editor.TapNumber->SetText("");
    editor.ShowPatch(2);
    EXPECT_EQ(editor.ModSource->Text(), "0");
    EXPECT_TRUE(editor.Control<tw::forms::EditBox>("TapDelayVal")->Text().isEmpty());
}

}  // namespace
