#pragma once
// The patch record's fields, listed once: name, offset, kind and element
// count. The record itself, its offset checks and the field tables of the
// tools are all made from this list. Every offset is part of the native bank
// file format.
#include <cstddef>
#include <cstdint>

namespace tw {

constexpr int kNameBytes = 15;  // 14 characters and the terminator position
constexpr int kNameChars = 14;
constexpr int kSlots = 8;       // taps and modulation slots
constexpr int kGraphicBands = 11;

enum class FieldKind : std::uint8_t {
    Text,      // the name: Latin-1 bytes up to a terminator
    U8,
    S8,
    U16,       // stored little-endian
    Reserved,  // a byte the record keeps but no parameter uses
};

constexpr std::size_t KindBytes(FieldKind kind) { return kind == FieldKind::U16 ? 2 : 1; }

// X(name, offset, kind, count) for every field in the record's order.
#define TW_PATCH_FIELDS(X)                     \
    /* Header and preamp */                    \
    X(Name, 0, Text, kNameBytes)               \
    X(QuadConfig, 15, U8, 1)                   \
    X(PreComp, 16, U8, 1)                      \
    X(PreOd, 17, U8, 1)                        \
    X(PreDist, 18, U8, 1)                      \
    X(PreTone, 19, U8, 1)                      \
    X(PreGate, 20, U8, 1)                      \
    X(PreOutLevel, 21, U8, 1)                  \
    X(EffectLoopIn, 22, U8, 1)                 \
    X(BassBoost, 23, U8, 1)                    \
    X(CabSim, 24, U8, 1)                       \
    X(EqMode, 25, U8, 1)                       \
    /* Parametric EQ: one five-band EQ; the three-band EQ is bands 1, 3 and 5 */ \
    X(EqFreq1, 26, U16, 1)                     \
    X(EqAmp1, 28, U16, 1)                      \
    X(EqFreq2, 30, U16, 1)                     \
    X(EqAmp2, 32, U16, 1)                      \
    X(EqQ2, 34, U8, 1)                         \
    X(Reserved35, 35, Reserved, 1)             \
    X(EqFreq3, 36, U16, 1)                     \
    X(EqAmp3, 38, U16, 1)                      \
    X(Eq5Freq2, 40, U16, 1)                    \
    X(Eq5Amp2, 42, U16, 1)                     \
    X(Eq5Q2, 44, U8, 1)                        \
    X(Reserved45, 45, Reserved, 1)             \
    X(Eq5Freq4, 46, U16, 1)                    \
    X(Eq5Amp4, 48, U16, 1)                     \
    X(Eq5Q4, 50, U8, 1)                        \
    /* Graphic EQ */                           \
    X(GEQPreset, 51, U8, 1)                    \
    X(GEQ_16Hz, 52, S8, 1)                     \
    X(GEQ_32Hz, 53, S8, 1)                     \
    X(GEQ_62Hz, 54, S8, 1)                     \
    X(GEQ_126Hz, 55, S8, 1)                    \
    X(GEQ_250Hz, 56, S8, 1)                    \
    X(GEQ_500Hz, 57, S8, 1)                    \
    X(GEQ_1KHz, 58, S8, 1)                     \
    X(GEQ_2KHz, 59, S8, 1)                     \
    X(GEQ_4KHz, 60, S8, 1)                     \
    X(GEQ_8KHz, 61, S8, 1)                     \
    X(GEQ_16KHz, 62, S8, 1)                    \
    /* Pitch section (also the reverb chorus of configuration 4) */ \
    X(PitchMode, 63, U8, 1)                    \
    X(PitchInput, 64, U8, 1)                   \
    X(PitchWave, 65, U8, 1)                    \
    X(PitchSpeed, 66, U8, 1)                   \
    X(PitchDepth, 67, U8, 1)                   \
    X(PitchFeedback, 68, U8, 1)                \
    X(PitchAux1, 69, U8, 1)                    \
    X(PitchAux2, 70, U8, 1)                    \
    /* Delay section */                        \
    X(DelayMode, 71, U8, 1)                    \
    X(DelayInput, 72, U8, 1)                   \
    X(DelayInMix, 73, S8, 1)                   \
    X(DelayLeft, 74, U16, 1)                   \
    X(DelayLeftFBack, 76, U8, 1)               \
    X(Reserved77, 77, Reserved, 1)             \
    X(DelayRight, 78, U16, 1)                  \
    X(DelayRightFBack, 80, U8, 1)              \
    X(TapDelay, 81, U8, kSlots)                \
    X(TapVol, 89, U8, kSlots)                  \
    X(TapPan, 97, U8, kSlots)                  \
    X(TapFeedback, 105, U8, kSlots)            \
    X(Reserved113, 113, Reserved, 1)           \
    /* Reverb section */                       \
    X(ReverbType, 114, U8, 1)                  \
    X(ReverbInput1, 115, U8, 1)                \
    X(ReverbInput2, 116, U8, 1)                \
    X(ReverbInMix, 117, S8, 1)                 \
    X(ReverbPreDelay, 118, U8, 1)              \
    X(ReverbPreMix, 119, S8, 1)                \
    X(ReverbDecay, 120, U8, 1)                 \
    X(ReverbDiffusion, 121, U8, 1)             \
    X(ReverbLowDecay, 122, U8, 1)              \
    X(ReverbHighDecay, 123, U8, 1)             \
    X(ReverbDensity, 124, U8, 1)               \
    X(ReverbGateOn, 125, U8, 1)                \
    X(ReverbGateHold, 126, U8, 1)              \
    X(ReverbGateRelease, 127, U8, 1)           \
    X(ReverbGateLevel, 128, U8, 1)             \
    /* Mix section */                          \
    X(PrePostEq, 129, U8, 1)                   \
    X(MixDirect, 130, U8, 1)                   \
    X(MixMaster, 131, U8, 1)                   \
    X(MixPreEq, 132, U8, 1)                    \
    X(MixPitch, 133, U8, 1)                    \
    X(MixLeslie, 134, U8, 1)                   \
    X(MixRingMod, 135, U8, 1)                  \
    X(MixDelay, 136, U8, 1)                    \
    X(MixReverb, 137, U8, 1)                   \
    X(MixModType, 138, U8, 1)                  \
    X(MixPostEq, 139, U8, 1)                   \
    X(ModAux1, 140, U8, 1)                     \
    X(ModAux2, 141, U8, 1)                     \
    /* Modulation slots */                     \
    X(ModSource, 142, U8, kSlots)              \
    X(ModTarget, 150, U8, kSlots)              \
    X(ModAmp, 158, S8, kSlots)                 \
    /* Resonators and configuration-specific blocks (no controls) */ \
    X(EqResonatorA, 166, U8, 5)                \
    X(EqResonatorB, 171, U8, 5)                \
    X(EqResonatorC, 176, U8, 5)                \
    X(ResonatorParams, 181, U8, 7)             \
    X(SamplingParams, 188, U8, 9)              \
    /* Ring modulator, output modulation and Leslie */ \
    X(RingModOutMix, 197, S8, 1)               \
    X(RingModInMix, 198, S8, 1)                \
    X(Reserved199, 199, Reserved, 1)           \
    X(RingModSS, 200, U16, 1)                  \
    X(ModSpeed, 202, U8, 1)                    \
    X(ModDepth, 203, U8, 1)                    \
    X(LeslieParams, 204, U8, 4)

struct PatchField {
    const char* name;
    std::size_t offset;
    FieldKind kind;
    std::size_t count;  // elements: 1, the length of an array, the name's bytes

    constexpr std::size_t Bytes() const { return count * KindBytes(kind); }
};

#define TW_PATCH_FIELD_ROW(name, offset, kind, count) PatchField{#name, offset, FieldKind::kind, count},
inline constexpr PatchField kPatchFields[] = {TW_PATCH_FIELDS(TW_PATCH_FIELD_ROW)};
#undef TW_PATCH_FIELD_ROW

}  // namespace tw
