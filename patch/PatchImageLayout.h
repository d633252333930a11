#pragma once
// The unit's program layout as data: one row per image byte (or run of
// bytes) and record field, with the patch condition under which the row
// applies. Encoding and decoding both walk the same rows.
#include <cstdint>
#include <span>

namespace tw {

constexpr int kPatchImageSize = 128;

// The image bytes that hold the conditions every other row depends on.
inline constexpr int kImageConfigByte = 68;     // the configuration
inline constexpr int kImageEqModeByte = 124;    // bit 7: EQ mode
inline constexpr int kImageDelayModeByte = 39;  // the delay mode
inline constexpr int kImagePrePostByte = 69;    // bit 0: pre/post EQ mix

// The conditions a row may depend on. C is the configuration, E the EQ mode
// (only the value 1 means resonators), D the delay mode, P pre/post EQ mix.
enum class When : std::uint8_t {
    Always,
    GraphicEq,                 // C = 2
    NotGraphicEq,              // C != 2
    EqResonators,              // C = 0 and E = 1
    ParametricEq,              // neither C = 2 nor (C = 0 and E = 1)
    BandResonators,            // C = 3 and E = 1
    FiveBandEq,                // not (C = 3 and E = 1)
    Leslie,                    // C = 1
    NotLeslie,
    RingMod,                   // C = 5
    NotRingMod,
    Resonator,                 // C = 6
    NotResonator,
    Sampling,                  // C = 7
    NotSampling,
    Multitap,                  // C = 3
    NotMultitap,
    NeitherLeslieNorSampling,  // C is neither 1 nor 7
    NeitherLeslieNorRingMod,   // C is neither 1 nor 5
    NeitherMultitapNorSampling,  // C is neither 3 nor 7
    DelayTimes,                // D = 0, 1 or 2
    DelayTaps,                 // D = 3
    PreEqMix,                  // P = 0
    PostEqMix,                 // P != 0
    Count
};
static_assert(static_cast<int>(When::Count) <= 32);

// One bit per When that holds for these conditions.
std::uint32_t LayoutConditions(int config, bool eqResonators, int delayMode, bool postEq);

enum class SlotKind : std::uint8_t {
    Bits,  // count bytes pos, pos + stride, ... <-> count record bytes field, field + 1, ...
    Word,  // 16-bit slot: high byte at pos, low byte at low
};

struct Slot {
    When when;
    SlotKind kind;
    std::uint8_t pos;    // image byte; for a Word its high byte
    std::uint8_t field;  // record byte offset
    // Bits: a field of width bits at shift within the byte, stored plus add
    // modulo 256; a whole byte is shift 0, width 8. A run repeats it.
    std::uint8_t shift = 0, width = 8, add = 0, count = 1, stride = 1;
    // Word: the low byte's position; wide for a 16-bit record field, else an
    // 8-bit field whose high byte is written as 0 and dropped on decoding.
    std::uint8_t low = 0;
    bool wide = false;
    bool decodeOnly = false;
};

// Rows grouped by image bytes, applied in this order: where two rows of one
// decode write the same field (bytes 10 and 120), the later one stays.
std::span<const Slot> PatchImageLayout();

}  // namespace tw
