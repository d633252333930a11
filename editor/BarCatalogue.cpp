/*
 * Holds the fixed table of bars and works out how long a value box's text can get. A row's kind
 * ties the parts together: it names the transform between field and position, and so also the
 * width and sign the record field must have. FitsItsField compares the two for each row while
 * compiling, so a mismatched row stops the build instead of corrupting values at run time. Callers
 * get the finished table through BarCatalogue and may pass a row back to LongestText, which runs
 * the field's extreme values through the same ShowText that formats the real ones.
 */
#include "editor/BarCatalogue.h"

#include <algorithm>

namespace tw::editor {
namespace {

using enum BarKind;
// V, H, Hint, NoHint and Below are all plain bool, so the compiler does not notice one standing in
// another's column: Hint in the orientation column would simply read as vertical. Keep each to its
// own column when adding a row.
constexpr bool V = true;   // vertical, Min at the top
// The horizontal rows with a field use the kinds whose position equals the value (Signed, Direct,
// Direct16), while the vertical ones use kinds whose position falls as the value rises, since
// their Min is at the top. FitsItsField does not check this pairing, so a row that changes
// orientation needs its kind changed too.
constexpr bool H = false;  // horizontal
// The flag belongs to the row and not to the field: Eq5Freq1 and EqFreq1 both edit the record's
// EqFreq1, the first with Hint and the second with NoHint.
constexpr bool Hint = true;
constexpr bool NoHint = false;
// The handler for rows whose value box has to follow the bar. It is also used by MixPreampEq and
// MixLeslieRingModReson, which have a value box but no field of their own in the table.
constexpr BarEvent Param = BarEvent::QuadParamChange;
// Goes with a null value box: the two Leslie bars and the graphic EQ bands use it, and no row with
// a value box does.
constexpr BarEvent Bar = BarEvent::BarChange;
// Used by the three resonator bars, which are Unbound and have no field either, so the table
// connects their movement to neither handler.
constexpr BarEvent NoEvent = BarEvent::None;
// Both pointers are null, so code that reads a label has to test the name before it touches the
// caption. The rows of the two parametric EQs use it.
constexpr BarLabel NoLabel{nullptr, nullptr};
// It fills the last member of BarPlace, which defaults to false, so a place written with four
// values puts the box beside the bar. The tap columns start at 3, 36, 69 and 102, only 33 apart,
// which leaves no room for a box between them.
constexpr bool Below = true;  // the value box under the bar, where columns stand close
using P = PatchRecord;
using S = Section;
// Marks a field that is an array with one element per tap. The row does not say which element is
// meant: the code that shows or reads the bar supplies the index, as with i in ReadBarField, so
// one bar serves all the taps in turn.
constexpr Element Tap = Element::Tap;
// The same for the modulation slots; ModAmp is the only row that uses it, and also the only signed
// array field in the table.
constexpr Element Slot = Element::ModSlot;

// Inside a section, vertical bars stand in columns with their value box
// beside them and their label under them; horizontal bars carry their label
// above them. The last two columns are the record field the bar shows and
// edits and the section that shows it.
constexpr BarDescriptor kBars[] = {
    // name                kind            orient min   max  off value box                 hint    event  place                                  label                     field, section
    // Preamp
    {"PreComp",            Inverted,       V,     0,    7,   0, "PreCompVal",              Hint,   Param, {"PanelQuadPreamp", 8, 18, 118},       {"PreCompLabel", "Comp"}, Field(&P::PreComp), S::Preamp},
    {"PreOd",              Inverted,       V,     0,    7,   0, "PreOdVal",                Hint,   Param, {"PanelQuadPreamp", 48, 18, 118},      {"PreOdLabel", "OD"}, Field(&P::PreOd), S::Preamp},
    {"PreDist",            Inverted,       V,     0,    8,   0, "PreDistVal",              Hint,   Param, {"PanelQuadPreamp", 88, 18, 118},      {"PreDistLabel", "Dist"}, Field(&P::PreDist), S::Preamp},
    {"PreGate",            Inverted,       V,     0,    17,  0, "PreGateVal",              Hint,   Param, {"PanelQuadPreamp", 128, 18, 118},     {"PreGateLabel", "Gate"}, Field(&P::PreGate), S::Preamp},
    {"PreOutLevel",        Inverted,       V,     0,    99,  0, "PreOutVal",               Hint,   Param, {"PanelQuadPreamp", 168, 18, 118},     {"PreOutLabel", "Out"}, Field(&P::PreOutLevel), S::PreampOut},
    // Modulation slots
    {"ModAmp",             Signed,         H,     -99,  99,  0, "ModAmpVal",               NoHint, Param, {"PanelQuadMod", 262, 34, 108},        {"ModAmpLabel", "Amplitude"}, Field(&P::ModAmp, Slot), S::ModSlot},
    // Mix; the pitch level and the MISC level share a column, as no
    // configuration shows both
    {"MixDirect",          Inverted,       V,     0,    99,  0, "MixDirectVal",            Hint,   Param, {"PanelQuadMix", 8, 42, 118},          {"Direct", "Direct"}, Field(&P::MixDirect), S::Mix},
    {"MixMaster",          Inverted,       V,     0,    99,  0, "MixMasterVal",            Hint,   Param, {"PanelQuadMix", 52, 42, 118},         {"Master", "Master"}, Field(&P::MixMaster), S::MixMaster},
    {"MixPreampEq",        Inverted,       V,     0,    99,  0, "MixPreampEqVal",          Hint,   Param, {"PanelQuadMix", 96, 42, 118},         {"PreAmpEq", "PreAmpEq"}, NoField, S::Mix},
    {"MixPitch",           Inverted,       V,     0,    99,  0, "MixPitchVal",             Hint,   Param, {"PanelQuadMix", 140, 42, 118},        {"Pitch", "Pitch"}, Field(&P::MixPitch), S::MixPitch},
    {"MixLeslieRingModReson", Inverted,    V,     0,    99,  0, "MixLeslieRingModResonVal", Hint,  Param, {"PanelQuadMix", 140, 42, 118},        {"LeslieRingModReson", "MISC"}, NoField, S::Mix},
    {"MixDelay",           Inverted,       V,     0,    99,  0, "MixDelayVal",             Hint,   Param, {"PanelQuadMix", 184, 42, 118},        {"Delay", "Delay"}, Field(&P::MixDelay), S::Mix},
    {"MixReverb",          Inverted,       V,     0,    99,  0, "MixReverbVal",            Hint,   Param, {"PanelQuadMix", 228, 42, 118},        {"Reverb", "Reverb"}, Field(&P::MixReverb), S::Mix},
    {"ModDepth",           Inverted,       V,     0,    99,  0, "ModDepthVal",             Hint,   Param, {"Panel1", 52, 8, 132},                {"Depth", "Depth"}, Field(&P::ModDepth), S::Mix},
    {"ModSpeed",           Inverted,       V,     0,    99,  0, "ModSpeedVal",             Hint,   Param, {"Panel1", 94, 8, 132},                {"Speed", "Speed"}, Field(&P::ModSpeed), S::Mix},
    // Delay; left channel first, so that a mono delay keeps its columns together
    {"DelayInMix",         SignedVertical, V,     -99,  99,  0, "DelayInMixVal",           Hint,   Param, {"PanelQuadDelay", 8, 84, 106},        {"DelayInMixLabel", "In Mix"}, Field(&P::DelayInMix), S::Delay},
    {"DelayLeft",          Inverted16,     V,     1,    140, 0, "DelayLeftVal",            Hint,   Param, {"DelayNonTap", 4, 18, 106, Below},        {"DelayLeftLabel", "L.Delay"}, Field(&P::DelayLeft), S::DelayLeft},
    {"DelayLeftFBack",     Inverted,       V,     0,    99,  0, "DelayLeftFBackVal",       Hint,   Param, {"DelayNonTap", 50, 18, 106, Below},        {"DelayLeftFBackLabel", "L FB"}, Field(&P::DelayLeftFBack), S::DelayLeft},
    {"DelayRight",         Inverted16,     V,     1,    140, 0, "DelayRightVal",           Hint,   Param, {"DelayNonTap", 84, 18, 106, Below},        {"DelayRightLabel", "R.Delay"}, Field(&P::DelayRight), S::DelayRight},
    {"DelayRighFBack",     Inverted,       V,     0,    99,  0, "DelayRightFBackVal",      Hint,   Param, {"DelayNonTap", 130, 18, 106, Below},        {"DelayRightFBackLabel", "R FB"}, Field(&P::DelayRightFBack), S::DelayRight},
    {"TapDelay",           Inverted,       V,     0,    99,  0, "TapDelayVal",             Hint,   Param, {"DelayTap", 3, 40, 84, Below},        {"TapDelayLabel", "Delay"}, Field(&P::TapDelay, Tap), S::Taps},
    {"TapVol",             Inverted,       V,     0,    99,  0, "TapVolVal",               Hint,   Param, {"DelayTap", 36, 40, 84, Below},        {"TapVolLabel", "Vol"}, Field(&P::TapVol, Tap), S::Taps},
    {"TapPan",             Inverted,       V,     0,    99,  0, "TapPanVal",               Hint,   Param, {"DelayTap", 69, 40, 84, Below},        {"TapPanLabel", "Pan"}, Field(&P::TapPan, Tap), S::Taps},
    {"TapFeedback",        Inverted,       V,     0,    99,  0, "TapFeedbackVal",          Hint,   Param, {"DelayTap", 102, 40, 84, Below},        {"TapFeedbackLabel", "FBack"}, Field(&P::TapFeedback, Tap), S::Taps},
    // Resonator
    {"ResTune",            Unbound,        H,     0,    60,  0, "ResTuneVal",              NoHint, NoEvent, {"QuadResonator", 8, 70, 150},       {"ResTuneLabel", "Tune"}, NoField, S::Resonator},
    {"ResDecay",           Unbound,        H,     0,    99,  0, "ResDecayVal",             NoHint, NoEvent, {"QuadResonator", 8, 120, 150},      {"ResDecayLabel", "Decay"}, NoField, S::Resonator},
    {"ResAmp",             Unbound,        H,     0,    99,  0, "ResAmpVal",               NoHint, NoEvent, {"QuadResonator", 8, 170, 150},      {"ResAmpLabel", "Amplitude"}, NoField, S::Resonator},
    // Pitch
    {"PitchSpeed",         Inverted,       V,     0,    98,  0, "PitchSpeedVal",           Hint,   Param, {"QuadPitch", 6, 84, 104},             {"PitchSpeedLabel", "Speed"}, Field(&P::PitchSpeed), S::Pitch},
    {"PitchDepth",         Inverted,       V,     0,    98,  0, "PitchDepthVal",           Hint,   Param, {"QuadPitch", 46, 84, 104},            {"PitchDepthLabel", "Depth"}, Field(&P::PitchDepth), S::Pitch},
    {"PitchFeedback",      Inverted,       V,     0,    99,  0, "PitchFeedbackVal",        Hint,   Param, {"QuadPitch", 86, 84, 104},            {"PitchFeedbackLabel", "F.Back"}, Field(&P::PitchFeedback), S::Pitch},
    // Leslie
    {"LeslieSpeed",        Unbound,        V,     0,    98,  0, nullptr,                   Hint,   Bar,   {"QuadLeslie", 16, 22, 94},            {"LeslieSpeedLabel", "Speed"}, NoField, S::Leslie},
    {"LeslieDepth",        Unbound,        V,     0,    98,  0, nullptr,                   Hint,   Bar,   {"QuadLeslie", 52, 22, 94},            {"LeslieDepthLabel", "Depth"}, NoField, S::Leslie},
    // Ring modulator
    {"RingModSS",          Inverted16,     V,     1,    300, 0, "RingModSSVal",            Hint,   Param, {"QuadRingMod", 4, 20, 104},           {"RingModSSLabel", "Shift"}, Field(&P::RingModSS), S::RingMod},
    {"RingModOutMix",      SignedVertical, V,     -99,  99,  0, "RingModOutMixVal",        Hint,   Param, {"QuadRingMod", 58, 20, 104},          {"RingModOutMixLabel", "Out Mix"}, Field(&P::RingModOutMix), S::RingMod},
    {"RingModInMix",       SignedVertical, V,     -99,  99,  0, "RingModInMixVal",         Hint,   Param, {"QuadRingMod", 104, 20, 104},         {"RingModInMixLabel", "In Mix"}, Field(&P::RingModInMix), S::RingMod},
    // Reverb chorus
    {"ChorusSpeed",        Inverted,       V,     1,    99,  1, "ChorusSpeedVal",          Hint,   Param, {"QuadChorus", 10, 96, 96},            {"ChorusSpeedLabel", "Speed"}, Field(&P::PitchSpeed), S::Chorus},
    {"ChorusDepth",        Inverted,       V,     1,    99,  1, "ChorusDepthVal",          Hint,   Param, {"QuadChorus", 60, 96, 96},            {"ChorusDepthLabel", "Depth"}, Field(&P::PitchDepth), S::Chorus},
    // Reverb
    {"ReverbInMix",        Signed,         H,     -99,  99,  0, "ReverbInMixVal",          Hint,   Param, {"QuadReverb", 230, 32, 112},          {"ReverbInMixLabel", "In Mix"}, Field(&P::ReverbInMix), S::Reverb},
    {"ReverbPreMix",       Signed,         H,     -99,  99,  0, "ReverbPreMixVal",         Hint,   Param, {"QuadReverb", 230, 80, 112},          {"ReverbPreMixLabel", "PreMix"}, Field(&P::ReverbPreMix), S::Reverb},
    {"ReverbPreDelay",     Inverted,       V,     1,    140, 1, "ReverbPreDelayVal",       Hint,   Param, {"QuadReverb", 4, 118, 122},           {"ReverbPreDelayLabel", "PreDelay"}, Field(&P::ReverbPreDelay), S::Reverb},
    {"ReverbDecay",        Inverted,       V,     0,    99,  0, "ReverbDecayVal",          Hint,   Param, {"QuadReverb", 46, 118, 122},          {"ReverbDecayLabel", "Decay"}, Field(&P::ReverbDecay), S::Reverb},
    {"ReverbLowDecay",     Inverted,       V,     0,    60,  0, "ReverbLowDecayVal",       NoHint, Param, {"QuadReverb", 88, 118, 122},          {"ReverbLowDecayLabel", "Low"}, Field(&P::ReverbLowDecay), S::Reverb},
    {"ReverbHighDecay",    Inverted,       V,     0,    60,  0, "ReverbHighDecayVal",      NoHint, Param, {"QuadReverb", 130, 118, 122},         {"ReverbHighDecayLabel", "High"}, Field(&P::ReverbHighDecay), S::Reverb},
    {"ReverbDiffusion",    Inverted,       V,     0,    8,   0, "ReverbDiffusionVal",      Hint,   Param, {"QuadReverb", 172, 118, 122},         {"ReverbDiffusionLabel", "Diffusion"}, Field(&P::ReverbDiffusion), S::Reverb},
    {"ReverbDensity",      Inverted,       V,     0,    8,   0, "ReverbDensityVal",        Hint,   Param, {"QuadReverb", 214, 118, 122},         {"ReverbDensityLabel", "Density"}, Field(&P::ReverbDensity), S::Reverb},
    {"ReverbGateHold",     Inverted,       V,     0,    99,  0, "ReverbGateHoldVal",       Hint,   Param, {"ReverbGate", 4, 38, 96},             {"ReverbGateHoldLabel", "Hold"}, Field(&P::ReverbGateHold), S::Reverb},
    {"ReverbGateRelease",  Inverted,       V,     0,    99,  0, "ReverbGateReleaseVal",    Hint,   Param, {"ReverbGate", 43, 38, 96},            {"ReverbGateReleaseLabel", "Release"}, Field(&P::ReverbGateRelease), S::Reverb},
    {"ReverbGateLevel",    Inverted,       V,     0,    99,  0, "ReverbGateLevelVal",      Hint,   Param, {"ReverbGate", 82, 38, 96},            {"ReverbGateLevelLabel", "Level"}, Field(&P::ReverbGateLevel), S::Reverb},
    // Graphic EQ
    {"GEQ_16Hz",           GraphicBand,    V,     -14,  14,  0, nullptr,                   Hint,   Bar,   {"QuadGraphEq", 14, 66, 108},          {"GEQ_16HzLabel", "16Hz"}, Field(&P::GEQ_16Hz), S::GraphicEq},
    {"GEQ_32Hz",           GraphicBand,    V,     -14,  14,  0, nullptr,                   Hint,   Bar,   {"QuadGraphEq", 48, 66, 108},          {"GEQ_32HzLabel", "32Hz"}, Field(&P::GEQ_32Hz), S::GraphicEq},
    {"GEQ_62Hz",           GraphicBand,    V,     -14,  14,  0, nullptr,                   Hint,   Bar,   {"QuadGraphEq", 82, 66, 108},          {"GEQ_62HzLabel", "62Hz"}, Field(&P::GEQ_62Hz), S::GraphicEq},
    {"GEQ_126Hz",          GraphicBand,    V,     -14,  14,  0, nullptr,                   Hint,   Bar,   {"QuadGraphEq", 116, 66, 108},         {"GEQ_126HzLabel", "126Hz"}, Field(&P::GEQ_126Hz), S::GraphicEq},
    {"GEQ_250Hz",          GraphicBand,    V,     -14,  14,  0, nullptr,                   Hint,   Bar,   {"QuadGraphEq", 150, 66, 108},         {"GEQ_250HzLabel", "250Hz"}, Field(&P::GEQ_250Hz), S::GraphicEq},
    {"GEQ_500Hz",          GraphicBand,    V,     -14,  14,  0, nullptr,                   Hint,   Bar,   {"QuadGraphEq", 184, 66, 108},         {"GEQ_500HzLabel", "500Hz"}, Field(&P::GEQ_500Hz), S::GraphicEq},
    {"GEQ_1KHz",           GraphicBand,    V,     -14,  14,  0, nullptr,                   Hint,   Bar,   {"QuadGraphEq", 218, 66, 108},         {"GEQ_1KHzLabel", "1KHz"}, Field(&P::GEQ_1KHz), S::GraphicEq},
    {"GEQ_2KHz",           GraphicBand,    V,     -14,  14,  0, nullptr,                   Hint,   Bar,   {"QuadGraphEq", 252, 66, 108},         {"GEQ_2KHzLabel", "2KHz"}, Field(&P::GEQ_2KHz), S::GraphicEq},
    {"GEQ_4KHz",           GraphicBand,    V,     -14,  14,  0, nullptr,                   Hint,   Bar,   {"QuadGraphEq", 286, 66, 108},         {"GEQ_4KHzLabel", "4KHz"}, Field(&P::GEQ_4KHz), S::GraphicEq},
    {"GEQ_8KHz",           GraphicBand,    V,     -14,  14,  0, nullptr,                   Hint,   Bar,   {"QuadGraphEq", 320, 66, 108},         {"GEQ_8KHzLabel", "8KHz"}, Field(&P::GEQ_8KHz), S::GraphicEq},
    {"GEQ_16KHz",          GraphicBand,    V,     -14,  14,  0, nullptr,                   Hint,   Bar,   {"QuadGraphEq", 354, 66, 108},         {"GEQ_16KHzLabel", "16KHz"}, Field(&P::GEQ_16KHz), S::GraphicEq},
    // 5-band EQ, band by band: frequency above, gain in the middle, Q below
    {"Eq5Freq1",           Direct16,       H,     20,   999, 0, "Eq5Freq1Val",             Hint,   Param, {"QuadEq5", 6, 58, 55},                NoLabel, Field(&P::EqFreq1), S::Eq5},
    {"Eq5Amp1",            EqGain,         V,     -280, 280, 0, "Eq5Amp1Val",              Hint,   Param, {"QuadEq5", 7, 100, 120, Below},       NoLabel, Field(&P::EqAmp1), S::Eq5},
    {"Eq5Freq2",           Direct16,       H,     20,   500, 0, "Eq5Freq2Val",             Hint,   Param, {"QuadEq5", 65, 58, 55},               NoLabel, Field(&P::Eq5Freq2), S::Eq5},
    {"Eq5Amp2",            EqGain,         V,     -280, 280, 0, "Eq5Amp2Val",              Hint,   Param, {"QuadEq5", 66, 100, 120, Below},      NoLabel, Field(&P::Eq5Amp2), S::Eq5},
    {"Eq5Q2",              Direct,         H,     2,    255, 0, "Eq5Q2Val",                Hint,   Param, {"QuadEq5", 65, 226, 55},              NoLabel, Field(&P::Eq5Q2), S::Eq5},
    {"Eq5Freq3",           Direct16,       H,     200,  9999, 0, "Eq5Freq3Val",            Hint,   Param, {"QuadEq5", 124, 58, 55},              NoLabel, Field(&P::EqFreq2), S::Eq5},
    {"Eq5Amp3",            EqGain,         V,     -280, 280, 0, "Eq5Amp3Val",              Hint,   Param, {"QuadEq5", 125, 100, 120, Below},     NoLabel, Field(&P::EqAmp2), S::Eq5},
    {"Eq5Q3",              Direct,         H,     2,    255, 0, "Eq5Q3Val",                Hint,   Param, {"QuadEq5", 124, 226, 55},             NoLabel, Field(&P::EqQ2), S::Eq5},
    {"Eq5Freq4",           Direct16,       H,     2000, 18000, 0, "Eq5Freq4Val",           Hint,   Param, {"QuadEq5", 183, 58, 55},              NoLabel, Field(&P::Eq5Freq4), S::Eq5},
    {"Eq5Amp4",            EqGain,         V,     -280, 280, 0, "Eq5Amp4Val",              Hint,   Param, {"QuadEq5", 184, 100, 120, Below},     NoLabel, Field(&P::Eq5Amp4), S::Eq5},
    {"Eq5Q4",              Direct,         H,     2,    255, 0, "Eq5Q4Val",                Hint,   Param, {"QuadEq5", 183, 226, 55},             NoLabel, Field(&P::Eq5Q4), S::Eq5},
    {"Eq5Freq5",           Direct16,       H,     2000, 18000, 0, "Eq5Freq5Val",           Hint,   Param, {"QuadEq5", 242, 58, 55},              NoLabel, Field(&P::EqFreq3), S::Eq5},
    {"Eq5Amp5",            EqGain,         V,     -280, 280, 0, "Eq5Amp5Val",              Hint,   Param, {"QuadEq5", 243, 100, 120, Below},     NoLabel, Field(&P::EqAmp3), S::Eq5},
    // 3-band EQ: bands 1, 3 and 5 of the 5-band EQ
    {"EqFreq1",            Direct16,       H,     20,   999, 0, "EqFreq1Val",              NoHint, Param, {"PanelQuadEq3", 6, 58, 55},           NoLabel, Field(&P::EqFreq1), S::Eq3},
    {"EqAmp1",             EqGain,         V,     -280, 280, 0, "Eq3Amp1Val",              Hint,   Param, {"PanelQuadEq3", 7, 100, 120, Below},  NoLabel, Field(&P::EqAmp1), S::Eq3},
    {"EqFreq2",            Direct16,       H,     200,  9999, 0, "EqFreq2Val",             NoHint, Param, {"PanelQuadEq3", 65, 58, 55},          NoLabel, Field(&P::EqFreq2), S::Eq3},
    {"EqAmp2",             EqGain,         V,     -280, 280, 0, "Eq3Amp2Val",              Hint,   Param, {"PanelQuadEq3", 66, 100, 120, Below}, NoLabel, Field(&P::EqAmp2), S::Eq3},
    {"EqQ2",               Direct,         H,     2,    255, 0, "EqQ2Val",                 NoHint, Param, {"PanelQuadEq3", 65, 226, 55},         NoLabel, Field(&P::EqQ2), S::Eq3},
    {"EqFreq3",            Direct16,       H,     2000, 18000, 0, "EqFreq3Val",            NoHint, Param, {"PanelQuadEq3", 124, 58, 55},         NoLabel, Field(&P::EqFreq3), S::Eq3},
    {"EqAmp3",             EqGain,         V,     -280, 280, 0, "Eq3Amp3Val",              Hint,   Param, {"PanelQuadEq3", 125, 100, 120, Below},NoLabel, Field(&P::EqAmp3), S::Eq3},
};

// A bar's kind says how wide and how signed its field is.
constexpr bool FitsItsField(const BarDescriptor& bar) {
    // This test has to come before the switch. MixPreampEq, for example, has the ordinary kind
    // Inverted but NoField, and would be refused if its missing member were compared with the
    // kind. The rows of kind Unbound pass here as well.
    if (!bar.field.Bound()) return true;  // a bar with its own rules
    // The member is a variant of pointers to record members, and the alternative it holds gives
    // the field's type. That can be asked at compile time, without any record at hand.
    const auto& m = bar.field.member;
    // Tap and ModSlot both count as arrays here; only the element type matters to the check, not
    // what the index stands for.
    const bool array = bar.field.element != Element::None;
    // There is no default on purpose of the check: a compiler that warns about unhandled
    // enumerators can then point here when a kind is added to BarKind.
    switch (bar.kind) {
        // Both kinds are cut to an unsigned byte by ReadValue and shown over 0 to 255. PreComp
        // must therefore be a Bytes8 member, and TapDelay, which has an element, a SlotBytes one.
        case Inverted:
        case Direct:
            return array ? std::holds_alternative<SlotBytes>(m) : std::holds_alternative<Bytes8>(m);
        // The sign has to match as well as the width. A level of -5 has the same bits as 251, so
        // an unsigned field under a signed bar would be shown as 251 instead of -5.
        case Signed:
        case SignedVertical:
        case GraphicBand:
            return array ? std::holds_alternative<SlotSigned>(m) : std::holds_alternative<Signed8>(m);
        // These ranges outgrow a byte: Eq5Freq4 goes up to 18000, and an EqGain bar at its lower
        // end, position 280 subtracted from max 280, stores 0, while position -280 stores 560.
        case Inverted16:
        case Direct16:
        case EqGain:
            // No 16-bit array is accepted, so a row that combines one of these kinds with Tap or
            // Slot fails the build until an alternative for it is added here.
            return !array && std::holds_alternative<Word16>(m);
        // Reached only when a row of this kind has been given a field, which contradicts the kind:
        // ReadValue returns 0 for Unbound whatever the position, so the field could not follow the
        // bar.
        case Unbound:
            return false;
    }
    // Catches a kind without a case above; answering false turns the omission into a failed build
    // rather than an unchecked row.
    return false;
}
// Runs over the whole table during compilation and costs nothing at run time. It compares only
// width and sign with the kind; a row's min, max, offset and control names are not part of it and
// need checking by eye when a row changes.
static_assert(std::ranges::all_of(kBars, FitsItsField), "a bar's field does not fit its kind");

}  // namespace

// The span points straight at the constant table, which lives as long as the program, so callers
// may keep the span or a reference to a row. Rows come in table order, grouped by section.
std::span<const BarDescriptor> BarCatalogue() { return kBars; }

// A text grows with its value's distance from zero, so the widest lies at an
// end of the field's range or, for the EQ gain's steps of 0.05, one step in.
std::string LongestText(const BarDescriptor& bar) {
    // This kind has to be handled before FieldRange, whose default would give it 0 to 255 although
    // no field lies behind it. Here the bar's own ends are the true limits: ResTune runs from 0 to
    // 60, so its answer is "60".
    if (bar.kind == Unbound) {  // shows its position, if anything
        const std::string low = std::to_string(bar.min);
        const std::string high = std::to_string(bar.max);
        // Both ends are compared because a minus sign can make the low end the longer one, as it
        // would for a range of -99 to 5. At equal length the high end is taken.
        return low.size() > high.size() ? low : high;
    }
    // Uses the range of the field and not that of the bar, because the text is not clamped.
    // PreComp's bar stops at 7, but its byte may hold 255, so its box needs room for three digits
    // rather than one.
    const ValueRange range = FieldRange(bar.kind);
    // Stays empty for a graphic band, for which ShowText returns no text at all; those rows have
    // no value box to measure for.
    std::string longest;
    // For an EQ gain with max 280 the four values give "-14", "3262.75", "-13.95" and "3262.7", so
    // the upper end wins here. The inner pair matters when an end falls on a round figure, as the
    // lower one does: -14 is shorter than -13.95.
    for (const int value : {range.min, range.max, range.min + 1, range.max - 1}) {
        // The row's offset goes in because it can change the result: ChorusSpeed adds 1, so a
        // stored 255 is shown as "256". The row's max matters only for EQ gains, where it is the
        // value that stands for zero.
        const std::string text = ShowText(bar.kind, bar.max, value, bar.offset);
        // The strict comparison keeps the first of several equally long texts. For a signed bar
        // "-128" is met first, and neither "127", "-127" nor "126" replaces it.
        if (text.size() > longest.size()) longest = text;
    }
    // Length is counted in characters and not in drawn width, so the caller has to measure this
    // text in the box's font to get a size.
    return longest;
}

}  // namespace tw::editor
