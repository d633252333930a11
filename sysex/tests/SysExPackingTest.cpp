/*
 * Checks the 7-bit packing in both directions: fixed bit patterns, lengths, round trips of random
 * data, and behaviour when the destination is too small. The fixture catches log lines in its own
 * sink and encodes into buffers with marked spare bytes, so a test sees the result, the text
 * logged and any write past the capacity. Packed builds on Encode and gives just the bytes
 * produced. Since each encoding logs a line, tests that compare the log must mind the order of
 * their calls.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/Log.h"
#include "sysex/SysExPacking.h"
#include "testing/TempDir.h"

namespace tw {
namespace {

using Bytes = std::vector<std::uint8_t>;

class CapturingSink : public LogSink {
public:
    std::vector<std::string> lines;
    // The text is copied, because a string_view may point at a buffer that is gone when the test
    // reads it.
    void LogLine(std::string_view text) override { lines.emplace_back(text); }
};

class SysExPacking : public ::testing::Test {
protected:
    CapturingSink log;
    // A fixed seed, and a new fixture for each test, give the same bytes on each run.
    std::mt19937 rng{7};

    void SetUp() override {
        SetLogSink(&log);
    }
    // The sink is a member of the fixture, so it must be unregistered before the fixture is
    // destroyed.
    void TearDown() override { SetLogSink(nullptr); }

    Bytes RandomBytes(std::size_t n) {
        Bytes b(n);
        for (auto& x : b) x = static_cast<std::uint8_t>(rng() & 0xFF);
        return b;
    }
    // Encodes into a buffer larger than capacity, so that writes past the
    // capacity would show as changed sentinel bytes.
    Bytes Encode(const Bytes& src, std::size_t capacity, std::size_t* result) {
        // A packed byte is at most 0x7F, so 0xEE can never be mistaken for one.
        Bytes dst(capacity + 16, 0xEE);
        *result = EncodeToSysEx(src.data(), src.size(), dst.data(), capacity);
        return dst;
    }
    // The capacity is exactly the packed size; if encoding failed, the result 0 would leave an
    // empty vector.
    Bytes Packed(const Bytes& src) {
        std::size_t n = 0;
        Bytes dst = Encode(src, PackedSize(src.size()), &n);
        dst.resize(n);
        return dst;
    }
};

TEST_F(SysExPacking, AllOnesImage) {
    const Bytes packed = Packed(Bytes(128, 0xFF));
    Bytes expected(146, 0x7F);
    // 146 groups of seven take 1022 of the 1024 bits. The two ones left are followed by five zero
    // bits: 1100000 is 0x60.
    expected.push_back(0x60);
    EXPECT_EQ(packed, expected);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Encode to SYSEX: OK 7F 60");
}

TEST_F(SysExPacking, AllZerosImage) {
    EXPECT_EQ(Packed(Bytes(128, 0)), Bytes(147, 0));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Encode to SYSEX: OK 00 00");
}

TEST_F(SysExPacking, BitsRunMostSignificantFirstAcrossBytes) {
    struct Case {
        Bytes data;
        Bytes sysex;
    };
    // For 0x12 0x34 the bits 00010010 00110100 are cut into 0001001, 0001101 and 00 with five
    // zeros, giving 0x09 0x0D 0x00.
    const Case cases[] = {
        // One set bit per byte, each one place further down: the bit string
        // positions 0, 9, 18, 27, 36, 45, 54 fall into groups 0, 1, 2, 3, 5, 6, 7.
        {{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02}, {0x40, 0x10, 0x04, 0x01, 0x00, 0x20, 0x08, 0x02}},
        {{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F}, {0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F}},
        {{0xFF}, {0x7F, 0x40}},
        {{0x12, 0x34}, {0x09, 0x0D, 0x00}},
        {{0, 0, 0, 0, 0, 0, 0, 0xFF}, {0, 0, 0, 0, 0, 0, 0, 0, 0x7F, 0x40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Packed(c.data), c.sysex);
        // Four spare bytes make the end of the source stop the decoding, so filler bits taken for
        // a further byte would show in the count.
        Bytes back(c.data.size() + 4, 0xEE);
        EXPECT_EQ(DecodeFromSysEx(c.sysex.data(), c.sysex.size(), back.data(), back.size()),
                  c.data.size());
        back.resize(c.data.size());
        EXPECT_EQ(back, c.data);
    }
}

TEST_F(SysExPacking, EncodedLengthIsCeilingOfEightSevenths) {
    const std::pair<std::size_t, std::size_t> cases[] = {
        {0, 0}, {1, 2}, {6, 7}, {7, 8}, {8, 10}, {13, 15}, {14, 16}, {127, 146}, {128, 147}};
    for (auto [n, expected] : cases) {
        std::size_t result = 0;
        // 200 is more than any of these lengths needs, so the capacity has no influence on the
        // result.
        Encode(RandomBytes(n), 200, &result);
        EXPECT_EQ(result, expected) << n << " bytes";
    }
}

TEST_F(SysExPacking, EveryImageComesBackAndEveryPackedByteIsSevenBit) {
    for (int trial = 0; trial < 200; ++trial) {
        const Bytes image = RandomBytes(128);
        const Bytes packed = Packed(image);
        ASSERT_EQ(packed.size(), kPackedImageSize);
        for (std::uint8_t b : packed) ASSERT_LT(b, 0x80);
        Bytes back(128);
        ASSERT_EQ(DecodeFromSysEx(packed.data(), packed.size(), back.data(), back.size()), 128u);
        ASSERT_EQ(back, image) << "trial " << trial;
    }
}

TEST_F(SysExPacking, AnyLengthComesBack) {
    // 0 to 30 covers four whole groups of 7 and each possible size of an incomplete last group.
    for (std::size_t n = 0; n <= 30; ++n) {
        const Bytes data = RandomBytes(n);
        const Bytes packed = Packed(data);
        Bytes back(64);
        EXPECT_EQ(DecodeFromSysEx(packed.data(), packed.size(), back.data(), back.size()), n);
        back.resize(n);
        EXPECT_EQ(back, data) << n << " bytes";
    }
}

TEST_F(SysExPacking, CapacityForTheWholeImageSucceeds) {
    const Bytes image = RandomBytes(128);
    for (std::size_t capacity : {std::size_t{147}, std::size_t{200}}) {
        log.lines.clear();
        std::size_t result = 0;
        const Bytes dst = Encode(image, capacity, &result);
        EXPECT_EQ(result, 147u);
        // The buffer is 16 bytes longer than the capacity, so index 147 exists even when the
        // capacity is 147.
        EXPECT_EQ(dst[147], 0xEE) << "nothing past the produced bytes";
        char ok[32];
        std::snprintf(ok, sizeof ok, "Encode to SYSEX: OK %02X %02X", dst[145], dst[146]);
        EXPECT_EQ(log.lines, std::vector<std::string>{ok}) << "capacity " << capacity;
    }
}

TEST_F(SysExPacking, OverflowLogsHowFarItGot) {
    struct Case {
        std::size_t srcLen, capacity;
        const char* line;
    };
    // The second number is the capacity plus one, the first the source bytes needed for the byte
    // that did not fit. With capacity 7 that byte is the eighth of its group, made from source
    // byte 7 alone; with capacity 8 it starts the next group and needs source byte 8.
    const Case cases[] = {
        {128, 146, "Encode to SYSEX: OVERFLOW 129 147"},  // last byte draws on the zero fill
        {128, 145, "Encode to SYSEX: OVERFLOW 128 146"},
        {128, 0, "Encode to SYSEX: OVERFLOW 1 1"},
        {128, 7, "Encode to SYSEX: OVERFLOW 7 8"},
        {128, 8, "Encode to SYSEX: OVERFLOW 8 9"},
        {128, 9, "Encode to SYSEX: OVERFLOW 9 10"},
        {14, 15, "Encode to SYSEX: OVERFLOW 14 16"},
        {1, 1, "Encode to SYSEX: OVERFLOW 2 2"},
    };
    for (const Case& c : cases) {
        log.lines.clear();
        const Bytes src = RandomBytes(c.srcLen);
        std::size_t result = 1;
        const Bytes dst = Encode(src, c.capacity, &result);
        EXPECT_EQ(result, 0u);
        EXPECT_EQ(log.lines, std::vector<std::string>{c.line});
        // Packed logs an "OK" line, so it may run only after the log has been compared. Its output
        // shows that the bytes stored before the overflow are the right ones.
        const Bytes full = Packed(src);
        for (std::size_t i = 0; i < c.capacity; ++i) EXPECT_EQ(dst[i], full[i]) << "byte " << i;
        for (std::size_t i = c.capacity; i < dst.size(); ++i) EXPECT_EQ(dst[i], 0xEE) << "byte " << i;
    }
}

TEST_F(SysExPacking, DecodeStopsAtCapacityOrSourceEnd) {
    struct Case {
        std::size_t srcLen, capacity, produced;
    };
    // The first byte of a group yields nothing by itself: 8 and 9 source bytes both give 7, and 10
    // give 8. 146 bytes are 18 groups and two more, so 18 * 7 + 1 = 127.
    const Case cases[] = {
        {147, 128, 128}, {148, 128, 128}, {300, 128, 128}, {146, 128, 127},
        {8, 128, 7},     {9, 128, 7},     {10, 128, 8},    {1, 128, 0},
        {0, 128, 0},     {147, 0, 0},     {147, 5, 5},
    };
    for (const Case& c : cases) {
        Bytes src = RandomBytes(c.srcLen);
        // Keeps the input to seven bits; bytes above 0x7F are covered by the next test.
        for (auto& b : src) b &= 0x7F;
        Bytes dst(c.capacity + 16, 0xEE);
        EXPECT_EQ(DecodeFromSysEx(src.data(), src.size(), dst.data(), c.capacity), c.produced)
            << c.srcLen << " into " << c.capacity;
        for (std::size_t i = c.produced; i < dst.size(); ++i)
            EXPECT_EQ(dst[i], 0xEE) << c.srcLen << " into " << c.capacity << ", byte " << i;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SysExPacking, DecodeAddsRatherThanOrsBytesAbove7F) {
    // Joining the two parts with OR would give 0xFF, so this input tells the two apart.
    const Bytes src = {0xFF, 0xFF};
    std::uint8_t dst = 0;
    ASSERT_EQ(DecodeFromSysEx(src.data(), src.size(), &dst, 1), 1u);
    EXPECT_EQ(dst, 0x01);  // (0xFF << 1) mod 256 + (0xFF >> 6) = 0xFE + 3, mod 256
}

}  // namespace
}  // namespace tw
