// The bar kinds' transforms, taken through the parameter table so that each
// case also checks the bar's kind, range and offset.
#include <gtest/gtest.h>

#include <string>

#include "patch/BarTransforms.h"
#include "patch/tests/FindParameter.h"

using namespace tw;

namespace {

const Parameter& Bar(const char* name) {
    const Parameter* bar = FindParameter(name);
    EXPECT_NE(bar, nullptr) << name;
    return *bar;
}

struct ShowCase {
    const char* bar;
    int value;
    int position;  // before the bar clamps it
    const char* text;
};

// Covers the direction from a stored value to the bar. Position and text are expected separately,
// because a value beyond the range still has to be written out in full.
class ShowTransform : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ShowTransform, GivesPositionAndText) {
    const ShowCase& c = GetParam();
    const Parameter& bar = Bar(c.bar);
    EXPECT_EQ(ShowPosition(bar.kind, bar.max, c.value), c.position);
    EXPECT_EQ(ShowText(bar.kind, bar.max, c.value, bar.offset), c.text);
}

// The inverted kinds give max - value: PreComp has the maximum 7, so 200 lands at 7 - 200 = -193.
// The offset changes the text only, which is why ChorusSpeed 0 reads "1". An EQ gain has the
// position 280 - value and the text (value - 280) * 0.05, so 277 gives 3 and "-0.15".
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShowTransform,
    ::testing::Values(ShowCase{"ChorusSpeed", 0, 99, "1"},          // inverted, offset 1
                      ShowCase{"ReverbPreDelay", 139, 1, "140"},    // inverted, offset 1
                      ShowCase{"PreComp", 200, -193, "200"},        // beyond the range: the text keeps the value
                      ShowCase{"MixDirect", 0, 99, "0"},            // inverted
                      ShowCase{"DelayLeft", 139, 1, "139"},         // inverted 16
                      ShowCase{"DelayLeft", 65535, -65395, "65535"},
                      ShowCase{"ReverbInMix", -99, -99, "-99"},     // signed
                      ShowCase{"ModAmp", -128, -128, "-128"},
                      ShowCase{"DelayInMix", 99, -99, "99"},        // signed vertical
                      ShowCase{"RingModOutMix", -50, 50, "-50"},
                      ShowCase{"EqQ2", 255, 255, "255"},            // direct
                      ShowCase{"EqFreq3", 18000, 18000, "18000"},   // direct 16
                      ShowCase{"EqAmp1", 280, 0, "0"},              // EQ gain: 280 is 0 dB
                      ShowCase{"Eq5Amp3", 560, -280, "14"},
                      ShowCase{"EqAmp2", 0, 280, "-14"},
                      ShowCase{"EqAmp3", 277, 3, "-0.15"},
                      ShowCase{"GEQ_1KHz", 14, -14, "14"}));        // graphic band: its level, for the hint

struct ReadCase {
    const char* bar;
    int position;
    int stored;
    const char* text;
};

// Covers the way back, from a bar position to the value to store and its text.
class ReadTransform : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadTransform, GivesStoredValueAndText) {
    const ReadCase& c = GetParam();
    const Parameter& bar = Bar(c.bar);
    // The text below is made from this computed value, not from the expected one, so a wrong value
    // can fail both checks.
    const int stored = ReadValue(bar.kind, bar.max, c.position);
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(ReadText(bar.kind, c.position, stored, bar.offset), c.text);
}

// Position 1 of ChorusSpeed gives 99 - 1 = 98, shown as 99 through the offset 1. RingModSS has the
// maximum 300, so position 1 stores 299. For an EQ gain, position 3 stores 280 - 3 = 277 and reads
// 3 * -0.05 = -0.15.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadTransform,
    ::testing::Values(ReadCase{"ChorusSpeed", 1, 98, "99"},   // top of the bar
                      ReadCase{"ChorusSpeed", 99, 0, "1"},
                      ReadCase{"PreComp", 0, 7, "7"},
                      ReadCase{"DelayInMix", -99, 99, "99"},
                      ReadCase{"DelayInMix", 99, -99, "-99"},
                      ReadCase{"RingModSS", 1, 299, "299"},
                      ReadCase{"RingModSS", 300, 0, "0"},
                      ReadCase{"ModAmp", -50, -50, "-50"},
                      ReadCase{"Eq5Q4", 2, 2, "2"},
                      ReadCase{"Eq5Freq2", 500, 500, "500"},
                      ReadCase{"EqAmp1", -280, 560, "14"},
                      ReadCase{"EqAmp1", 280, 0, "-14"},
                      ReadCase{"EqAmp1", 1, 279, "-0.05"},
                      ReadCase{"EqAmp1", 3, 277, "-0.15"},
                      ReadCase{"EqAmp1", 0, 280, "0"}));      // no negative zero

// Within the range of its bar, reading what was shown gives the shown value
// back, and both sides write the same text.
TEST(BarTransforms, ShowAndReadAreInverseOverEveryBarsRange) {
    for (const Parameter& bar : Parameters()) {
        if (bar.type != ParamType::Bar || bar.kind == BarKind::GraphicBand || bar.kind == BarKind::Unbound) continue;
        // Both ends are included, since an error of one in an inverted kind would show there
        // first.
        for (int p = bar.min; p <= bar.max; ++p) {
            const int value = ReadValue(bar.kind, bar.max, p);
            // An ASSERT ends the test at the first mismatch, so one broken kind does not report
            // every position of every bar.
            ASSERT_EQ(ShowPosition(bar.kind, bar.max, value), p) << bar.name << " at " << p;
            ASSERT_EQ(ShowText(bar.kind, bar.max, value, bar.offset), ReadText(bar.kind, p, value, bar.offset))
                << bar.name << " at " << p;
        }
    }
}

// Positions far outside the bar show the stored width. Inverted with maximum 7 yields 7 - (7 - 256
// - 3) = 259, whose low eight bits are 3. Inverted16 yields 65541, which keeps 5 in sixteen bits.
// The signed kinds wrap into -128 to 127, so 200 becomes -56, and -130 is first negated to 130 and
// then becomes -126.
TEST(BarTransforms, ReadingTruncatesToTheFieldWidth) {
    EXPECT_EQ(ReadValue(BarKind::Inverted, 7, 7 - 256 - 3), 3);
    EXPECT_EQ(ReadValue(BarKind::Inverted16, 300, 300 - 65536 - 5), 5);
    EXPECT_EQ(ReadValue(BarKind::Signed, 99, 200), 200 - 256);
    EXPECT_EQ(ReadValue(BarKind::SignedVertical, 99, -130), 130 - 256);
    EXPECT_EQ(ReadValue(BarKind::Direct, 255, 257), 1);
    EXPECT_EQ(ReadValue(BarKind::Direct16, 18000, 65537), 1);
}

struct GainCase {
    long double gain;
    const char* text;
};

// Tests the formatter directly, with gains that the bars' own ranges do not reach.
class EqGainText : public ::testing::TestWithParam<GainCase> {};

TEST_P(EqGainText, IsShortDecimalWithoutExponent) {
    EXPECT_EQ(FormatEqGain(GetParam().gain), GetParam().text);
}

// 0.05 has no exact binary form, so the products carry tiny errors that must not appear in the
// text. Negative zero must lose its sign, and the largest 16-bit value, (65535 - 280) * 0.05, must
// come out as plain 3262.75.
INSTANTIATE_TEST_SUITE_P(
    Texts, EqGainText,
    ::testing::Values(GainCase{0.0L, "0"}, GainCase{-0.0L, "0"}, GainCase{3 * -0.05L, "-0.15"},
                      GainCase{-280 * -0.05L, "14"}, GainCase{279 * -0.05L, "-13.95"},
                      GainCase{(65535 - 280) * 0.05L, "3262.75"}, GainCase{1 * 0.05L, "0.05"}));

}  // namespace
