// The show and read routines on real bars and value boxes: position, hint
// and box text, and the locale's decimal separator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QWidget>
#include <functional>
#include <memory>

#include "editor/ValueControls.h"
#include "forms/EditBox.h"
#include "forms/TrackBar.h"
#include "testing/QtApp.h"

using namespace tw;
using namespace tw::editor;

namespace {

// The members are built in the order they are declared, and that order matters: Qt needs the
// application before the first widget, and the box needs its parent. Google Test makes a fresh
// fixture for each test, so no text or position carries over from one row to the next.
class ValueControlsTest : public ::testing::Test {
protected:
    QApplication& app = tw::testing::EnsureQtApp();
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    EditBox* box = new EditBox(parent.get(), "Val");

    TrackBar* MakeBar(int min, int max) { return new TrackBar(parent.get(), "Bar", Qt::Vertical, min, max); }
};

// One call of a show routine on a bar from min to max: position and text are what must come out.
// The lambda fixes the value, and the offset where the routine takes one, so that routines of
// different signatures share one table.
struct ShowRoutineCase {
    const char* routine;
    int min;
    int max;
    std::function<void(TrackBar*, EditBox*)> show;
    int position;
    const char* text;
};

class ShowRoutine : public ValueControlsTest, public ::testing::WithParamInterface<ShowRoutineCase> {};

// The hint starts as "before", so a routine that leaves the hint alone fails here.
TEST_P(ShowRoutine, SetsPositionHintAndBox) {
    const ShowRoutineCase& c = GetParam();
    TrackBar* bar = MakeBar(c.min, c.max);
    bar->SetHint("before");
    c.show(bar, box);
    EXPECT_EQ(bar->Position(), c.position);
    EXPECT_EQ(bar->Hint(), c.text);
    EXPECT_EQ(box->Text(), c.text);
}

// The inverted routines put the bar at max less the value: 139 on 1 to 140 gives position 1, and
// the offset 1 is added to the text only, 139 + 1 = 140. In the clamping rows the position stops
// at the bar's minimum while the text still shows the value as given, 200 or 60000.
INSTANTIATE_TEST_SUITE_P(
    Routines, ShowRoutine,
    ::testing::Values(
        ShowRoutineCase{"ShowBarSigned", -99, 99, [](TrackBar* b, EditBox* v) { ShowBarSigned(b, v, -42); }, -42, "-42"},
        ShowRoutineCase{"ShowBarSignedVert", -99, 99, [](TrackBar* b, EditBox* v) { ShowBarSignedVert(b, v, 99); }, -99, "99"},
        ShowRoutineCase{"ShowBarInverted", 1, 140, [](TrackBar* b, EditBox* v) { ShowBarInverted(b, v, 139, 1); }, 1, "140"},
        ShowRoutineCase{"ShowBarInverted clamps", 0, 7, [](TrackBar* b, EditBox* v) { ShowBarInverted(b, v, 200, 0); }, 0, "200"},
        ShowRoutineCase{"ShowBarInverted16", 1, 300, [](TrackBar* b, EditBox* v) { ShowBarInverted16(b, v, 299); }, 1, "299"},
        ShowRoutineCase{"ShowBarInverted16 clamps", 1, 140, [](TrackBar* b, EditBox* v) { ShowBarInverted16(b, v, 60000); }, 1, "60000"}));

// The reverse direction: the bar is put at position, and the routine must store the field and
// write the text.
struct ReadRoutineCase {
    const char* routine;
    int min;
    int max;
    int position;
    std::function<int(TrackBar*, EditBox*)> read;  // returns the stored field
    int stored;
    const char* text;
};

class ReadRoutine : public ValueControlsTest, public ::testing::WithParamInterface<ReadRoutineCase> {};

// Gives every read routine one signature. Field has to be the type the routine takes by reference;
// widening it to int keeps the sign of a signed byte, so -50 compares as -50.
template <typename Field, typename Routine>
std::function<int(TrackBar*, EditBox*)> Reading(Routine routine) {
    return [routine](TrackBar* bar, EditBox* box) {
        Field field{};
        routine(bar, box, field);
        return static_cast<int>(field);
    };
}

TEST_P(ReadRoutine, StoresFieldAndWritesHintAndBox) {
    const ReadRoutineCase& c = GetParam();
    TrackBar* bar = MakeBar(c.min, c.max);
    bar->SetPosition(c.position);
    EXPECT_EQ(c.read(bar, box), c.stored);
    EXPECT_EQ(bar->Hint(), c.text);
    EXPECT_EQ(box->Text(), c.text);
}

// With a null box the routine must still store the field and set the hint. The fixture's own box
// is not passed, and its text must stay as it was.
TEST_P(ReadRoutine, WithoutValueBoxSetsOnlyTheHint) {
    const ReadRoutineCase& c = GetParam();
    TrackBar* bar = MakeBar(c.min, c.max);
    bar->SetPosition(c.position);
    box->SetText("untouched");
    EXPECT_EQ(c.read(bar, nullptr), c.stored);
    EXPECT_EQ(bar->Hint(), c.text);
    EXPECT_EQ(box->Text(), "untouched");
}

// The offset routine stores the text's number less the offset: position 1 on 1 to 99 shows 99 and
// stores 98. The EQ gain stores 280 less the position and shows the distance from 280 in
// twentieths: position 1 stores 279 and shows -1/20 = -0.05.
INSTANTIATE_TEST_SUITE_P(
    Routines, ReadRoutine,
    ::testing::Values(
        ReadRoutineCase{"ReadBarInverted", 0, 99, 0, Reading<std::uint8_t>(ReadBarInverted), 99, "99"},
        ReadRoutineCase{"ReadBarInvertedOffset", 1, 99, 1,
                        Reading<std::uint8_t>([](TrackBar* b, EditBox* v, std::uint8_t& f) { ReadBarInvertedOffset(b, v, f, 1); }),
                        98, "99"},
        ReadRoutineCase{"ReadBarInverted16", 1, 300, 1, Reading<tw::U16LE>(ReadBarInverted16), 299, "299"},
        ReadRoutineCase{"ReadBarSigned", -99, 99, -50, Reading<std::int8_t>(ReadBarSigned), -50, "-50"},
        ReadRoutineCase{"ReadBarNegated", -99, 99, -99, Reading<std::int8_t>(ReadBarNegated), 99, "99"},
        ReadRoutineCase{"ReadBarDirect", 2, 255, 255, Reading<std::uint8_t>(ReadBarDirect), 255, "255"},
        ReadRoutineCase{"ReadBarDirect16", 2000, 18000, 18000, Reading<tw::U16LE>(ReadBarDirect16), 18000, "18000"},
        ReadRoutineCase{"ReadBarEqGain", -280, 280, -280, Reading<tw::U16LE>(ReadBarEqGain), 560, "14"},
        ReadRoutineCase{"ReadBarEqGain", -280, 280, 1, Reading<tw::U16LE>(ReadBarEqGain), 279, "-0.05"}));

// Every kind, the EQ gain and the graphic band too, shows its text as the
// bar's hint; a graphic band, which has no box, shows its level there.
TEST_F(ValueControlsTest, ShowBarSetsTheHintOfEveryKind) {
    struct Case {
        BarKind kind;
        int min, max, value, offset;
        int position;
        const char* text;
    };
    // The second row shows stored 0 with offset 1: the text is 1, and the position 99 - 0 = 99.
    for (const Case& c : {Case{BarKind::Inverted, 0, 99, 30, 0, 69, "30"}, Case{BarKind::Inverted, 1, 99, 0, 1, 99, "1"},
                          Case{BarKind::EqGain, -280, 280, 560, 0, -280, "14"},
                          Case{BarKind::Direct16, 20, 999, 440, 0, 440, "440"}}) {
        TrackBar* bar = MakeBar(c.min, c.max);
        bar->SetHint("before");
        ShowBar(bar, box, c.kind, c.value, c.offset);
        EXPECT_EQ(bar->Position(), c.position);
        EXPECT_EQ(box->Text(), c.text);
        EXPECT_EQ(bar->Hint(), c.text);
    }
    // A graphic band sits at its level negated, so -5 gives position 5.
    TrackBar* band = MakeBar(-14, 14);
    ShowBar(band, nullptr, BarKind::GraphicBand, -5, 0);
    EXPECT_EQ(band->Position(), 5);
    EXPECT_EQ(band->Hint(), "-5");
}

// A decimal comma where the locale has one, and always an ASCII minus.
TEST_F(ValueControlsTest, EqGainTextUsesTheLocalesDecimalSeparator) {
    // The default locale belongs to the whole process. It is put back before the checks, so that
    // later tests see the one they started with.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TrackBar* bar = MakeBar(-280, 280);
    // Position 3 stores 280 - 3 = 277, and -3/20 reads -0,15 in German.
    bar->SetPosition(3);
    tw::U16LE field{};
    ReadBarEqGain(bar, box, field);
    QLocale::setDefault(previous);
    EXPECT_EQ(box->Text(), "-0,15");
    EXPECT_EQ(static_cast<int>(field), 277);
}

}  // namespace
