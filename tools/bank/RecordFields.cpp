#include "tools/bank/RecordFields.h"

namespace tw::bank {

namespace {

constexpr std::size_t Width(FieldKind kind) { return kind == FieldKind::U16 ? 2 : 1; }

#define TW_FIELD(field, kind) \
    RecordField { #field, offsetof(PatchRecord, field), kind, sizeof(PatchRecord::field) / Width(kind) }

using enum FieldKind;

const RecordField kFields[] = {
    TW_FIELD(Name, Text), TW_FIELD(QuadConfig, U8), TW_FIELD(PreComp, U8), TW_FIELD(PreOd, U8),
    TW_FIELD(PreDist, U8), TW_FIELD(PreTone, U8), TW_FIELD(PreGate, U8), TW_FIELD(PreOutLevel, U8),
    TW_FIELD(EffectLoopIn, U8), TW_FIELD(BassBoost, U8), TW_FIELD(CabSim, U8), TW_FIELD(EqMode, U8),
    TW_FIELD(EqFreq1, U16), TW_FIELD(EqAmp1, U16), TW_FIELD(EqFreq2, U16), TW_FIELD(EqAmp2, U16),
    TW_FIELD(EqQ2, U8), TW_FIELD(EqFreq3, U16), TW_FIELD(EqAmp3, U16), TW_FIELD(Eq5Freq2, U16),
    TW_FIELD(Eq5Amp2, U16), TW_FIELD(Eq5Q2, U8), TW_FIELD(Eq5Freq4, U16), TW_FIELD(Eq5Amp4, U16),
    TW_FIELD(Eq5Q4, U8), TW_FIELD(GEQPreset, U8), TW_FIELD(GEQ_16Hz, S8), TW_FIELD(GEQ_32Hz, S8),
    TW_FIELD(GEQ_62Hz, S8), TW_FIELD(GEQ_126Hz, S8), TW_FIELD(GEQ_250Hz, S8), TW_FIELD(GEQ_500Hz, S8),
    TW_FIELD(GEQ_1KHz, S8), TW_FIELD(GEQ_2KHz, S8), TW_FIELD(GEQ_4KHz, S8), TW_FIELD(GEQ_8KHz, S8),
    TW_FIELD(GEQ_16KHz, S8), TW_FIELD(PitchMode, U8), TW_FIELD(PitchInput, U8), TW_FIELD(PitchWave, U8),
    TW_FIELD(PitchSpeed, U8), TW_FIELD(PitchDepth, U8), TW_FIELD(PitchFeedback, U8),
    TW_FIELD(PitchAux1, U8), TW_FIELD(PitchAux2, U8), TW_FIELD(DelayMode, U8), TW_FIELD(DelayInput, U8),
    TW_FIELD(DelayInMix, S8), TW_FIELD(DelayLeft, U16), TW_FIELD(DelayLeftFBack, U8),
    TW_FIELD(DelayRight, U16), TW_FIELD(DelayRightFBack, U8), TW_FIELD(TapDelay, U8),
    TW_FIELD(TapVol, U8), TW_FIELD(TapPan, U8), TW_FIELD(TapFeedback, U8), TW_FIELD(ReverbType, U8),
    TW_FIELD(ReverbInput1, U8), TW_FIELD(ReverbInput2, U8), TW_FIELD(ReverbInMix, S8),
    TW_FIELD(ReverbPreDelay, U8), TW_FIELD(ReverbPreMix, S8), TW_FIELD(ReverbDecay, U8),
    TW_FIELD(ReverbDiffusion, U8), TW_FIELD(ReverbLowDecay, U8), TW_FIELD(ReverbHighDecay, U8),
    TW_FIELD(ReverbDensity, U8), TW_FIELD(ReverbGateOn, U8), TW_FIELD(ReverbGateHold, U8),
    TW_FIELD(ReverbGateRelease, U8), TW_FIELD(ReverbGateLevel, U8), TW_FIELD(PrePostEq, U8),
    TW_FIELD(MixDirect, U8), TW_FIELD(MixMaster, U8), TW_FIELD(MixPreEq, U8), TW_FIELD(MixPitch, U8),
    TW_FIELD(MixLeslie, U8), TW_FIELD(MixRingMod, U8), TW_FIELD(MixDelay, U8), TW_FIELD(MixReverb, U8),
    TW_FIELD(MixModType, U8), TW_FIELD(MixPostEq, U8), TW_FIELD(ModAux1, U8), TW_FIELD(ModAux2, U8),
    TW_FIELD(ModSource, U8), TW_FIELD(ModTarget, U8), TW_FIELD(ModAmp, S8),
    TW_FIELD(EqResonatorA, U8), TW_FIELD(EqResonatorB, U8), TW_FIELD(EqResonatorC, U8),
    TW_FIELD(ResonatorParams, U8), TW_FIELD(SamplingParams, U8), TW_FIELD(RingModOutMix, S8),
    TW_FIELD(RingModInMix, S8), TW_FIELD(RingModSS, U16), TW_FIELD(ModSpeed, U8), TW_FIELD(ModDepth, U8),
    TW_FIELD(LeslieParams, U8),
};

#undef TW_FIELD

int ElementValue(const std::uint8_t* p, FieldKind kind) {
    switch (kind) {
        case S8: return static_cast<std::int8_t>(p[0]);
        case U16: return p[0] | (p[1] << 8);  // stored little-endian
        default: return p[0];
    }
}

// Latin-1, as the name box stores it, to UTF-8; control characters as '?'.
void AppendLatin1(std::string& text, std::uint8_t c) {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
        text += '?';
    } else if (c < 0x80) {
        text += static_cast<char>(c);
    } else {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::span<const RecordField> RecordFields() { return kFields; }

std::string PatchName(const PatchRecord& record) {
    std::string text;
    for (std::uint8_t c : record.Name) {
        if (c == 0) break;
        AppendLatin1(text, c);
    }
    return text;
}

std::string FieldValue(const PatchRecord& record, const RecordField& field) {
    if (field.kind == Text) return PatchName(record);
    const auto* p = reinterpret_cast<const std::uint8_t*>(&record) + field.offset;
    std::string text;
    for (std::size_t i = 0; i < field.count; ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(ElementValue(p + i * Width(field.kind), field.kind));
    }
    return text;
}

}  // namespace tw::bank
