/*
 * Works out, from plain conditions on the configuration, EQ mode, delay mode and mix selection,
 * what an image can carry and which of its bytes do not matter. CarriedMasks looks from the
 * record's side, while UnwrittenBytes and IgnoredBytes look from the image's side, the latter
 * starting from the former's result. The conditions are spelled out as numbers and the layout
 * table is not consulted, so a mistake in that table does not repeat itself here. A change to the
 * layout therefore has to be made in both places.
 */
#include "patch/tests/CarriedFields.h"

#include <algorithm>
#include <cstddef>

namespace tw::testing {

namespace {

// Collects the masks through chained calls, each returning the same object. All masks start at 0,
// so a record byte that no call names counts as not carried.
struct Carry {
    RecordMasks masks{};
    // count consecutive record bytes from offset, each with these bits.
    Carry& operator()(std::size_t offset, std::size_t count = 1, std::uint8_t bits = 0xFF) {
        // Assigns the mask and does not combine it with an earlier one, so for a byte named twice
        // the last call decides.
        for (std::size_t i = 0; i < count; ++i) masks[offset + i] = bits;
        return *this;
    }
};

#define AT(member) offsetof(PatchRecord, member)
constexpr std::size_t kU16 = 2;

}  // namespace

// Starts with the fields present in every layout, then adds one alternative for each group of
// image bytes that changes its meaning. The conditions are independent, so each group is decided
// by itself.
RecordMasks CarriedMasks(const Conditions& c) {
    Carry carry;
    // In every configuration.
    carry(AT(Name), kNameChars)(AT(QuadConfig))(AT(PreOutLevel))(AT(PitchMode))(AT(PitchSpeed))
        (AT(PitchFeedback))(AT(DelayMode))(AT(DelayInMix))(AT(TapVol) + 3)(AT(MixMaster))
        (AT(MixDelay))(AT(ModAux1))(AT(ModAux2))(AT(ModSource), kSlots)(AT(ModTarget), kSlots)
        (AT(ModAmp), kSlots)(AT(ModSpeed))(AT(ModDepth));
    // Bit fields.
    carry(AT(EqMode), 1, 0x01)(AT(PreComp), 1, 0x07)(AT(PreDist), 1, 0x0F)
        (AT(MixModType), 1, 0x03)(AT(EffectLoopIn), 1, 0x01)(AT(BassBoost), 1, 0x01)
        (AT(PreTone), 1, 0x03)(AT(CabSim), 1, 0x03)(AT(PreOd), 1, 0x07)(AT(PreGate), 1, 0x1F)
        (AT(PitchInput), 1, 0x01)(AT(EqResonatorB) + 3, 1, 0x7F)(AT(PitchWave), 1, 0x01)
        (AT(GEQPreset), 1, 0x7F)(AT(DelayInput), 1, 0x01)(AT(EqResonatorB) + 4, 1, 0x7F)
        (AT(PrePostEq), 1, 0x01)(AT(MixDirect), 1, 0x7F);
    // Both mix values share image byte 70, so just one of them survives a round trip.
    carry(c.postEq ? AT(MixPostEq) : AT(MixPreEq));

    // EQ bytes 0-12.
    if (c.config == 2) {
        carry(AT(GEQ_16Hz), kGraphicBands);
    } else {
        carry(AT(EqFreq2), kU16)(AT(EqQ2))(AT(EqAmp2), kU16)(AT(EqAmp3), kU16);
        // Each resonator array contributes elements 0 and 1 here; these six bytes take the places
        // of the outer bands' frequencies and the first amplitude.
        if (c.config == 0 && c.eqResonators)
            carry(AT(EqResonatorA), 2)(AT(EqResonatorB), 2)(AT(EqResonatorC), 2);
        else
            carry(AT(EqFreq1), kU16)(AT(EqAmp1), kU16)(AT(EqFreq3), kU16);
    }
    // Bytes 14-23.
    if (c.config == 3 && c.eqResonators)
        carry(AT(EqResonatorA), 5)(AT(EqResonatorC), 5);
    else
        carry(AT(Eq5Freq2), kU16)(AT(Eq5Q2))(AT(Eq5Amp2), kU16)(AT(Eq5Freq4), kU16)(AT(Eq5Q4))
            (AT(Eq5Amp4), kU16);

    // Bytes 13 and 24-38.
    switch (c.config) {
    // Sampling parameters 0 to 6 take the places of tap 1 and 2 volumes, delays, tap 1 pan and
    // PitchAux2, which is why those are missing. TapFeedback without an offset is element 0.
    case 7:
        carry(AT(SamplingParams), 7)(AT(PitchDepth))(AT(PitchAux1))(AT(TapFeedback));
        break;
    // The four Leslie parameters displace both tap delays and the first tap's feedback, while
    // volumes and pan stay.
    case 1:
        carry(AT(LeslieParams), 4)(AT(TapVol))(AT(TapVol) + 1)(AT(TapPan))(AT(PitchDepth))
            (AT(PitchAux1))(AT(PitchAux2));
        break;
    default:
        carry(AT(TapDelay), 2)(AT(TapVol), 2)(AT(TapPan))(AT(TapFeedback))(AT(PitchAux2));
        if (c.config == 6)
            carry(AT(ResonatorParams) + 5, 2);
        else
            carry(AT(PitchDepth))(AT(PitchAux1));
    }

    // Bytes 42-47.
    if (c.delayMode >= 0 && c.delayMode <= 2)
        carry(AT(DelayLeft), kU16)(AT(DelayLeftFBack))(AT(DelayRight), kU16)(AT(DelayRightFBack));
    else if (c.delayMode == 3)
        carry(AT(TapPan) + 1, 2)(AT(TapFeedback) + 1)(AT(TapDelay) + 2)(AT(TapVol) + 2);

    // Bytes 48-67.
    if (c.config == 3) {
        // These are array indices from 0: feedback 2 to 5, delay 3 to 6, volume 4 to 6 and pan 3
        // to 6. Volume 3 is absent because it is carried in every configuration.
        carry(AT(TapFeedback) + 2, 4)(AT(TapDelay) + 3, 4)(AT(TapVol) + 4, 3)(AT(TapPan) + 3, 4);
    } else {
        // Fourteen neighbouring record bytes are marked in one go, which relies on the record's
        // field order. ReverbType is not among them; with sampling it stays unmarked because
        // encoding does not write it.
        carry(AT(ReverbInput1), 14)(AT(RingModSS), kU16);  // ReverbInput1 to ReverbGateLevel
        if (c.config == 7)
            carry(AT(SamplingParams) + 7, 2);
        else
            carry(AT(TapFeedback) + 2)(AT(ReverbType));
    }

    // Bytes 72-79 and 120-121.
    carry(c.config == 1 ? AT(MixLeslie) : c.config == 5 ? AT(MixRingMod) : AT(MixPitch));
    // The ring modulator moves EqResonatorB element 0 into byte 74 in place of the reverb mix, and
    // its two own mix values displace elements 1 and 2.
    if (c.config == 5)
        carry(AT(EqResonatorB))(AT(RingModOutMix), 2);
    else
        carry(AT(MixReverb))(AT(EqResonatorB) + 1, 2);
    if (c.config == 6)
        carry(AT(ResonatorParams), 5);
    else
        carry(AT(TapDelay) + 7)(AT(TapVol) + 7)(AT(TapPan) + 7)(AT(TapFeedback) + 7);
    return carry.masks;
}

std::vector<int> UnwrittenBytes(const Conditions& c) {
    std::vector<int> bytes;
    // The graphic bands fill bytes 1 to 11, which leaves 0 and 12 over.
    if (c.config == 2) bytes.insert(bytes.end(), {0, 12});
    if (c.config == 1) bytes.push_back(24);
    if (c.config == 7) bytes.insert(bytes.end(), {13, 50});
    if (c.delayMode < 0 || c.delayMode > 3) bytes.insert(bytes.end(), {42, 43, 44, 45, 46, 47});
    if (c.config != 3 && c.config != 7) bytes.push_back(49);
    // The conditions add bytes out of numeric order, for example 24 before 13 is possible only
    // across cases but 42 before 49 and after 50, so the list is put in ascending order at the
    // end.
    std::sort(bytes.begin(), bytes.end());
    return bytes;
}

std::vector<int> IgnoredBytes(const Conditions& c) {
    std::vector<int> bytes = UnwrittenBytes(c);
    std::erase(bytes, 50);  // the sampling configuration decodes ReverbType from it
    if (c.config == 0 && c.eqResonators) bytes.push_back(10);  // byte 120 wins
    // These are high bytes of tap delays 1 and 2. Configuration 1 already has 24 from the
    // unwritten list, and it uses 35 for a parameter, so nothing is listed twice.
    if (c.config != 1 && c.config != 7) bytes.insert(bytes.end(), {24, 35});
    if (c.delayMode == 3) bytes.push_back(44);
    if (c.config == 3) bytes.insert(bytes.end(), {49, 54, 59, 64});
    if (c.config != 6) bytes.push_back(75);
    std::sort(bytes.begin(), bytes.end());
    return bytes;
}

}  // namespace tw::testing
