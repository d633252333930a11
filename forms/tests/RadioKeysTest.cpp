// The keys of a radio group and of a parent's radio buttons, as the user
// presses them in a shown, focused window: Tab stops once, at the selected
// item, and the arrows move the selection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "forms/Buttons.h"
#include "forms/Containers.h"
#include "forms/EditBox.h"
#include "forms/Form.h"
#include "forms/RadioGroup.h"
#include "testing/QtApp.h"

using namespace tw::forms;

namespace {

// The three arrangements that must answer the keys alike, but for Left and Right across columns.
enum class Set { Group, TwoColumnGroup, Buttons };

// Puts four radio items between two edit boxes, with the second item selected and the focus in the
// box before them. items and selected hide from the tests whether a RadioGroup or separate buttons
// are in use.
class RadioKeysTest : public ::testing::TestWithParam<Set> {
protected:
    QApplication& app = tw::testing::EnsureQtApp();
    std::unique_ptr<Form> form = std::make_unique<Form>("Main");
    EditBox* before = new EditBox(form->Client(), "Before");
    std::vector<QAbstractButton*> items;
    std::function<int()> selected;
    int clicks = 0;
    EditBox* after = nullptr;

    void SetUp() override {
        before->setGeometry(0, 0, 80, 20);
        if (GetParam() == Set::Buttons) {
            auto* panel = new Panel(form->Client(), "Panel");
            panel->setGeometry(0, 30, 100, 100);
            std::vector<RadioButton*> buttons;
            for (const char* name : {"None", "Trem", "Pan", "Both"}) {
                auto* b = new RadioButton(panel, name, name);
                // Rows 22 pixels apart, with tops at 4, 26, 48 and 70; the size of the vector
                // serves as the row number.
                b->setGeometry(4, 4 + 22 * static_cast<int>(buttons.size()), 60, 18);
                b->OnClick = [this](QObject*) { ++clicks; };
                buttons.push_back(b);
                items.push_back(b);
            }
            buttons[1]->SetChecked(true);
            // Captures the vector by copy, because the local one is gone when the tests call this.
            selected = [buttons] {
                for (std::size_t i = 0; i < buttons.size(); ++i)
                    if (buttons[i]->Checked()) return static_cast<int>(i);
                return -1;
            };
        } else {
            const int columns = GetParam() == Set::TwoColumnGroup ? 2 : 1;
            auto* group = new RadioGroup(form->Client(), "Group", "Mode", {"a", "b", "c", "d"}, columns);
            group->setGeometry(0, 30, 160, 100);
            group->SetItemIndex(1);
            group->OnClick = [this](QObject*) { ++clicks; };
            for (int i = 0; i < 4; ++i) items.push_back(group->Button(i));
            selected = [group] { return group->ItemIndex(); };
        }
        // Selecting the second button above raised a click, as its handler was already set; the
        // tests count from here.
        clicks = 0;
        // Created last so that Tab reaches it after the radio items.
        after = new EditBox(form->Client(), "After");
        after->setGeometry(0, 140, 80, 20);
        form->SetBounds(100, 100, 300, 220);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        before->setFocus(Qt::OtherFocusReason);
    }

    // Sends the key to whatever has the focus at that moment, so successive presses follow the
    // focus as a user's would. Some widget must have the focus.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

// The way there and back is before, items[1], after, items[1], before: the other three items are
// skipped in both directions. Shift+Tab is sent as Backtab, the key Qt reports for it.
TEST_P(RadioKeysTest, TabStopsOnceAtTheSelectedItem) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), items[1]);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), items[1]);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_EQ(clicks, 0);  // passing through selects nothing
}

// The selection runs 2, 3, stays at 3, then returns to 2. That is three changes, hence three
// clicks; the press at the end raises none. Coming back with Backtab must land on items[2], not on
// the item selected at the start.
TEST_P(RadioKeysTest, ArrowsMoveTheSelectionAndTheTabStopWithIt) {
    Press(Qt::Key_Tab);
    Press(Qt::Key_Down);
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(QApplication::focusWidget(), items[2]);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);  // no further than the last
    EXPECT_EQ(selected(), 3);
    Press(Qt::Key_Up);
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(clicks, 3);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), items[2]);
}

// Two columns of two: Right moves to the column beside, Left back; in one
// column they move as Down and Up.
TEST_P(RadioKeysTest, LeftAndRightMoveAcrossColumns) {
    Press(Qt::Key_Tab);
    Press(Qt::Key_Right);
    // Items fill the columns downwards, so a and b stand beside c and d. Right from b (1) reaches
    // d (3), and the second Left finds no column and stays at 1. In one column the same keys give
    // 2, 1 and 0.
    EXPECT_EQ(selected(), GetParam() == Set::TwoColumnGroup ? 3 : 2);
    Press(Qt::Key_Left);
    EXPECT_EQ(selected(), 1);
    Press(Qt::Key_Left);
    EXPECT_EQ(selected(), GetParam() == Set::TwoColumnGroup ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sets, RadioKeysTest, ::testing::Values(Set::Group, Set::TwoColumnGroup, Set::Buttons));

}  // namespace
