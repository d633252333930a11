#pragma once
// The unit's program layout seen from the record, written out field by field
// as an independent check of the codec's byte tables.
#include <array>
#include <cstdint>
#include <vector>

#include "patch/PatchRecord.h"

namespace tw::testing {

struct Conditions {
    int config;
    bool eqResonators;  // EqMode 1
    int delayMode;
    bool postEq;        // PrePostEq 1
};

// Per record byte: the bits of its value that an image carries under these
// conditions (0xFF whole, fewer for bit fields, 0 not carried). Name byte 14
// is not carried; decoding sets it to 0.
using RecordMasks = std::array<std::uint8_t, kPatchRecordSize>;
RecordMasks CarriedMasks(const Conditions& c);

// Image bytes that encoding leaves as the caller had them.
std::vector<int> UnwrittenBytes(const Conditions& c);

// Image bytes whose value makes no difference to decoding: the unwritten ones
// (except byte 50 in the sampling configuration), the high bytes of the
// 16-bit slots that hold 8-bit tap delays, and byte 10 where byte 120 gives
// the same field its final value.
std::vector<int> IgnoredBytes(const Conditions& c);

}  // namespace tw::testing
