// Random records through encoding and decoding, for every configuration and
// every kind of EQ mode, delay mode and mix selection, checked against the
// field-by-field description of the layout in CarriedFields.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <random>
#include <vector>

#include "patch/PatchBank.h"
#include "patch/PatchImage.h"
#include "patch/tests/CarriedFields.h"

namespace tw {
namespace {

using testing::Conditions;
using Image = std::array<std::uint8_t, kPatchImageSize>;
using RecordBytes = std::array<std::uint8_t, kPatchRecordSize>;
constexpr std::uint8_t kProgram = 42;

// Ten configurations, two EQ modes, six delay modes and two pre/post choices make 240
// combinations. Configurations 8 and 200 and delay modes 4 and 255 lie beyond the parameters'
// ranges (0 to 7 and 0 to 3), so the layout is also pinned down for stored values that no choice
// offers.
std::vector<Conditions> AllConditions() {
    std::vector<Conditions> all;
    for (int config : {0, 1, 2, 3, 4, 5, 6, 7, 8, 200})
        for (bool eq : {false, true})
            for (int delay : {0, 1, 2, 3, 4, 255})
                for (bool post : {false, true}) all.push_back({config, eq, delay, post});
    return all;
}

std::string Describe(const Conditions& c) {
    return "config " + std::to_string(c.config) + " EqMode " + std::to_string(c.eqResonators) +
           " DelayMode " + std::to_string(c.delayMode) + " PrePostEq " + std::to_string(c.postEq);
}

class RoundTrip : public ::testing::Test {
protected:
    // The fixture is constructed anew for each test, so every test starts from this same seed: a
    // failure repeats with the same bytes, whichever other tests run before it.
    std::mt19937 rng{20240611};

    std::uint8_t RandomByte() { return static_cast<std::uint8_t>(rng() & 0xFF); }
    template <class Bytes>
    void Randomize(Bytes& bytes) {
        for (auto& b : bytes) b = RandomByte();
    }
    // Random bytes everywhere, with the four fields that choose the layout
    // set to the conditions (EqMode and PrePostEq as 0 or 1, the values whose
    // bit in the image gives back the same condition).
    RecordBytes RandomRecord(const Conditions& c) {
        // The bytes pass through a PatchRecord only to set the four fields by name. The casts keep
        // the low eight bits, so a delay mode of 256 is stored as 0.
        RecordBytes bytes;
        Randomize(bytes);
        PatchRecord r;
        std::memcpy(&r, bytes.data(), sizeof r);
        r.QuadConfig = static_cast<std::uint8_t>(c.config);
        r.EqMode = c.eqResonators;
        r.DelayMode = static_cast<std::uint8_t>(c.delayMode);
        r.PrePostEq = c.postEq;
        std::memcpy(bytes.data(), &r, sizeof r);
        return bytes;
    }
    // One bank shared by all tests and never cleared. Slot kProgram therefore holds whatever the
    // last Store or decode left, which is why Encode and Decode both store their own record first.
    static PatchBankData& Bank() {
        static PatchBankData bank;
        return bank;
    }
    static void Store(const RecordBytes& bytes) {
        std::memcpy(&Bank()[kProgram], bytes.data(), sizeof(PatchRecord));
    }
    static RecordBytes Stored() {
        RecordBytes bytes;
        std::memcpy(bytes.data(), &Bank()[kProgram], sizeof(PatchRecord));
        return bytes;
    }
    // The image comes in by value and is handed back, so a byte that encoding does not write still
    // holds what the caller put there.
    static Image Encode(const RecordBytes& record, Image image) {
        Store(record);
        EXPECT_EQ(EncodePatchImage(Bank(), kProgram, image.data()), 0);
        return image;
    }
    // Decoding changes the record in its slot in place. Storing before first makes each field the
    // image does not carry show up with a known value.
    static RecordBytes Decode(const RecordBytes& before, const Image& image) {
        Store(before);
        EXPECT_EQ(DecodePatchImage(Bank(), kProgram, image.data()), 0);
        return Stored();
    }
};

// The expected record is built from the masks alone: carried bytes from the original, the rest
// from the record that was in the slot.
TEST_F(RoundTrip, DecodingRestoresEveryCarriedFieldAndNothingElse) {
    for (const Conditions& c : AllConditions()) {
        for (int trial = 0; trial < 3; ++trial) {
            const RecordBytes original = RandomRecord(c);
            // The slot's old record differs from the original in all four layout choices, so
            // decoding passes only if it takes them from the image. Configuration 7 is paired with
            // 0, and 200 with 201 % 8 = 1.
            const RecordBytes before = RandomRecord({(c.config + 1) % 8, !c.eqResonators,
                                                    c.delayMode + 1, !c.postEq});
            Image callerBuffer;
            Randomize(callerBuffer);
            const RecordBytes decoded = Decode(before, Encode(original, callerBuffer));

            const testing::RecordMasks masks = testing::CarriedMasks(c);
            // A mask of 0 means the byte is not carried and keeps its old value. Otherwise the
            // bits outside the mask come back as 0, not as they were before: under a mask of 0x0F,
            // 0xB7 would return as 0x07.
            RecordBytes expected;
            for (int i = 0; i < kPatchRecordSize; ++i)
                expected[i] = masks[i] ? static_cast<std::uint8_t>(original[i] & masks[i]) : before[i];
            // Decoding ends the name with a zero after its kNameChars characters, whatever stood
            // there. This has to follow the loop, which would otherwise put a random byte back.
            expected[offsetof(PatchRecord, Name) + kNameChars] = 0;
            // Sampling: ReverbType comes from byte 50, which encoding left alone.
            if (c.config == 7) expected[offsetof(PatchRecord, ReverbType)] = callerBuffer[50];

            for (int i = 0; i < kPatchRecordSize; ++i)
                ASSERT_EQ(decoded[i], expected[i]) << Describe(c) << ", record byte " << i;
        }
    }
}

// The bytes the unit keeps are the ones the layout carries under the
// record's conditions.
TEST_F(RoundTrip, TheCarriedBytesAreTheOnesTheLayoutCarries) {
    for (const Conditions& c : AllConditions()) {
        PatchRecord r;
        std::memcpy(&r, RandomRecord(c).data(), sizeof r);
        const std::array<bool, kPatchRecordSize> carried = CarriedBytes(r);
        const testing::RecordMasks masks = testing::CarriedMasks(c);
        // A byte counts as carried as soon as one of its bits is, hence the test for a mask other
        // than 0.
        for (int i = 0; i < kPatchRecordSize; ++i)
            ASSERT_EQ(carried[i], masks[i] != 0) << Describe(c) << ", record byte " << i;
    }
}

// The record as the unit gives back sent, decoded over before.
PatchRecord RoundTripped(const PatchRecord& sent, const PatchRecord& before) {
    // Zero-filled, so bytes that encoding leaves alone are the same in every round trip and cannot
    // make two results differ.
    std::uint8_t image[kPatchImageSize] = {};
    EncodeImage(sent, image);
    PatchRecord back = before;
    DecodeImage(image, back);
    return back;
}

std::uint8_t RecordByte(const PatchRecord& r, int i) { return reinterpret_cast<const std::uint8_t*>(&r)[i]; }

// A byte is carried exactly when a change to its lowest bit comes back from
// the image, also where an EQ mode or pre/post choice beyond 0 and 1 reads
// back from its one bit as another than the one it was written under.
TEST_F(RoundTrip, ACarriedByteIsOneWhoseChangeComesBack) {
    // Changing one of these bytes could change the layout itself, and with it what happens to
    // other fields, so they are only required to be carried and take no part in the bit test.
    const std::size_t modes[] = {offsetof(PatchRecord, QuadConfig), offsetof(PatchRecord, EqMode),
                                 offsetof(PatchRecord, DelayMode), offsetof(PatchRecord, PrePostEq)};
    for (const Conditions& c : AllConditions()) {
        for (const int eq : {0, 1, 2, 3}) {
            for (const int prePost : {0, 1, 2, 3}) {
                PatchRecord r;
                std::memcpy(&r, RandomRecord(c).data(), sizeof r);
                // These replace the two conditions set from c, so in a failure message the values
                // to go by are the ones printed after Describe.
                r.EqMode = static_cast<std::uint8_t>(eq);
                r.PrePostEq = static_cast<std::uint8_t>(prePost);
                const std::array<bool, kPatchRecordSize> carried = CarriedBytes(r);
                for (int i = 0; i < kPatchRecordSize; ++i) {
                    if (std::ranges::find(modes, static_cast<std::size_t>(i)) != std::end(modes)) {
                        EXPECT_TRUE(carried[i]) << Describe(c) << ", mode byte " << i;
                        continue;
                    }
                    // Both round trips decode over the unchanged r. A byte of 0x06 is sent as
                    // 0x07: if carried, it returns as 7 against 6; if not, both trips give back
                    // the 6 from r.
                    PatchRecord changed = r;
                    reinterpret_cast<std::uint8_t*>(&changed)[i] ^= 1;
                    const bool comesBack =
                        RecordByte(RoundTripped(changed, r), i) != RecordByte(RoundTripped(r, r), i);
                    ASSERT_EQ(carried[i], comesBack) << Describe(c) << " EqMode " << eq << " PrePostEq "
                                                     << prePost << ", record byte " << i;
                }
            }
        }
    }
}

TEST_F(RoundTrip, EncodingWritesEveryByteButTheUnusedOnes) {
    for (const Conditions& c : AllConditions()) {
        const RecordBytes record = RandomRecord(c);
        Image first;
        Randomize(first);
        // The complement differs from the first fill in every byte, for instance 0x3C against
        // 0xC3. A byte that encoding skips must then differ between the two results, with no
        // chance match to hide it.
        Image second;
        std::transform(first.begin(), first.end(), second.begin(),
                       [](std::uint8_t b) { return static_cast<std::uint8_t>(~b); });
        const Image a = Encode(record, first);
        const Image b = Encode(record, second);
        const std::vector<int> unwritten = testing::UnwrittenBytes(c);
        for (int i = 0; i < kPatchImageSize; ++i) {
            // A skipped byte has to keep each buffer's own fill; a written one has to depend on
            // the record alone.
            if (std::find(unwritten.begin(), unwritten.end(), i) != unwritten.end()) {
                EXPECT_EQ(a[i], first[i]) << Describe(c) << ", image byte " << i;
                EXPECT_EQ(b[i], second[i]) << Describe(c) << ", image byte " << i;
            } else {
                EXPECT_EQ(a[i], b[i]) << Describe(c) << ", image byte " << i;
            }
        }
    }
}

TEST_F(RoundTrip, DecodingDependsOnEveryByteItReads) {
    for (const Conditions& c : AllConditions()) {
        Image image;
        Randomize(image);
        image = Encode(RandomRecord(c), image);
        const RecordBytes before = RandomRecord(c);
        const RecordBytes reference = Decode(before, image);
        const std::vector<int> ignored = testing::IgnoredBytes(c);
        for (int i = 0; i < kPatchImageSize; ++i) {
            Image changed = image;
            // All eight bits are turned over, so a byte of which decoding reads only a single bit
            // still counts as read.
            changed[i] = static_cast<std::uint8_t>(~changed[i]);
            const bool isIgnored = std::find(ignored.begin(), ignored.end(), i) != ignored.end();
            // The whole records are compared, since one image byte may feed several fields or, as
            // a mode, move others. Decode stores before again each time, so no change carries over
            // to the next byte.
            EXPECT_EQ(Decode(before, changed) == reference, isIgnored)
                << Describe(c) << ", image byte " << i;
        }
    }
}

}  // namespace
}  // namespace tw
