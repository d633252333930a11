#pragma once
// Every parameter of a patch, described once: its name, how it is shown
// (a bar of some kind, a choice of items, a switch), its range, the record
// field it shows and edits and the section that shows it. The editor joins
// its controls to these rows by name and adds only where they stand and what
// their captions say; the command-line tools read the rows alone.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "patch/BarTransforms.h"
#include "patch/Config.h"
#include "patch/RecordField.h"

namespace tw {

enum class ParamType : std::uint8_t {
    Bar,     // a value on a scale, shown through its bar kind's transform
    Choice,  // the index of one of its items
    Switch,  // on while the field holds 1
};

struct Parameter {
    const char* name;  // also the name of the editor's control
    ParamType type;
    BarKind kind;      // a bar's; Direct for a choice or a switch: the value is the index
    int min;           // a bar's positions from min to max; a choice's items; 0 and 1
    int max;
    int offset;        // added to the stored value in the text
    std::span<const char* const> items;  // a choice's, in the order its field indexes them
    RecordField field;  // unbound for the parameters that keep their own rules
    // The fields a bar of its own rules shows, one at a time as a mode chooses.
    std::span<const Bytes8> chosen;
    Section section;
    // Its value decides what else is shown (the configuration, the delay
    // and EQ modes, the mix's pre or post EQ level): it is shown and stored
    // by rules of its own, not with the other parameters of its section.
    bool mode;
};

namespace params {

using P = PatchRecord;
using S = Section;
using enum BarKind;
constexpr Element Tap = Element::Tap;
constexpr Element Slot = Element::ModSlot;

constexpr Parameter Bar(const char* name, BarKind kind, int min, int max, int offset, RecordField field, S section) {
    return {name, ParamType::Bar, kind, min, max, offset, {}, field, {}, section, false};
}
constexpr Parameter ChosenBar(const char* name, BarKind kind, int min, int max, std::span<const Bytes8> chosen,
                              S section) {
    return {name, ParamType::Bar, kind, min, max, 0, {}, NoField, chosen, section, false};
}
constexpr Parameter Choice(const char* name, std::span<const char* const> items, Bytes8 field, S section) {
    return {name, ParamType::Choice, Direct, 0, static_cast<int>(items.size()) - 1, 0, items,
            field ? Field(field) : NoField, {}, section, false};
}
constexpr Parameter Mode(const char* name, std::span<const char* const> items, Bytes8 field, S section) {
    Parameter mode = Choice(name, items, field, section);
    mode.mode = true;
    return mode;
}
constexpr Parameter Switch(const char* name, Bytes8 field, S section) {
    return {name, ParamType::Switch, Direct, 0, 1, 0, {}, Field(field), {}, section, false};
}

inline constexpr const char* kTones[] = {"Flat", "Presence", "Bright"};
inline constexpr const char* kCabSims[] = {"Off", "Cab 1", "Cab 2"};
inline constexpr const char* kPrePost[] = {"Pre Eq", "Post Eq"};
inline constexpr const char* kPitchModes[] = {"Mono Chorus", "Stereo Chorus", "Mono Flange",
                                              "Stereo Flange", "Detune", "Phaser"};
inline constexpr const char* kInputs2[] = {"In0", "In1"};
inline constexpr const char* kInputs4[] = {"In0", "In1", "In2", "In3"};
inline constexpr const char* kReverbTypes[] = {"Plate", "Room", "Chamber", "Hall", "Reverse"};
inline constexpr const char* kDelayModes[] = {"Mono", "Stereo", "Ping Pong", "Multitap"};
inline constexpr const char* kDelayInputs[] = {"Preamp", "Eq"};
inline constexpr const char* kGraphicPresets[] = {"User", "Preset 1", "Preset 2", "Preset 3", "Preset 4", "Preset 5"};
inline constexpr const char* kEq5Modes[] = {"5 Band Eq", "Eq/Resonator"};
inline constexpr const char* kEq3Modes[] = {"3 Band Eq", "Eq/Resonator"};
inline constexpr const char* kOffOn[] = {"Off", "On"};
inline constexpr const char* kChorusWaves[] = {"Tri", "Sq."};
inline constexpr Bytes8 kPrePostLevels[] = {&P::MixPreEq, &P::MixPostEq};       // by PrePostEq
inline constexpr Bytes8 kMiscLevels[] = {&P::MixLeslie, &P::MixRingMod, &P::MixPitch};  // by the configuration

// The choices, the switches, then the bars, each in the editor's order. A
// bar's range is its positions: most vertical bars store the distance from
// their maximum (see BarTransforms.h).
inline constexpr Parameter kParameters[] = {
    // choices     name              items             field              section
    Mode(          "QuadConfig",     kConfigNames,     &P::QuadConfig,    S::Patch),
    Choice(        "PreTone",        kTones,           &P::PreTone,       S::Preamp),
    Choice(        "CabSim",         kCabSims,         &P::CabSim,        S::Preamp),
    Mode(          "PrePostEq",      kPrePost,         &P::PrePostEq,     S::Mix),
    Choice(        "PitchMode",      kPitchModes,      &P::PitchMode,     S::Pitch),
    Choice(        "PitchInput",     kInputs2,         &P::PitchInput,    S::Pitch),
    Choice(        "PitchWave",      kInputs2,         &P::PitchWave,     S::Pitch),
    Choice(        "LeslieWave",     kInputs2,         nullptr,           S::Leslie),
    Choice(        "ReverbType",     kReverbTypes,     &P::ReverbType,    S::Reverb),
    Choice(        "ReverbInput1",   kInputs4,         &P::ReverbInput1,  S::ReverbInput1),
    Choice(        "ReverbInput2",   kInputs2,         &P::ReverbInput2,  S::Reverb),
    Mode(          "DelayMode",      kDelayModes,      &P::DelayMode,     S::Delay),
    Choice(        "DelayInput",     kDelayInputs,     &P::DelayInput,    S::Delay),
    Choice(        "GEQPreset",      kGraphicPresets,  &P::GEQPreset,     S::GraphicEq),
    Mode(          "Eq5Mode",        kEq5Modes,        &P::EqMode,        S::Eq5),
    Mode(          "Eq3Mode",        kEq3Modes,        &P::EqMode,        S::Eq3Mode),
    Choice(        "ChorusOnOff",    kOffOn,           nullptr,           S::Chorus),
    Choice(        "ChorusWave",     kChorusWaves,     nullptr,           S::Chorus),
    // switches
    Switch("BassBoost",    &P::BassBoost,    S::Preamp),
    Switch("EffectLoopIn", &P::EffectLoopIn, S::Preamp),
    Switch("ReverbGateOn", &P::ReverbGateOn, S::Reverb),
    // bars        name                     kind            min   max    off field                         section
    // Preamp
    Bar(           "PreComp",               Inverted,       0,    7,     0,  Field(&P::PreComp),           S::Preamp),
    Bar(           "PreOd",                 Inverted,       0,    7,     0,  Field(&P::PreOd),             S::Preamp),
    Bar(           "PreDist",               Inverted,       0,    8,     0,  Field(&P::PreDist),           S::Preamp),
    Bar(           "PreGate",               Inverted,       0,    17,    0,  Field(&P::PreGate),           S::Preamp),
    Bar(           "PreOutLevel",           Inverted,       0,    99,    0,  Field(&P::PreOutLevel),       S::PreampOut),
    // Modulation slots
    Bar(           "ModAmp",                Signed,         -99,  99,    0,  Field(&P::ModAmp, Slot),      S::ModSlot),
    // Mix; the pre or post EQ level follows PrePostEq, the MISC level the
    // configuration (ConfigSections.h)
    Bar(           "MixDirect",             Inverted,       0,    99,    0,  Field(&P::MixDirect),         S::Mix),
    Bar(           "MixMaster",             Inverted,       0,    99,    0,  Field(&P::MixMaster),         S::MixMaster),
    ChosenBar(     "MixPreampEq",           Inverted,       0,    99,    kPrePostLevels,                   S::Mix),
    Bar(           "MixPitch",              Inverted,       0,    99,    0,  Field(&P::MixPitch),          S::MixPitch),
    ChosenBar(     "MixLeslieRingModReson", Inverted,       0,    99,    kMiscLevels,                      S::Mix),
    Bar(           "MixDelay",              Inverted,       0,    99,    0,  Field(&P::MixDelay),          S::Mix),
    Bar(           "MixReverb",             Inverted,       0,    99,    0,  Field(&P::MixReverb),         S::Mix),
    Bar(           "ModDepth",              Inverted,       0,    99,    0,  Field(&P::ModDepth),          S::Mix),
    Bar(           "ModSpeed",              Inverted,       0,    99,    0,  Field(&P::ModSpeed),          S::Mix),
    // Delay
    Bar(           "DelayInMix",            SignedVertical, -99,  99,    0,  Field(&P::DelayInMix),        S::Delay),
    Bar(           "DelayLeft",             Inverted16,     1,    140,   0,  Field(&P::DelayLeft),         S::DelayLeft),
    Bar(           "DelayLeftFBack",        Inverted,       0,    99,    0,  Field(&P::DelayLeftFBack),    S::DelayLeft),
    Bar(           "DelayRight",            Inverted16,     1,    140,   0,  Field(&P::DelayRight),        S::DelayRight),
    Bar(           "DelayRighFBack",        Inverted,       0,    99,    0,  Field(&P::DelayRightFBack),   S::DelayRight),
    Bar(           "TapDelay",              Inverted,       0,    99,    0,  Field(&P::TapDelay, Tap),     S::Taps),
    Bar(           "TapVol",                Inverted,       0,    99,    0,  Field(&P::TapVol, Tap),       S::Taps),
    Bar(           "TapPan",                Inverted,       0,    99,    0,  Field(&P::TapPan, Tap),       S::Taps),
    Bar(           "TapFeedback",           Inverted,       0,    99,    0,  Field(&P::TapFeedback, Tap),  S::Taps),
    // Resonator
    Bar(           "ResTune",               Unbound,        0,    60,    0,  NoField,                      S::Resonator),
    Bar(           "ResDecay",              Unbound,        0,    99,    0,  NoField,                      S::Resonator),
    Bar(           "ResAmp",                Unbound,        0,    99,    0,  NoField,                      S::Resonator),
    // Pitch
    Bar(           "PitchSpeed",            Inverted,       0,    98,    0,  Field(&P::PitchSpeed),        S::Pitch),
    Bar(           "PitchDepth",            Inverted,       0,    98,    0,  Field(&P::PitchDepth),        S::Pitch),
    Bar(           "PitchFeedback",         Inverted,       0,    99,    0,  Field(&P::PitchFeedback),     S::Pitch),
    // Leslie
    Bar(           "LeslieSpeed",           Unbound,        0,    98,    0,  NoField,                      S::Leslie),
    Bar(           "LeslieDepth",           Unbound,        0,    98,    0,  NoField,                      S::Leslie),
    // Ring modulator
    Bar(           "RingModSS",             Inverted16,     1,    300,   0,  Field(&P::RingModSS),         S::RingMod),
    Bar(           "RingModOutMix",         SignedVertical, -99,  99,    0,  Field(&P::RingModOutMix),     S::RingMod),
    Bar(           "RingModInMix",          SignedVertical, -99,  99,    0,  Field(&P::RingModInMix),      S::RingMod),
    // Reverb chorus: the pitch section's speed and depth
    Bar(           "ChorusSpeed",           Inverted,       1,    99,    1,  Field(&P::PitchSpeed),        S::Chorus),
    Bar(           "ChorusDepth",           Inverted,       1,    99,    1,  Field(&P::PitchDepth),        S::Chorus),
    // Reverb
    Bar(           "ReverbInMix",           Signed,         -99,  99,    0,  Field(&P::ReverbInMix),       S::ReverbInput1),
    Bar(           "ReverbPreMix",          Signed,         -99,  99,    0,  Field(&P::ReverbPreMix),      S::Reverb),
    Bar(           "ReverbPreDelay",        Inverted,       1,    140,   1,  Field(&P::ReverbPreDelay),    S::Reverb),
    Bar(           "ReverbDecay",           Inverted,       0,    99,    0,  Field(&P::ReverbDecay),       S::Reverb),
    Bar(           "ReverbLowDecay",        Inverted,       0,    60,    0,  Field(&P::ReverbLowDecay),    S::Reverb),
    Bar(           "ReverbHighDecay",       Inverted,       0,    60,    0,  Field(&P::ReverbHighDecay),   S::Reverb),
    Bar(           "ReverbDiffusion",       Inverted,       0,    8,     0,  Field(&P::ReverbDiffusion),   S::Reverb),
    Bar(           "ReverbDensity",         Inverted,       0,    8,     0,  Field(&P::ReverbDensity),     S::Reverb),
    Bar(           "ReverbGateHold",        Inverted,       0,    99,    0,  Field(&P::ReverbGateHold),    S::Reverb),
    Bar(           "ReverbGateRelease",     Inverted,       0,    99,    0,  Field(&P::ReverbGateRelease), S::Reverb),
    Bar(           "ReverbGateLevel",       Inverted,       0,    99,    0,  Field(&P::ReverbGateLevel),   S::Reverb),
    // Graphic EQ
    Bar(           "GEQ_16Hz",              GraphicBand,    -14,  14,    0,  Field(&P::GEQ_16Hz),          S::GraphicEq),
    Bar(           "GEQ_32Hz",              GraphicBand,    -14,  14,    0,  Field(&P::GEQ_32Hz),          S::GraphicEq),
    Bar(           "GEQ_62Hz",              GraphicBand,    -14,  14,    0,  Field(&P::GEQ_62Hz),          S::GraphicEq),
    Bar(           "GEQ_126Hz",             GraphicBand,    -14,  14,    0,  Field(&P::GEQ_126Hz),         S::GraphicEq),
    Bar(           "GEQ_250Hz",             GraphicBand,    -14,  14,    0,  Field(&P::GEQ_250Hz),         S::GraphicEq),
    Bar(           "GEQ_500Hz",             GraphicBand,    -14,  14,    0,  Field(&P::GEQ_500Hz),         S::GraphicEq),
    Bar(           "GEQ_1KHz",              GraphicBand,    -14,  14,    0,  Field(&P::GEQ_1KHz),          S::GraphicEq),
    Bar(           "GEQ_2KHz",              GraphicBand,    -14,  14,    0,  Field(&P::GEQ_2KHz),          S::GraphicEq),
    Bar(           "GEQ_4KHz",              GraphicBand,    -14,  14,    0,  Field(&P::GEQ_4KHz),          S::GraphicEq),
    Bar(           "GEQ_8KHz",              GraphicBand,    -14,  14,    0,  Field(&P::GEQ_8KHz),          S::GraphicEq),
    Bar(           "GEQ_16KHz",             GraphicBand,    -14,  14,    0,  Field(&P::GEQ_16KHz),         S::GraphicEq),
    // 5-band EQ, band by band: frequency, gain, Q
    Bar(           "Eq5Freq1",              Direct16,       20,   999,   0,  Field(&P::EqFreq1),           S::Eq5),
    Bar(           "Eq5Amp1",               EqGain,         -280, 280,   0,  Field(&P::EqAmp1),            S::Eq5),
    Bar(           "Eq5Freq2",              Direct16,       20,   500,   0,  Field(&P::Eq5Freq2),          S::Eq5),
    Bar(           "Eq5Amp2",               EqGain,         -280, 280,   0,  Field(&P::Eq5Amp2),           S::Eq5),
    Bar(           "Eq5Q2",                 Direct,         2,    255,   0,  Field(&P::Eq5Q2),             S::Eq5),
    Bar(           "Eq5Freq3",              Direct16,       200,  9999,  0,  Field(&P::EqFreq2),           S::Eq5),
    Bar(           "Eq5Amp3",               EqGain,         -280, 280,   0,  Field(&P::EqAmp2),            S::Eq5),
    Bar(           "Eq5Q3",                 Direct,         2,    255,   0,  Field(&P::EqQ2),              S::Eq5),
    Bar(           "Eq5Freq4",              Direct16,       2000, 18000, 0,  Field(&P::Eq5Freq4),          S::Eq5),
    Bar(           "Eq5Amp4",               EqGain,         -280, 280,   0,  Field(&P::Eq5Amp4),           S::Eq5),
    Bar(           "Eq5Q4",                 Direct,         2,    255,   0,  Field(&P::Eq5Q4),             S::Eq5),
    Bar(           "Eq5Freq5",              Direct16,       2000, 18000, 0,  Field(&P::EqFreq3),           S::Eq5),
    Bar(           "Eq5Amp5",               EqGain,         -280, 280,   0,  Field(&P::EqAmp3),            S::Eq5),
    // 3-band EQ: bands 1, 3 and 5 of the 5-band EQ
    Bar(           "EqFreq1",               Direct16,       20,   999,   0,  Field(&P::EqFreq1),           S::Eq3),
    Bar(           "EqAmp1",                EqGain,         -280, 280,   0,  Field(&P::EqAmp1),            S::Eq3),
    Bar(           "EqFreq2",               Direct16,       200,  9999,  0,  Field(&P::EqFreq2),           S::Eq3),
    Bar(           "EqAmp2",                EqGain,         -280, 280,   0,  Field(&P::EqAmp2),            S::Eq3),
    Bar(           "EqQ2",                  Direct,         2,    255,   0,  Field(&P::EqQ2),              S::Eq3),
    Bar(           "EqFreq3",               Direct16,       2000, 18000, 0,  Field(&P::EqFreq3),           S::Eq3),
    Bar(           "EqAmp3",                EqGain,         -280, 280,   0,  Field(&P::EqAmp3),            S::Eq3),
};

}  // namespace params

constexpr std::span<const Parameter> Parameters() { return params::kParameters; }

// The row of that name; a name without one does not compile where it is
// looked up at compile time.
constexpr const Parameter& ParameterNamed(std::string_view name) {
    for (const Parameter& p : params::kParameters)
        if (name == p.name) return p;
    throw "no parameter of that name";
}

// The values the parameter's field holds inside its range: a bar's
// positions read back into values, a choice's item indexes, 0 and 1.
ValueRange RangeOf(const Parameter& parameter);

// A value of the record outside its parameter's range: the field that holds
// it and, for an array field, the tap or slot (0 otherwise).
struct OutOfRange {
    const Parameter* parameter;
    RecordField field;
    int element;
    int value;
};

// The record's values outside their ranges, in the table's order; a field
// that several parameters show is checked once, by the first.
std::vector<OutOfRange> OutOfRangeValues(const PatchRecord& record);
// The first of them, without looking further, and whether there is one.
std::optional<OutOfRange> FirstOutOfRange(const PatchRecord& record);
inline bool HoldsOutOfRange(const PatchRecord& record) { return FirstOutOfRange(record).has_value(); }

// The longest text the parameter can show: for any value its field can
// hold, in range or not (records come from the unit and from files).
std::string LongestText(const Parameter& parameter);

}  // namespace tw
