/*
 * Holds the fixed tables from which the form's boxes, radio groups and check boxes are built, and
 * hands them out as spans. The form builder walks the containers first, then the radio groups and
 * check boxes, and finds each row's parent by name among the widgets already made. A name here is
 * therefore a key shared with the builder, the handlers and the display, and has to change in
 * those places together. Positions count from the parent's corner, not the panel's.
 */
#include "editor/FormTables.h"

namespace tw::editor {
namespace {

// Rows are built in order, so a parent has to stand above its children, as PanelQuadPreamp does
// above Bass. A nullptr caption makes a plain panel, while an empty one still makes a group box.
// Rows with the same corner are alternatives for one place: Reverb, Graphic Eq and 5 Band Eq start
// at 420, 224. The widest of them ends at 420 + 387 = 807, just short of the 3 Band Eq at 809.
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

// The items are not listed here: the builder and the captions read them from the row's param. An
// empty caption, as in PrePostEq, makes an edit of the group read as its items joined by a slash.
// A row with RadioEvent::None is disabled on the form as long as its parameter has no bound field.
// QuadConfig, the one group placed straight on the panel, gets smaller fonts for that reason.
constexpr RadioGroupDescriptor kRadioGroups[] = {
    // name          caption          columns parent              left top  width height  event
    {"QuadConfig",   "Configuration", 3, kEditorPanel,       {2,   34,  416, 61},  RadioEvent::QuadParamChange},
    {"PreTone",      "Tone",          1, "PanelQuadPreamp",  {214, 14,  94,  70},  RadioEvent::QuadParamChange},
    {"CabSim",       "Cab Sim",       1, "PanelQuadPreamp",  {312, 14,  94,  70},  RadioEvent::QuadParamChange},
    {"PrePostEq",    "",              2, "PanelQuadMix",     {52,  12,  140, 26},  RadioEvent::QuadParamChange},
    {"PitchMode",    "Mode",          2, "QuadPitch",        {4,   14,  200, 64},  RadioEvent::QuadParamChange},
    {"PitchInput",   "Input ",        1, "QuadPitch",        {130, 82,  70,  52},  RadioEvent::QuadParamChange},
    {"PitchWave",    "Wave",          1, "QuadPitch",        {130, 138, 70,  52},  RadioEvent::QuadParamChange},
    {"LeslieWave",   "Wave",          1, "QuadLeslie",       {88,  20,  70,  52},  RadioEvent::None},
    {"ReverbType",   "Type",          1, "QuadReverb",       {6,   14,  84,  98},  RadioEvent::QuadParamChange},
    {"ReverbInput1", "Input 1",       1, "QuadReverb",       {94,  14,  62,  82},  RadioEvent::QuadParamChange},
    {"ReverbInput2", "Input 2",       1, "QuadReverb",       {160, 14,  62,  50},  RadioEvent::QuadParamChange},
    {"DelayMode",    "Mode",          2, "PanelQuadDelay",   {4,   12,  150, 50},  RadioEvent::DelayModeClick},
    {"DelayInput",   "Input",         1, "PanelQuadDelay",   {158, 12,  76,  50},  RadioEvent::QuadParamChange},
    {"GEQPreset",    "Configuration", 3, "QuadGraphEq",      {6,   14,  375, 50},  RadioEvent::QuadParamChange},
    {"Eq5Mode",      "Mode",          2, "QuadEq5",          {4,   14,  297, 38},  RadioEvent::QuadParamChange},
    {"Eq3Mode",      "Mode",          2, "PanelQuadEq3",     {4,   14,  181, 38},  RadioEvent::QuadParamChange},
    {"ChorusOnOff",  "Chorus",        2, "QuadChorus",       {4,   14,  107, 38},  RadioEvent::None},
    {"ChorusWave",   "Wave",          2, "QuadChorus",       {4,   54,  107, 38},  RadioEvent::None},
};

// Each stands alone in its own small group box.
constexpr CheckBoxDescriptor kCheckBoxes[] = {
    {"BassBoost", "Boost", "Bass"},
    {"EffectLoopIn", "On", "EffectLoop"},
    {"ReverbGateOn", "On", "ReverbGate"},
};

// Order matters, since a name is picked by its position: 0 gives "In Mix" and 4 gives "Diffusion".
const char* const kModTargetNames[] = {"In Mix", "Predelay", "Pre Mix", "Delay", "Diffusion"};

}  // namespace

// The spans view arrays that live as long as the program, so callers may keep them, and their
// lengths follow the tables when a row is added.
std::span<const ContainerDescriptor> Containers() { return kContainers; }
std::span<const RadioGroupDescriptor> RadioGroups() { return kRadioGroups; }
std::span<const CheckBoxDescriptor> CheckBoxes() { return kCheckBoxes; }
std::span<const char* const> ModTargetNames() { return kModTargetNames; }

}  // namespace tw::editor
