/*
 * Maps the bytes of a program image to the bytes of a patch record through one constant table.
 * LayoutConditions turns the four patch settings into a mask, and a table row takes part only when
 * the bit of its When is set. Rows must be taken in table order, because a later row may fill the
 * same field again. The settings themselves sit in rows marked Always, so they can be found in an
 * image before the mask is known. The small constexpr builders fill the table at compile time, and
 * a static assertion then checks the bounds of each row.
 */
#include "patch/PatchImageLayout.h"

#include <cstddef>

#include "patch/Config.h"
#include "patch/PatchRecord.h"

namespace tw {

// The EQ mode e matters only in configurations 0 and 3. With c = 0 and e set, EqResonators
// replaces ParametricEq; with c = 3 and e set, BandResonators replaces FiveBandEq while
// ParametricEq still holds. A delay mode outside 0 to 3 sets neither DelayTimes nor DelayTaps, so
// no row then covers bytes 42 to 47.
std::uint32_t LayoutConditions(int c, bool e, int d, bool p) {
    using enum Config;
    // Named because two entries need it: EqResonators directly, and ParametricEq as its negation,
    // which keeps their rows from claiming the same bytes.
    const bool eqRes = c == EqPitchDelayReverb && e;
    const bool holds[] = {
        true,  // Always
        c == GraphicEqDelay,  // GraphicEq
        c != GraphicEqDelay,  // NotGraphicEq
        eqRes,  // EqResonators
        c != GraphicEqDelay && !eqRes,  // ParametricEq
        c == FiveBandEqPitchDelay && e,  // BandResonators
        !(c == FiveBandEqPitchDelay && e),  // FiveBandEq
        c == LeslieDelayReverb,  // Leslie
        c != LeslieDelayReverb,  // NotLeslie
        c == RingModDelayReverb,  // RingMod
        c != RingModDelayReverb,  // NotRingMod
        c == ResonatorDelayReverb,  // Resonator
        c != ResonatorDelayReverb,  // NotResonator
        c == Sampling,  // Sampling
        c != Sampling,  // NotSampling
        c == FiveBandEqPitchDelay,  // Multitap
        c != FiveBandEqPitchDelay,  // NotMultitap
        !(c == LeslieDelayReverb || c == Sampling),  // NeitherLeslieNorSampling
        !(c == LeslieDelayReverb || c == RingModDelayReverb),  // NeitherLeslieNorRingMod
        !(c == FiveBandEqPitchDelay || c == Sampling),  // NeitherMultitapNorSampling
        d >= 0 && d <= 2,  // DelayTimes
        d == 3,  // DelayTaps
        !p,  // PreEqMix
        p,  // PostEqMix
    };
    // An entry's index becomes its bit number, so the list must follow the order of When exactly.
    // This compares the counts only: two swapped entries would still compile and select the wrong
    // rows.
    static_assert(std::size(holds) == static_cast<std::size_t>(When::Count));
    std::uint32_t bits = 0;
    // Bit i stands for the enumerator with value i: GraphicEq is 1, so configuration 2 sets the
    // mask's value 2, next to 1 for Always.
    for (std::size_t i = 0; i < std::size(holds); ++i)
        if (holds[i]) bits |= 1u << i;
    return bits;
}

namespace {

constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }

// The record offset of a field, or of element index of an array field.
constexpr std::uint8_t FieldAt(std::size_t offset, int index = 0) {
    // The index is added as a number of bytes, so it fits only arrays with one-byte elements.
    // Offsets stay below the record size of 208 and so fit the eight bits.
    return static_cast<std::uint8_t>(offset + static_cast<std::size_t>(index));
}
// The comma before the index appears only when an index is given, so F(PitchMode) and F(TapVol, 3)
// both expand to a valid call.
#define F(member, ...) FieldAt(offsetof(PatchRecord, member) __VA_OPT__(, ) __VA_ARGS__)

// A whole byte, stored plus add.
constexpr Slot Byte(When w, int pos, std::uint8_t field, int add = 0) {
    // The sum wraps modulo 256, which lets signed fields be stored as unsigned bytes: with add 99,
    // the level -99 is the byte 157, and 157 + 99 = 256 is stored as 0.
    return {.when = w, .kind = SlotKind::Bits, .pos = U8(pos), .field = field,
            .add = U8(add)};
}
// count consecutive record bytes into every stride-th image byte.
constexpr Slot Run(When w, int pos, std::uint8_t field, int count, int stride = 1, int add = 0) {
    // The record side advances one byte per step and only the image side uses the stride, so the
    // interleaved ModSource, ModTarget and ModAmp runs start at 80, 81 and 82 with stride 3.
    return {.when = w, .kind = SlotKind::Bits, .pos = U8(pos), .field = field,
            .add = U8(add), .count = U8(count), .stride = U8(stride)};
}
// A bit field of width bits at shift.
constexpr Slot Bits(When w, int pos, std::uint8_t field, int shift, int width) {
    // Several such rows share an image byte, so their ranges must not overlap. In byte 126, PreOd
    // 5 at shift 5 and PreGate 9 at shift 0 give 5 * 32 + 9 = 169.
    return {.when = w, .kind = SlotKind::Bits, .pos = U8(pos), .field = field,
            .shift = U8(shift), .width = U8(width)};
}
// A 16-bit record field, high byte first.
constexpr Slot Word(When w, int pos, std::uint8_t field) {
    // The byte order differs on the two sides, as U16LE keeps the low byte first: 300 is 01 2C in
    // the image but 2C 01 in the record.
    return {.when = w, .kind = SlotKind::Word, .pos = U8(pos), .field = field,
            .low = U8(pos + 1), .wide = true};
}
// An 8-bit tap delay in a 16-bit slot whose high byte is 0.
constexpr Slot TapSlot(When w, int high, int low, int tap) {
    // Both positions are given because they need not be neighbours or in order: the first tap has
    // its high byte at 24 and its low byte at 13.
    return {.when = w, .kind = SlotKind::Word, .pos = U8(high),
            .field = F(TapDelay, tap), .low = U8(low)};
}
// A row that decoding reads although encoding writes nothing there.
constexpr Slot DecodeOnly(Slot s) {
    s.decodeOnly = true;
    return s;
}

using enum When;

// Rows may name the same image byte only if their conditions exclude each other or they are bit
// fields of different bits. Byte 72, for instance, is MixLeslie, MixRingMod or MixPitch by
// configuration. Bytes that no active row covers are left alone, such as 0 and 12 with the graphic
// EQ. The row for byte 120 must stay after the one for byte 10: in configuration 0 with resonators
// both fill the same element of EqResonatorB. Some fields are carried even where their effect is
// absent, such as the fourth TapVol in byte 51.
constexpr Slot kLayout[] = {
    // Bytes 0-12: three-band EQ, graphic EQ bands, or resonators 1 and 2.
    Word(ParametricEq, 0, F(EqFreq1)),
    Byte(EqResonators, 0, F(EqResonatorA, 0)),
    Byte(EqResonators, 1, F(EqResonatorC, 0)),
    Run(GraphicEq, 1, F(GEQ_16Hz), kGraphicBands, 1, 14),  // bytes 1-11
    Word(ParametricEq, 2, F(EqAmp1)),
    Byte(EqResonators, 2, F(EqResonatorB, 0)),
    Byte(EqResonators, 3, F(EqResonatorA, 1)),
    Word(NotGraphicEq, 4, F(EqFreq2)),
    Byte(NotGraphicEq, 6, F(EqQ2)),
    Word(NotGraphicEq, 7, F(EqAmp2)),
    Word(ParametricEq, 9, F(EqFreq3)),
    Byte(EqResonators, 9, F(EqResonatorC, 1)),
    Byte(EqResonators, 10, F(EqResonatorB, 1)),  // byte 120 overrides it on decoding
    Word(NotGraphicEq, 11, F(EqAmp3)),

    // Tap 1 delay: low byte 13, high byte 24.
    TapSlot(NeitherLeslieNorSampling, 24, 13, 0),
    Byte(Leslie, 13, F(LeslieParams, 3)),

    // Bytes 14-23: five-band EQ bands 2 and 4, or resonators 1 to 5.
    Word(FiveBandEq, 14, F(Eq5Freq2)),
    Byte(FiveBandEq, 16, F(Eq5Q2)),
    Word(FiveBandEq, 17, F(Eq5Amp2)),
    Word(FiveBandEq, 19, F(Eq5Freq4)),
    Byte(FiveBandEq, 21, F(Eq5Q4)),
    Word(FiveBandEq, 22, F(Eq5Amp4)),
    Run(BandResonators, 14, F(EqResonatorA), 5, 2),
    Run(BandResonators, 15, F(EqResonatorC), 5, 2),

    // Bytes 24-38: pitch section and the first taps, with the overlays of
    // the Leslie, resonator and sampling configurations.
    Byte(Sampling, 24, F(SamplingParams, 0)),
    Byte(Sampling, 25, F(SamplingParams, 1)),
    Byte(NotSampling, 25, F(TapVol, 0)),
    Byte(Always, 26, F(PitchMode)),
    Bits(Always, 27, F(PitchInput), 0, 1),
    Bits(Always, 27, F(EqResonatorB, 3), 1, 7),
    Bits(Always, 28, F(PitchWave), 0, 1),
    Bits(Always, 28, F(GEQPreset), 1, 7),
    Byte(Always, 29, F(PitchSpeed)),
    Byte(Resonator, 30, F(ResonatorParams, 5)),
    Byte(NotResonator, 30, F(PitchDepth)),
    Byte(Sampling, 31, F(SamplingParams, 2)),
    Byte(NotSampling, 31, F(TapPan, 0)),
    Byte(Always, 32, F(PitchFeedback)),
    Byte(Sampling, 33, F(SamplingParams, 3)),
    Byte(NotSampling, 33, F(PitchAux2)),
    Byte(Leslie, 34, F(LeslieParams, 2)),
    Byte(NotLeslie, 34, F(TapFeedback, 0)),
    TapSlot(NeitherLeslieNorSampling, 35, 36, 1),
    Byte(Sampling, 35, F(SamplingParams, 4)),
    Byte(Leslie, 35, F(LeslieParams, 1)),
    Byte(Sampling, 36, F(SamplingParams, 5)),
    Byte(Leslie, 36, F(LeslieParams, 0)),
    Byte(Resonator, 37, F(ResonatorParams, 6)),
    Byte(NotResonator, 37, F(PitchAux1)),
    Byte(Sampling, 38, F(SamplingParams, 6)),
    Byte(NotSampling, 38, F(TapVol, 1)),

    // Bytes 39-47: delay; 42-47 follow the delay mode.
    Byte(Always, kImageDelayModeByte, F(DelayMode)),
    Bits(Always, 40, F(DelayInput), 0, 1),
    Bits(Always, 40, F(EqResonatorB, 4), 1, 7),
    Byte(Always, 41, F(DelayInMix)),
    Word(DelayTimes, 42, F(DelayLeft)),
    Byte(DelayTimes, 44, F(DelayLeftFBack)),
    Word(DelayTimes, 45, F(DelayRight)),
    Byte(DelayTimes, 47, F(DelayRightFBack)),
    Byte(DelayTaps, 42, F(TapPan, 1)),
    Byte(DelayTaps, 43, F(TapFeedback, 1)),
    TapSlot(DelayTaps, 44, 45, 2),
    Byte(DelayTaps, 46, F(TapVol, 2)),
    Byte(DelayTaps, 47, F(TapPan, 2)),

    // Bytes 48-67: multitap taps 3 to 7, or reverb and ring modulator shift.
    Byte(NotSampling, 48, F(TapFeedback, 2)),
    Byte(Sampling, 48, F(SamplingParams, 7)),
    TapSlot(Multitap, 49, 50, 3),
    Byte(Sampling, 49, F(SamplingParams, 8)),
    Byte(NeitherMultitapNorSampling, 50, F(ReverbType)),
    DecodeOnly(Byte(Sampling, 50, F(ReverbType))),
    Byte(Always, 51, F(TapVol, 3)),
    Byte(Multitap, 52, F(TapPan, 3)),
    Byte(Multitap, 53, F(TapFeedback, 3)),
    TapSlot(Multitap, 54, 55, 4),
    Byte(Multitap, 56, F(TapVol, 4)),
    Byte(Multitap, 57, F(TapPan, 4)),
    Byte(Multitap, 58, F(TapFeedback, 4)),
    TapSlot(Multitap, 59, 60, 5),
    Byte(Multitap, 61, F(TapVol, 5)),
    Byte(Multitap, 62, F(TapPan, 5)),
    Byte(Multitap, 63, F(TapFeedback, 5)),
    TapSlot(Multitap, 64, 65, 6),
    Byte(Multitap, 66, F(TapVol, 6)),
    Byte(Multitap, 67, F(TapPan, 6)),
    Byte(NotMultitap, 52, F(ReverbInput1)),
    Byte(NotMultitap, 53, F(ReverbInput2)),
    Byte(NotMultitap, 54, F(ReverbInMix), 99),
    Byte(NotMultitap, 55, F(ReverbPreDelay)),
    Byte(NotMultitap, 56, F(ReverbPreMix), 99),
    Byte(NotMultitap, 57, F(ReverbDecay)),
    Byte(NotMultitap, 58, F(ReverbDiffusion)),
    Byte(NotMultitap, 59, F(ReverbLowDecay)),
    Byte(NotMultitap, 60, F(ReverbHighDecay)),
    Byte(NotMultitap, 61, F(ReverbDensity)),
    Byte(NotMultitap, 62, F(ReverbGateOn)),
    Byte(NotMultitap, 63, F(ReverbGateHold)),
    Byte(NotMultitap, 64, F(ReverbGateRelease)),
    Byte(NotMultitap, 65, F(ReverbGateLevel)),
    Word(NotMultitap, 66, F(RingModSS)),

    // Bytes 68-79: configuration and mix; 75-79 tap 8 or the resonator.
    Byte(Always, kImageConfigByte, F(QuadConfig)),
    Bits(Always, kImagePrePostByte, F(PrePostEq), 0, 1),
    Bits(Always, 69, F(MixDirect), 1, 7),
    Byte(PreEqMix, 70, F(MixPreEq)),
    Byte(PostEqMix, 70, F(MixPostEq)),
    Byte(Always, 71, F(MixMaster)),
    Byte(Leslie, 72, F(MixLeslie)),
    Byte(RingMod, 72, F(MixRingMod)),
    Byte(NeitherLeslieNorRingMod, 72, F(MixPitch)),
    Byte(Always, 73, F(MixDelay)),
    Byte(RingMod, 74, F(EqResonatorB, 0)),
    Byte(NotRingMod, 74, F(MixReverb)),
    Run(Resonator, 75, F(ResonatorParams), 5),
    TapSlot(NotResonator, 75, 76, 7),
    Byte(NotResonator, 77, F(TapVol, 7)),
    Byte(NotResonator, 78, F(TapPan, 7)),
    Byte(NotResonator, 79, F(TapFeedback, 7)),

    // Bytes 80-127: modulation slots, name and packed switches.
    Run(Always, 80, F(ModSource), kSlots, 3),
    Run(Always, 81, F(ModTarget), kSlots, 3),
    Run(Always, 82, F(ModAmp), kSlots, 3, 99),
    Byte(Always, 104, F(ModAux1)),
    Byte(Always, 105, F(ModAux2)),
    Run(Always, 106, F(Name), kNameChars),
    Byte(RingMod, 120, F(RingModOutMix), 99),
    Byte(NotRingMod, 120, F(EqResonatorB, 1)),
    Byte(RingMod, 121, F(RingModInMix), 99),
    Byte(NotRingMod, 121, F(EqResonatorB, 2)),
    Byte(Always, 122, F(ModSpeed)),
    Byte(Always, 123, F(ModDepth)),
    Bits(Always, kImageEqModeByte, F(EqMode), 7, 1),
    Bits(Always, 124, F(PreComp), 4, 3),
    Bits(Always, 124, F(PreDist), 0, 4),
    Bits(Always, 125, F(MixModType), 6, 2),
    Bits(Always, 125, F(EffectLoopIn), 5, 1),
    Bits(Always, 125, F(BassBoost), 4, 1),
    Bits(Always, 125, F(PreTone), 2, 2),
    Bits(Always, 125, F(CabSim), 0, 2),
    Bits(Always, 126, F(PreOd), 5, 3),
    Bits(Always, 126, F(PreGate), 0, 5),
    Byte(Always, 127, F(PreOutLevel)),
};
#undef F

// Every row lies inside the image and the record, and every bit field inside
// its byte.
constexpr bool Inside(const Slot& s) {
    // The low byte is checked by itself since it may lie before the high one. A wide field also
    // takes up the record byte after its offset, hence the extra 1.
    if (s.kind == SlotKind::Word)
        return s.pos < kPatchImageSize && s.low < kPatchImageSize &&
               s.field + (s.wide ? 1 : 0) < kPatchRecordSize;
    // Checks the last byte of a run: five bytes from 15 with stride 2 end at 15 + 4 * 2 = 23. The
    // count must be at least 1, or that last position would fall before the first. The sums are
    // done in int, so they cannot wrap at 256.
    return s.count >= 1 && s.pos + (s.count - 1) * s.stride < kPatchImageSize &&
           s.field + s.count - 1 < kPatchRecordSize && s.shift + s.width <= 8;
}
// Looks at each row by itself. Two rows that claim the same byte under one condition pass this
// test, so a new row has to be compared with its neighbours by hand.
constexpr bool AllInside() {
    for (const Slot& s : kLayout)
        if (!Inside(s)) return false;
    return true;
}
static_assert(AllInside(), "a layout row lies outside the image or the record");

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run and callers
// may keep it.
std::span<const Slot> PatchImageLayout() { return kLayout; }

}  // namespace tw
