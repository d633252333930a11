/*
 * Keeps the editor's containers, radio groups and check boxes as constant tables and hands them
 * out as spans over static storage, so pointers to rows stay good while the program runs. The form
 * builder makes one control per row, and ControlIndex walks the radio group and check box tables
 * again to tie each row to the control of that name. Names are thus the key between these tables
 * and the lookups elsewhere: one changed here has to change there too.
 */
#include "editor/FormTables.h"

#include <iterator>

#include "patch/Config.h"
#include "patch/PatchRecord.h"

namespace tw::editor {
namespace {

using P = PatchRecord;
using S = Section;

// A parent's row must stand above its children's, because BuildContainers looks the parent up by
// name as it goes; rectangles are relative to that parent. Sections share a place where the
// configuration chooses between them: of the four at left 660, LayoutPitchArea shows one at most.
// PanelQuadDelay's left is only a start, since LayoutDelay moves it. The tab order treats panel
// sections from left 420 on as the right columns, so moving one across that line changes its turn.
const ContainerDescriptor kContainers[] = {
    // name               caption           parent              left top  width height
    {"PanelQuadPreamp",   "PreAmp",         kEditorPanel,       {2,   94,  415, 160}},
    {"PanelQuadMod",      "Modulation",     kEditorPanel,       {2,   257, 415, 66}},
    {"PanelQuadMix",      "Mix",            kEditorPanel,       {2,   323, 415, 189}},
    {"PanelQuadDelay",    "Delay",          kEditorPanel,       {420, 1,   238, 217}},
    {"QuadResonator",     "Resonator",      kEditorPanel,       {420, 1,   203, 217}},
    {"QuadPitch",         "Pitch",          kEditorPanel,       {660, 1,   204, 217}},
    {"QuadLeslie",        "Leslie",         kEditorPanel,       {660, 1,   164, 147}},
    {"QuadRingMod",       "Ring Modulator", kEditorPanel,       {660, 1,   148, 155}},
    {"QuadChorus",        "Reverb Chorus",  kEditorPanel,       {660, 1,   115, 217}},
    {"QuadReverb",        "Reverb",         kEditorPanel,       {420, 224, 387, 274}},
    {"QuadGraphEq",       "Graphic Eq",     kEditorPanel,       {420, 224, 387, 201}},
    {"QuadEq5",           "5 Band Eq",      kEditorPanel,       {420, 224, 305, 273}},
    {"PanelQuadEq3",      "3 Band Eq",      kEditorPanel,       {809, 224, 185, 273}},
    {"Bass",              "Bass",           "PanelQuadPreamp",  {214, 88,  94,  42}},
    {"EffectLoop",        "Effect Loop",    "PanelQuadPreamp",  {312, 88,  94,  42}},
    {"Panel1",            nullptr,          "PanelQuadMix",     {272, 12,  137, 170}},
    {"DelayNonTap",       "",               "PanelQuadDelay",   {64,  65,  168, 149}},
    {"DelayTap",          "Tap",            "PanelQuadDelay",   {64,  65,  137, 149}},
    {"ReverbGate",        "Gate",           "QuadReverb",       {258, 112, 123, 156}},
};

// Also gives PitchWave and LeslieWave their items, so a caption changed here changes in those
// groups too.
const char* const kInputs2[] = {"In0", "In1"};

// Item order is data: a bound field holds the item's index, so ReverbType 3 selects Hall, and
// reordering items would change what stored patches mean. Rows with neither field nor event, such
// as LeslieWave, are disabled by DisableUnbound until they get one. LayoutDelay finds, adds and
// deletes "Multitap" by its text, so the spelling must match there; as the last item it can go
// without shifting Mono, Stereo and Ping Pong from 0, 1 and 2.
const std::vector<RadioGroupDescriptor> kRadioGroups = {
    {"QuadConfig", "Configuration", {std::begin(kConfigNames), std::end(kConfigNames)}, 3,
     kEditorPanel, {2, 34, 416, 61}, RadioEvent::QuadParamChange, nullptr, S::Patch},
    {"PreTone", "Tone", {"Flat", "Presence", "Bright"}, 1,
     "PanelQuadPreamp", {214, 14, 94, 70}, RadioEvent::QuadParamChange, &P::PreTone, S::Preamp},
    {"CabSim", "Cab Sim", {"Off", "Cab 1", "Cab 2"}, 1,
     "PanelQuadPreamp", {312, 14, 94, 70}, RadioEvent::QuadParamChange, &P::CabSim, S::Preamp},
    {"PrePostEq", "", {"Pre Eq", "Post Eq"}, 2,
     "PanelQuadMix", {52, 12, 140, 26}, RadioEvent::QuadParamChange, nullptr, S::Mix},
    {"PitchMode", "Mode", {"Mono Chorus", "Stereo Chorus", "Mono Flange", "Stereo Flange", "Detune", "Phaser"}, 2,
     "QuadPitch", {4, 14, 200, 64}, RadioEvent::QuadParamChange, &P::PitchMode, S::Pitch},
    {"PitchInput", "Input ", {std::begin(kInputs2), std::end(kInputs2)}, 1,
     "QuadPitch", {130, 82, 70, 52}, RadioEvent::QuadParamChange, &P::PitchInput, S::Pitch},
    {"PitchWave", "Wave", {std::begin(kInputs2), std::end(kInputs2)}, 1,
     "QuadPitch", {130, 138, 70, 52}, RadioEvent::QuadParamChange, &P::PitchWave, S::Pitch},
    {"LeslieWave", "Wave", {std::begin(kInputs2), std::end(kInputs2)}, 1,
     "QuadLeslie", {88, 20, 70, 52}, RadioEvent::None, nullptr, S::Leslie},
    {"ReverbType", "Type", {"Plate", "Room", "Chamber", "Hall", "Reverse"}, 1,
     "QuadReverb", {6, 14, 84, 98}, RadioEvent::QuadParamChange, &P::ReverbType, S::Reverb},
    {"ReverbInput1", "Input 1", {"In0", "In1", "In2", "In3"}, 1,
     "QuadReverb", {94, 14, 62, 82}, RadioEvent::QuadParamChange, &P::ReverbInput1, S::Reverb},
    {"ReverbInput2", "Input 2", {std::begin(kInputs2), std::end(kInputs2)}, 1,
     "QuadReverb", {160, 14, 62, 50}, RadioEvent::QuadParamChange, &P::ReverbInput2, S::Reverb},
    {"DelayMode", "Mode", {"Mono", "Stereo", "Ping Pong", "Multitap"}, 2,
     "PanelQuadDelay", {4, 12, 150, 50}, RadioEvent::DelayModeClick, nullptr, S::Delay},
    {"DelayInput", "Input", {"Preamp", "Eq"}, 1,
     "PanelQuadDelay", {158, 12, 76, 50}, RadioEvent::QuadParamChange, &P::DelayInput, S::Delay},
    {"GEQPreset", "Configuration", {"User", "Preset 1", "Preset 2", "Preset 3", "Preset 4", "Preset 5"}, 3,
     "QuadGraphEq", {6, 14, 375, 50}, RadioEvent::QuadParamChange, &P::GEQPreset, S::GraphicEq},
    {"Eq5Mode", "Mode", {"5 Band Eq", "Eq/Resonator"}, 2,
     "QuadEq5", {4, 14, 297, 38}, RadioEvent::QuadParamChange, nullptr, S::Eq5},
    {"Eq3Mode", "Mode", {"3 Band Eq", "Eq/Resonator"}, 2,
     "PanelQuadEq3", {4, 14, 181, 38}, RadioEvent::QuadParamChange, nullptr, S::Eq3},
    {"ChorusOnOff", "Chorus", {"Off", "On"}, 2,
     "QuadChorus", {4, 14, 107, 38}, RadioEvent::None, nullptr, S::Chorus},
    {"ChorusWave", "Wave", {"Tri", "Sq."}, 2,
     "QuadChorus", {4, 54, 107, 38}, RadioEvent::None, nullptr, S::Chorus},
};

// Each stands alone in its own small group box.
const CheckBoxDescriptor kCheckBoxes[] = {
    {"BassBoost", "Boost", "Bass", &P::BassBoost, S::Preamp},
    {"EffectLoopIn", "On", "EffectLoop", &P::EffectLoopIn, S::Preamp},
    {"ReverbGateOn", "On", "ReverbGate", &P::ReverbGateOn, S::Reverb},
};

// Target 3 is Delay; a new name belongs at the end, where it shifts no stored number.
const char* const kModTargetNames[] = {"In Mix", "Predelay", "Pre Mix", "Delay", "Diffusion"};

}  // namespace

std::span<const ContainerDescriptor> Containers() { return kContainers; }
// This span views a vector built during static initialisation, so another file's static
// initialiser must not rely on it.
std::span<const RadioGroupDescriptor> RadioGroups() { return kRadioGroups; }
std::span<const CheckBoxDescriptor> CheckBoxes() { return kCheckBoxes; }
std::span<const char* const> ModTargetNames() { return kModTargetNames; }

}  // namespace tw::editor
