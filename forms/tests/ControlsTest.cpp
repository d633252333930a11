// The event rules the editor relies on: which changes raise events and which
// stay quiet.
#include <gtest/gtest.h>

#include <QWheelEvent>

#include <QApplication>
#include <QRadioButton>
#include <QWidget>
#include <memory>

#include "forms/Buttons.h"
#include "forms/ComboBox.h"
#include "forms/EditBox.h"
#include "forms/RadioGroup.h"
#include "forms/TrackBar.h"
#include "forms/UpDown.h"
#include "testing/QtApp.h"

using namespace tw::forms;

// Fixture with one counter for whatever controls a test connects to it, so the expected numbers
// are running totals. app comes first because members are initialised in order and a QWidget needs
// a QApplication to exist.
class ControlsTest : public ::testing::Test {
protected:
    QApplication& app = tw::testing::EnsureQtApp();
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    int events = 0;
    NotifyEvent count = [this](QObject*) { ++events; };
};

// With a range of 0..7, 200 ends at 7 and -5 at 0, and neither call from code is counted.
TEST_F(ControlsTest, TrackBarPositionFromCodeClampsQuietlyUserMoveRaisesChange) {
    auto* bar = new TrackBar(parent.get(), "Bar", Qt::Vertical, 0, 7);
    bar->OnChange = count;
    bar->SetPosition(200);
    EXPECT_EQ(bar->Position(), 7);
    bar->SetPosition(-5);
    EXPECT_EQ(bar->Position(), 0);
    EXPECT_EQ(events, 0);
    bar->setValue(3);  // what a drag or a key press does
    EXPECT_EQ(events, 1);
    EXPECT_EQ(bar->objectName(), "Bar");
}

// The hint is held apart from the tooltip: it reads back as "5" while the tooltip is empty, and
// returns to the tooltip without a second SetHint.
TEST_F(ControlsTest, TrackBarKeepsItsHintWhenTooltipsAreOff) {
    auto* bar = new TrackBar(parent.get(), "Bar", Qt::Horizontal, 0, 9);
    bar->SetShowHint(false);
    bar->SetHint("5");
    EXPECT_EQ(bar->Hint(), "5");
    EXPECT_TRUE(bar->toolTip().isEmpty());
    bar->SetShowHint(true);
    EXPECT_EQ(bar->toolTip(), "5");
}

// One notch of the wheel is one step, towards the top of a vertical bar when
// the wheel turns up; half notches add up.
TEST_F(ControlsTest, TrackBarMovesOneStepPerWheelNotch) {
    auto* horizontal = new TrackBar(parent.get(), "H", Qt::Horizontal, 0, 7);
    auto* vertical = new TrackBar(parent.get(), "V", Qt::Vertical, 0, 7);
    horizontal->OnChange = count;
    vertical->SetPosition(3);
    // Sends a wheel event straight to the bar. The delta is in eighths of a degree, so 120 is one
    // notch and 60 is half of one.
    const auto turn = [](TrackBar* bar, int delta) {
        QWheelEvent wheel(QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
    };
    turn(horizontal, 120);
    EXPECT_EQ(horizontal->Position(), 1);
    EXPECT_EQ(events, 1);
    turn(horizontal, 120);
    EXPECT_EQ(horizontal->Position(), 2);
    // The first 60 moves nothing and is carried over; the second completes 120 and gives the step
    // from 2 to 3.
    turn(horizontal, 60);
    EXPECT_EQ(horizontal->Position(), 2);
    turn(horizontal, 60);
    EXPECT_EQ(horizontal->Position(), 3);
    // The top of the vertical bar is its low end, so turning up goes from 3 to 2 and two notches
    // down go from 2 to 4.
    turn(vertical, 120);
    EXPECT_EQ(vertical->Position(), 2);
    turn(vertical, -240);
    EXPECT_EQ(vertical->Position(), 4);
}

// Unlike the track bar, a selection made from code raises the event, provided the index really
// changes: the repeated 1 counts once.
TEST_F(ControlsTest, RadioGroupRaisesClickOnlyWhenTheIndexChanges) {
    auto* group = new RadioGroup(parent.get(), "Group", "Mode", {"a", "b", "c"});
    group->OnClick = count;
    group->SetItemIndex(1);
    group->SetItemIndex(1);
    EXPECT_EQ(events, 1);
    group->SetItemIndex(9);  // beyond the end selects the last item
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(events, 2);
    group->Button(0)->click();
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_EQ(events, 3);
    group->Button(0)->click();  // the selected item stays selected, no event
    EXPECT_TRUE(group->Button(0)->isChecked());
    EXPECT_EQ(events, 3);
}

TEST_F(ControlsTest, RadioGroupDeletingTheSelectedItemMovesToTheNewLastQuietly) {
    auto* group = new RadioGroup(parent.get(), "Group", "Mode", {"a", "b", "c", "d"});
    group->SetItemIndex(3);
    // The handler is set after the selection, so that the selection is not counted. Deleting index
    // 3 of four items then leaves 2 as the last index, which the group takes without an event.
    group->OnClick = count;
    group->DeleteItem(group->IndexOfItem("d"));
    EXPECT_EQ(group->Items().size(), 3);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(group->IndexOfItem("d"), -1);
    group->AddItem("d");
    EXPECT_EQ(group->IndexOfItem("d"), 3);
}

TEST_F(ControlsTest, EditBoxRaisesChangeOnlyWhenTheTextDiffers) {
    auto* edit = new EditBox(parent.get(), "Edit");
    edit->OnChange = count;
    edit->SetText("abc");
    edit->SetText("abc");
    EXPECT_EQ(events, 1);
}

TEST_F(ControlsTest, UpDownWrapsAndStepsTheAssociatedBox) {
    auto* box = new MaskEdit(parent.get(), "Num", 2);
    auto* arrows = new UpDown(parent.get(), "Arrows", box, 0, 99, true);
    arrows->OnClick = count;
    // The text is set behind the arrows' back; Click picks the 99 up from the box, steps to 100
    // and wraps to 0. The step down goes to -1 and wraps back to 99.
    box->SetText("99");
    arrows->Click(true);
    EXPECT_EQ(box->Text(), "0");
    arrows->Click(false);
    EXPECT_EQ(box->Text(), "99");
    EXPECT_EQ(events, 2);

    auto* slotBox = new MaskEdit(parent.get(), "Slot", 1);
    auto* noWrap = new UpDown(parent.get(), "NoWrap", slotBox, 1, 8, false);
    slotBox->SetText("8");
    // 8 + 1 passes the maximum and, without wrapping, is held at 8.
    noWrap->Click(true);
    EXPECT_EQ(slotBox->Text(), "8");
}

TEST_F(ControlsTest, CheckBoxRaisesClickFromCodeAndFromTheUser) {
    auto* box = new CheckBox(parent.get(), "Check", "On");
    box->OnClick = count;
    // The repeated call changes nothing and is not counted; the click below turns the box off and
    // makes the second event.
    box->SetChecked(true);
    box->SetChecked(true);
    EXPECT_EQ(events, 1);
    box->click();
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(events, 2);
}

// The two buttons exclude each other through their common parent. The two events are a's selection
// and b's; a losing its selection to b adds none.
TEST_F(ControlsTest, RadioButtonsAreExclusiveAndMayAllBeDeselected) {
    auto* a = new RadioButton(parent.get(), "A", "None");
    auto* b = new RadioButton(parent.get(), "B", "Trem");
    a->OnClick = count;
    b->OnClick = count;
    a->SetChecked(true);
    b->click();
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(events, 2);
    b->click();  // clicking the selected one keeps it selected
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(events, 2);
    // Deselecting from code is quiet and leaves no button selected, a state that clicking cannot
    // reach from here.
    b->SetChecked(false);
    EXPECT_FALSE(a->Checked() || b->Checked());
    EXPECT_EQ(events, 2);
}

TEST_F(ControlsTest, ComboBoxSelectionFromCodeIsQuiet) {
    auto* combo = new ComboBox(parent.get(), "Combo");
    combo->OnChange = count;
    combo->SetItems({"x", "y"});
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->ItemIndex(), 1);
    // An index beyond the two items clears the selection to -1, where a radio group would take its
    // last item.
    combo->SetItemIndex(7);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(events, 0);
}
