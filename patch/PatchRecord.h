#pragma once
// One patch as the editor shows it: a fixed 208-byte record. The native bank
// file is the bank's memory image, so this layout is also a file format.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace tw {

// A 16-bit field stored little-endian whatever the host's byte order, with no
// alignment requirement so that it can sit at an odd offset if ever needed.
class U16LE {
public:
    U16LE() = default;
    constexpr U16LE(std::uint16_t v) { set(v); }
    constexpr operator std::uint16_t() const {
        return static_cast<std::uint16_t>(bytes_[0] | (bytes_[1] << 8));
    }
    constexpr U16LE& operator=(std::uint16_t v) { set(v); return *this; }

private:
    constexpr void set(std::uint16_t v) {
        bytes_[0] = static_cast<std::uint8_t>(v & 0xFF);
        bytes_[1] = static_cast<std::uint8_t>(v >> 8);
    }
    std::uint8_t bytes_[2];
};
static_assert(sizeof(U16LE) == 2 && alignof(U16LE) == 1);

constexpr int kNameBytes = 15;       // 14 characters and the terminator position
constexpr int kNameChars = 14;
constexpr int kSlots = 8;            // taps and modulation slots
constexpr int kGraphicBands = 11;

struct PatchRecord {
    // Header and preamp
    std::uint8_t Name[kNameBytes];
    std::uint8_t QuadConfig;
    std::uint8_t PreComp;
    std::uint8_t PreOd;
    std::uint8_t PreDist;
    std::uint8_t PreTone;
    std::uint8_t PreGate;
    std::uint8_t PreOutLevel;
    std::uint8_t EffectLoopIn;
    std::uint8_t BassBoost;
    std::uint8_t CabSim;
    std::uint8_t EqMode;
    // Parametric EQ: one five-band EQ; the three-band EQ is bands 1, 3 and 5
    U16LE EqFreq1;
    U16LE EqAmp1;
    U16LE EqFreq2;
    U16LE EqAmp2;
    std::uint8_t EqQ2;
    std::uint8_t Reserved35;
    U16LE EqFreq3;
    U16LE EqAmp3;
    U16LE Eq5Freq2;
    U16LE Eq5Amp2;
    std::uint8_t Eq5Q2;
    std::uint8_t Reserved45;
    U16LE Eq5Freq4;
    U16LE Eq5Amp4;
    std::uint8_t Eq5Q4;
    // Graphic EQ
    std::uint8_t GEQPreset;
    std::int8_t GEQ_16Hz;
    std::int8_t GEQ_32Hz;
    std::int8_t GEQ_62Hz;
    std::int8_t GEQ_126Hz;
    std::int8_t GEQ_250Hz;
    std::int8_t GEQ_500Hz;
    std::int8_t GEQ_1KHz;
    std::int8_t GEQ_2KHz;
    std::int8_t GEQ_4KHz;
    std::int8_t GEQ_8KHz;
    std::int8_t GEQ_16KHz;
    // Pitch section (also the reverb chorus of configuration 4)
    std::uint8_t PitchMode;
    std::uint8_t PitchInput;
    std::uint8_t PitchWave;
    std::uint8_t PitchSpeed;
    std::uint8_t PitchDepth;
    std::uint8_t PitchFeedback;
    std::uint8_t PitchAux1;
    std::uint8_t PitchAux2;
    // Delay section
    std::uint8_t DelayMode;
    std::uint8_t DelayInput;
    std::int8_t DelayInMix;
    U16LE DelayLeft;
    std::uint8_t DelayLeftFBack;
    std::uint8_t Reserved77;
    U16LE DelayRight;
    std::uint8_t DelayRightFBack;
    std::uint8_t TapDelay[kSlots];
    std::uint8_t TapVol[kSlots];
    std::uint8_t TapPan[kSlots];
    std::uint8_t TapFeedback[kSlots];
    std::uint8_t Reserved113;
    // Reverb section
    std::uint8_t ReverbType;
    std::uint8_t ReverbInput1;
    std::uint8_t ReverbInput2;
    std::int8_t ReverbInMix;
    std::uint8_t ReverbPreDelay;
    std::int8_t ReverbPreMix;
    std::uint8_t ReverbDecay;
    std::uint8_t ReverbDiffusion;
    std::uint8_t ReverbLowDecay;
    std::uint8_t ReverbHighDecay;
    std::uint8_t ReverbDensity;
    std::uint8_t ReverbGateOn;
    std::uint8_t ReverbGateHold;
    std::uint8_t ReverbGateRelease;
    std::uint8_t ReverbGateLevel;
    // Mix section
    std::uint8_t PrePostEq;
    std::uint8_t MixDirect;
    std::uint8_t MixMaster;
    std::uint8_t MixPreEq;
    std::uint8_t MixPitch;
    std::uint8_t MixLeslie;
    std::uint8_t MixRingMod;
    std::uint8_t MixDelay;
    std::uint8_t MixReverb;
    std::uint8_t MixModType;
    std::uint8_t MixPostEq;
    std::uint8_t ModAux1;
    std::uint8_t ModAux2;
    // Modulation slots
    std::uint8_t ModSource[kSlots];
    std::uint8_t ModTarget[kSlots];
    std::int8_t ModAmp[kSlots];
    // Resonators and configuration-specific blocks (no controls)
    std::uint8_t EqResonatorA[5];
    std::uint8_t EqResonatorB[5];
    std::uint8_t EqResonatorC[5];
    std::uint8_t ResonatorParams[7];
    std::uint8_t SamplingParams[9];
    // Ring modulator, output modulation and Leslie
    std::int8_t RingModOutMix;
    std::int8_t RingModInMix;
    std::uint8_t Reserved199;
    U16LE RingModSS;
    std::uint8_t ModSpeed;
    std::uint8_t ModDepth;
    std::uint8_t LeslieParams[4];
};

constexpr int kPatchRecordSize = 208;
static_assert(sizeof(PatchRecord) == kPatchRecordSize);
static_assert(std::is_trivial_v<PatchRecord> && std::is_standard_layout_v<PatchRecord>);

// Every offset is part of the native bank file format.
#define TW_AT(field, offset) static_assert(offsetof(PatchRecord, field) == (offset), #field)
TW_AT(Name, 0); TW_AT(QuadConfig, 15); TW_AT(PreComp, 16); TW_AT(PreOd, 17);
TW_AT(PreDist, 18); TW_AT(PreTone, 19); TW_AT(PreGate, 20); TW_AT(PreOutLevel, 21);
TW_AT(EffectLoopIn, 22); TW_AT(BassBoost, 23); TW_AT(CabSim, 24); TW_AT(EqMode, 25);
TW_AT(EqFreq1, 26); TW_AT(EqAmp1, 28); TW_AT(EqFreq2, 30); TW_AT(EqAmp2, 32);
TW_AT(EqQ2, 34); TW_AT(Reserved35, 35); TW_AT(EqFreq3, 36); TW_AT(EqAmp3, 38);
TW_AT(Eq5Freq2, 40); TW_AT(Eq5Amp2, 42); TW_AT(Eq5Q2, 44); TW_AT(Reserved45, 45);
TW_AT(Eq5Freq4, 46); TW_AT(Eq5Amp4, 48); TW_AT(Eq5Q4, 50); TW_AT(GEQPreset, 51);
TW_AT(GEQ_16Hz, 52); TW_AT(GEQ_16KHz, 62); TW_AT(PitchMode, 63); TW_AT(PitchInput, 64);
TW_AT(PitchWave, 65); TW_AT(PitchSpeed, 66); TW_AT(PitchDepth, 67); TW_AT(PitchFeedback, 68);
TW_AT(PitchAux1, 69); TW_AT(PitchAux2, 70); TW_AT(DelayMode, 71); TW_AT(DelayInput, 72);
TW_AT(DelayInMix, 73); TW_AT(DelayLeft, 74); TW_AT(DelayLeftFBack, 76); TW_AT(Reserved77, 77);
TW_AT(DelayRight, 78); TW_AT(DelayRightFBack, 80); TW_AT(TapDelay, 81); TW_AT(TapVol, 89);
TW_AT(TapPan, 97); TW_AT(TapFeedback, 105); TW_AT(Reserved113, 113); TW_AT(ReverbType, 114);
TW_AT(ReverbInput1, 115); TW_AT(ReverbInput2, 116); TW_AT(ReverbInMix, 117);
TW_AT(ReverbPreDelay, 118); TW_AT(ReverbPreMix, 119); TW_AT(ReverbDecay, 120);
TW_AT(ReverbDiffusion, 121); TW_AT(ReverbLowDecay, 122); TW_AT(ReverbHighDecay, 123);
TW_AT(ReverbDensity, 124); TW_AT(ReverbGateOn, 125); TW_AT(ReverbGateHold, 126);
TW_AT(ReverbGateRelease, 127); TW_AT(ReverbGateLevel, 128); TW_AT(PrePostEq, 129);
TW_AT(MixDirect, 130); TW_AT(MixMaster, 131); TW_AT(MixPreEq, 132); TW_AT(MixPitch, 133);
TW_AT(MixLeslie, 134); TW_AT(MixRingMod, 135); TW_AT(MixDelay, 136); TW_AT(MixReverb, 137);
TW_AT(MixModType, 138); TW_AT(MixPostEq, 139); TW_AT(ModAux1, 140); TW_AT(ModAux2, 141);
TW_AT(ModSource, 142); TW_AT(ModTarget, 150); TW_AT(ModAmp, 158); TW_AT(EqResonatorA, 166);
TW_AT(EqResonatorB, 171); TW_AT(EqResonatorC, 176); TW_AT(ResonatorParams, 181);
TW_AT(SamplingParams, 188); TW_AT(RingModOutMix, 197); TW_AT(RingModInMix, 198);
TW_AT(Reserved199, 199); TW_AT(RingModSS, 200); TW_AT(ModSpeed, 202); TW_AT(ModDepth, 203);
TW_AT(LeslieParams, 204);
#undef TW_AT

}  // namespace tw
