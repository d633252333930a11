/*
 * Holds the fixed table that describes the editor's bars, and hands it out as a read-only view. A
 * row ties a bar's name to its orientation, value box, hint flag, change event, place in a parent
 * panel and label. The rows are plain data: controls are referred to by name, so a name here must
 * match the one used wherever it is looked up. Box names cannot be derived from bar names:
 * PreOutLevel has PreOutVal, and EqAmp1 has Eq3Amp1Val. The short constants before the table keep
 * its columns narrow enough to read and compare.
 */
#include "editor/BarCatalogue.h"

namespace tw::editor {
namespace {

// With Min at the top, a position grows downwards while the user expects a value to grow upwards,
// so reading a vertical bar has to turn it round. A graphic band does this by negating: position
// -6, above the middle, becomes level 6. Changing a row from V to H therefore needs a look at its
// parameter's kind as well, or the bar may run backwards.
constexpr bool V = true;   // vertical, Min at the top
// The last number of a place is the bar's length, which for a horizontal bar runs along x. It has
// to fit before the next column: Eq5Freq1 starts at 6 and is 55 long, so it ends at 61, four short
// of Eq5Freq2 at 65.
constexpr bool H = false;  // horizontal
// The hint flag is a plain bool, as the orientation is, so the compiler cannot tell Hint from V or
// NoHint from H when one stands in the other's column. Keep to the column order given at the head
// of the table.
constexpr bool Hint = true;
// The flag does not follow from the orientation or the section, so it has to be set row by row.
// ReverbDecay has Hint while ReverbLowDecay beside it has NoHint, and the 3-band EQ's frequency
// bars have NoHint where those of the 5-band EQ have Hint.
constexpr bool NoHint = false;
// The usual event for a bar with a value box: the rows that use it all name one. A new bar with a
// box normally takes this event, and the Resonator's three are the exception.
constexpr BarEvent Param = BarEvent::QuadParamChange;
// Goes together with a missing value box. The two Leslie bars and the eleven graphic EQ bands use
// this event, and they are also the only rows whose box is nullptr. Giving such a bar a box, or
// taking the box from another bar, means looking at its event too.
constexpr BarEvent Bar = BarEvent::BarChange;
// Used by the Resonator's three bars, which have a value box but name no change event. Their rows
// alone therefore do not say what happens when the user moves them.
constexpr BarEvent NoEvent = BarEvent::None;
// Both pointers are null, in the EQ rows of both the 5-band and the 3-band panel. Code that goes
// through the catalogue must test for null before it makes a label or a string from them.
constexpr BarLabel NoLabel{nullptr, nullptr};
// The optional last member of a place; rows that leave it out keep the default. The tap bars show
// the need: they stand at 3, 36, 69 and 102, only 33 apart, which leaves little room for a box at
// the side. In both delay panels the bars end at the same height, 18 + 106 and 40 + 84 both being
// 124, so a change to one top or length should be matched by the other.
constexpr bool Below = true;  // the value box under the bar, where columns stand close

// Inside a section, vertical bars stand in columns with their value box
// beside them and their label under them; horizontal bars carry their label
// above them.
constexpr BarDescriptor kBars[] = {
    // name                orient value box                 hint    event   place                                   label
    // Preamp
    {"PreComp",              V,  "PreCompVal",              Hint,   Param,  {"PanelQuadPreamp", 8, 18, 118},        {"PreCompLabel", "Comp"}},
    {"PreOd",                V,  "PreOdVal",                Hint,   Param,  {"PanelQuadPreamp", 48, 18, 118},       {"PreOdLabel", "OD"}},
    {"PreDist",              V,  "PreDistVal",              Hint,   Param,  {"PanelQuadPreamp", 88, 18, 118},       {"PreDistLabel", "Dist"}},
    {"PreGate",              V,  "PreGateVal",              Hint,   Param,  {"PanelQuadPreamp", 128, 18, 118},      {"PreGateLabel", "Gate"}},
    {"PreOutLevel",          V,  "PreOutVal",               Hint,   Param,  {"PanelQuadPreamp", 168, 18, 118},      {"PreOutLabel", "Out"}},
    // Modulation slots
    {"ModAmp",               H,  "ModAmpVal",               NoHint, Param,  {"PanelQuadMod", 262, 34, 108},         {"ModAmpLabel", "Amplitude"}},
    // Mix; the pitch level and the MISC level share a column, as no
    // configuration shows both
    {"MixDirect",            V,  "MixDirectVal",            Hint,   Param,  {"PanelQuadMix", 8, 42, 118},           {"Direct", "Direct"}},
    {"MixMaster",            V,  "MixMasterVal",            Hint,   Param,  {"PanelQuadMix", 52, 42, 118},          {"Master", "Master"}},
    {"MixPreampEq",          V,  "MixPreampEqVal",          Hint,   Param,  {"PanelQuadMix", 96, 42, 118},          {"PreAmpEq", "PreAmpEq"}},
    {"MixPitch",             V,  "MixPitchVal",             Hint,   Param,  {"PanelQuadMix", 140, 42, 118},         {"Pitch", "Pitch"}},
    {"MixLeslieRingModReson",V,  "MixLeslieRingModResonVal",Hint,   Param,  {"PanelQuadMix", 140, 42, 118},         {"LeslieRingModReson", "MISC"}},
    {"MixDelay",             V,  "MixDelayVal",             Hint,   Param,  {"PanelQuadMix", 184, 42, 118},         {"Delay", "Delay"}},
    {"MixReverb",            V,  "MixReverbVal",            Hint,   Param,  {"PanelQuadMix", 228, 42, 118},         {"Reverb", "Reverb"}},
    {"ModDepth",             V,  "ModDepthVal",             Hint,   Param,  {"Panel1", 52, 8, 132},                 {"Depth", "Depth"}},
    {"ModSpeed",             V,  "ModSpeedVal",             Hint,   Param,  {"Panel1", 94, 8, 132},                 {"Speed", "Speed"}},
    // Delay; left channel first, so that a mono delay keeps its columns together
    {"DelayInMix",           V,  "DelayInMixVal",           Hint,   Param,  {"PanelQuadDelay", 8, 84, 106},         {"DelayInMixLabel", "In Mix"}},
    {"DelayLeft",            V,  "DelayLeftVal",            Hint,   Param,  {"DelayNonTap", 4, 18, 106, Below},     {"DelayLeftLabel", "L.Delay"}},
    {"DelayLeftFBack",       V,  "DelayLeftFBackVal",       Hint,   Param,  {"DelayNonTap", 50, 18, 106, Below},    {"DelayLeftFBackLabel", "L FB"}},
    {"DelayRight",           V,  "DelayRightVal",           Hint,   Param,  {"DelayNonTap", 84, 18, 106, Below},    {"DelayRightLabel", "R.Delay"}},
    {"DelayRighFBack",       V,  "DelayRightFBackVal",      Hint,   Param,  {"DelayNonTap", 130, 18, 106, Below},   {"DelayRightFBackLabel", "R FB"}},
    {"TapDelay",             V,  "TapDelayVal",             Hint,   Param,  {"DelayTap", 3, 40, 84, Below},         {"TapDelayLabel", "Delay"}},
    {"TapVol",               V,  "TapVolVal",               Hint,   Param,  {"DelayTap", 36, 40, 84, Below},        {"TapVolLabel", "Vol"}},
    {"TapPan",               V,  "TapPanVal",               Hint,   Param,  {"DelayTap", 69, 40, 84, Below},        {"TapPanLabel", "Pan"}},
    {"TapFeedback",          V,  "TapFeedbackVal",          Hint,   Param,  {"DelayTap", 102, 40, 84, Below},       {"TapFeedbackLabel", "FBack"}},
    // Resonator: narrow enough for the place the EQ's resonators leave it
    {"ResTune",              H,  "ResTuneVal",              NoHint, NoEvent,{"QuadResonator", 8, 76, 90},           {"ResTuneLabel", "Tune"}},
    {"ResDecay",             H,  "ResDecayVal",             NoHint, NoEvent,{"QuadResonator", 8, 124, 90},          {"ResDecayLabel", "Decay"}},
    {"ResAmp",               H,  "ResAmpVal",               NoHint, NoEvent,{"QuadResonator", 8, 172, 90},          {"ResAmpLabel", "Amplitude"}},
    // Pitch
    {"PitchSpeed",           V,  "PitchSpeedVal",           Hint,   Param,  {"QuadPitch", 6, 84, 104},              {"PitchSpeedLabel", "Speed"}},
    {"PitchDepth",           V,  "PitchDepthVal",           Hint,   Param,  {"QuadPitch", 46, 84, 104},             {"PitchDepthLabel", "Depth"}},
    {"PitchFeedback",        V,  "PitchFeedbackVal",        Hint,   Param,  {"QuadPitch", 86, 84, 104},             {"PitchFeedbackLabel", "F.Back"}},
    // Leslie
    {"LeslieSpeed",          V,  nullptr,                   Hint,   Bar,    {"QuadLeslie", 16, 22, 94},             {"LeslieSpeedLabel", "Speed"}},
    {"LeslieDepth",          V,  nullptr,                   Hint,   Bar,    {"QuadLeslie", 52, 22, 94},             {"LeslieDepthLabel", "Depth"}},
    // Ring modulator
    {"RingModSS",            V,  "RingModSSVal",            Hint,   Param,  {"QuadRingMod", 4, 20, 104},            {"RingModSSLabel", "Shift"}},
    {"RingModOutMix",        V,  "RingModOutMixVal",        Hint,   Param,  {"QuadRingMod", 58, 20, 104},           {"RingModOutMixLabel", "Out Mix"}},
    {"RingModInMix",         V,  "RingModInMixVal",         Hint,   Param,  {"QuadRingMod", 104, 20, 104},          {"RingModInMixLabel", "In Mix"}},
    // Reverb chorus
    {"ChorusSpeed",          V,  "ChorusSpeedVal",          Hint,   Param,  {"QuadChorus", 10, 96, 96},             {"ChorusSpeedLabel", "Speed"}},
    {"ChorusDepth",          V,  "ChorusDepthVal",          Hint,   Param,  {"QuadChorus", 60, 96, 96},             {"ChorusDepthLabel", "Depth"}},
    // Reverb
    {"ReverbInMix",          H,  "ReverbInMixVal",          Hint,   Param,  {"QuadReverb", 230, 32, 112},           {"ReverbInMixLabel", "In Mix"}},
    {"ReverbPreMix",         H,  "ReverbPreMixVal",         Hint,   Param,  {"QuadReverb", 230, 80, 112},           {"ReverbPreMixLabel", "PreMix"}},
    {"ReverbPreDelay",       V,  "ReverbPreDelayVal",       Hint,   Param,  {"QuadReverb", 4, 118, 122},            {"ReverbPreDelayLabel", "PreDelay"}},
    {"ReverbDecay",          V,  "ReverbDecayVal",          Hint,   Param,  {"QuadReverb", 46, 118, 122},           {"ReverbDecayLabel", "Decay"}},
    {"ReverbLowDecay",       V,  "ReverbLowDecayVal",       NoHint, Param,  {"QuadReverb", 88, 118, 122},           {"ReverbLowDecayLabel", "Low"}},
    {"ReverbHighDecay",      V,  "ReverbHighDecayVal",      NoHint, Param,  {"QuadReverb", 130, 118, 122},          {"ReverbHighDecayLabel", "High"}},
    {"ReverbDiffusion",      V,  "ReverbDiffusionVal",      Hint,   Param,  {"QuadReverb", 172, 118, 122},          {"ReverbDiffusionLabel", "Diffusion"}},
    {"ReverbDensity",        V,  "ReverbDensityVal",        Hint,   Param,  {"QuadReverb", 214, 118, 122},          {"ReverbDensityLabel", "Density"}},
    {"ReverbGateHold",       V,  "ReverbGateHoldVal",       Hint,   Param,  {"ReverbGate", 4, 38, 96},              {"ReverbGateHoldLabel", "Hold"}},
    {"ReverbGateRelease",    V,  "ReverbGateReleaseVal",    Hint,   Param,  {"ReverbGate", 43, 38, 96},             {"ReverbGateReleaseLabel", "Release"}},
    {"ReverbGateLevel",      V,  "ReverbGateLevelVal",      Hint,   Param,  {"ReverbGate", 82, 38, 96},             {"ReverbGateLevelLabel", "Level"}},
    // Graphic EQ
    {"GEQ_16Hz",             V,  nullptr,                   Hint,   Bar,    {"QuadGraphEq", 14, 66, 108},           {"GEQ_16HzLabel", "16Hz"}},
    {"GEQ_32Hz",             V,  nullptr,                   Hint,   Bar,    {"QuadGraphEq", 48, 66, 108},           {"GEQ_32HzLabel", "32Hz"}},
    {"GEQ_62Hz",             V,  nullptr,                   Hint,   Bar,    {"QuadGraphEq", 82, 66, 108},           {"GEQ_62HzLabel", "62Hz"}},
    {"GEQ_126Hz",            V,  nullptr,                   Hint,   Bar,    {"QuadGraphEq", 116, 66, 108},          {"GEQ_126HzLabel", "126Hz"}},
    {"GEQ_250Hz",            V,  nullptr,                   Hint,   Bar,    {"QuadGraphEq", 150, 66, 108},          {"GEQ_250HzLabel", "250Hz"}},
    {"GEQ_500Hz",            V,  nullptr,                   Hint,   Bar,    {"QuadGraphEq", 184, 66, 108},          {"GEQ_500HzLabel", "500Hz"}},
    {"GEQ_1KHz",             V,  nullptr,                   Hint,   Bar,    {"QuadGraphEq", 218, 66, 108},          {"GEQ_1KHzLabel", "1KHz"}},
    {"GEQ_2KHz",             V,  nullptr,                   Hint,   Bar,    {"QuadGraphEq", 252, 66, 108},          {"GEQ_2KHzLabel", "2KHz"}},
    {"GEQ_4KHz",             V,  nullptr,                   Hint,   Bar,    {"QuadGraphEq", 286, 66, 108},          {"GEQ_4KHzLabel", "4KHz"}},
    {"GEQ_8KHz",             V,  nullptr,                   Hint,   Bar,    {"QuadGraphEq", 320, 66, 108},          {"GEQ_8KHzLabel", "8KHz"}},
    {"GEQ_16KHz",            V,  nullptr,                   Hint,   Bar,    {"QuadGraphEq", 354, 66, 108},          {"GEQ_16KHzLabel", "16KHz"}},
    // 5-band EQ, band by band: frequency above, gain in the middle, Q below
    {"Eq5Freq1",             H,  "Eq5Freq1Val",             Hint,   Param,  {"QuadEq5", 6, 58, 55},                 NoLabel},
    {"Eq5Amp1",              V,  "Eq5Amp1Val",              Hint,   Param,  {"QuadEq5", 7, 100, 120, Below},        NoLabel},
    {"Eq5Freq2",             H,  "Eq5Freq2Val",             Hint,   Param,  {"QuadEq5", 65, 58, 55},                NoLabel},
    {"Eq5Amp2",              V,  "Eq5Amp2Val",              Hint,   Param,  {"QuadEq5", 66, 100, 120, Below},       NoLabel},
    {"Eq5Q2",                H,  "Eq5Q2Val",                Hint,   Param,  {"QuadEq5", 65, 226, 55},               NoLabel},
    {"Eq5Freq3",             H,  "Eq5Freq3Val",             Hint,   Param,  {"QuadEq5", 124, 58, 55},               NoLabel},
    {"Eq5Amp3",              V,  "Eq5Amp3Val",              Hint,   Param,  {"QuadEq5", 125, 100, 120, Below},      NoLabel},
    {"Eq5Q3",                H,  "Eq5Q3Val",                Hint,   Param,  {"QuadEq5", 124, 226, 55},              NoLabel},
    {"Eq5Freq4",             H,  "Eq5Freq4Val",             Hint,   Param,  {"QuadEq5", 183, 58, 55},               NoLabel},
    {"Eq5Amp4",              V,  "Eq5Amp4Val",              Hint,   Param,  {"QuadEq5", 184, 100, 120, Below},      NoLabel},
    {"Eq5Q4",                H,  "Eq5Q4Val",                Hint,   Param,  {"QuadEq5", 183, 226, 55},              NoLabel},
    {"Eq5Freq5",             H,  "Eq5Freq5Val",             Hint,   Param,  {"QuadEq5", 242, 58, 55},               NoLabel},
    {"Eq5Amp5",              V,  "Eq5Amp5Val",              Hint,   Param,  {"QuadEq5", 243, 100, 120, Below},      NoLabel},
    // 3-band EQ: bands 1, 3 and 5 of the 5-band EQ
    {"EqFreq1",              H,  "EqFreq1Val",              NoHint, Param,  {"PanelQuadEq3", 6, 58, 55},            NoLabel},
    {"EqAmp1",               V,  "Eq3Amp1Val",              Hint,   Param,  {"PanelQuadEq3", 7, 100, 120, Below},   NoLabel},
    {"EqFreq2",              H,  "EqFreq2Val",              NoHint, Param,  {"PanelQuadEq3", 65, 58, 55},           NoLabel},
    {"EqAmp2",               V,  "Eq3Amp2Val",              Hint,   Param,  {"PanelQuadEq3", 66, 100, 120, Below},  NoLabel},
    {"EqQ2",                 H,  "EqQ2Val",                 NoHint, Param,  {"PanelQuadEq3", 65, 226, 55},          NoLabel},
    {"EqFreq3",              H,  "EqFreq3Val",              NoHint, Param,  {"PanelQuadEq3", 124, 58, 55},          NoLabel},
    {"EqAmp3",               V,  "Eq3Amp3Val",              Hint,   Param,  {"PanelQuadEq3", 125, 100, 120, Below}, NoLabel},
};

}  // namespace

// The view refers to the table itself and copies nothing. The table is a constant with static
// storage, so the view and the names in it stay valid for the whole run and the caller frees
// nothing. The rows come in the order written, and the size is taken from the array, so a row
// added to the table is included without a count to update.
std::span<const BarDescriptor> BarCatalogue() { return kBars; }

}  // namespace tw::editor
