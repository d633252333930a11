// The patch number box and the name box as the user drives them in a shown,
// focused window: the wheel, a number past the bank, names typed and pasted.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWheelEvent>
#include <cstring>

#include "editor/tests/EditorFixture.h"
#include "editor/tests/UserActions.h"


namespace {

class TypedBoxesTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        editor.ShowPatch(41);
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    }

    // Notches of the wheel over the box; a fine-grained wheel gives parts.
    static void Wheel(QWidget* box, int eighthsOfADegree) {
        const QPointF at = QPointF(box->rect().center());
        QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, eighthsOfADegree), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    }
};

TEST_F(TypedBoxesTest, TheWheelStepsThePatchNumberANotchAStep) {
    editor.QuadPatchNum->setFocus();
    Wheel(editor.QuadPatchNum, 120);
    EXPECT_EQ(editor.QuadPatchNum->Text(), "42");
    EXPECT_EQ(editor.EditQuadPatchName->Text(), "Patch-42");
    Wheel(editor.QuadPatchNum, -240);
    EXPECT_EQ(editor.QuadPatchNum->Text(), "40");
    Wheel(editor.QuadPatchNum, 60);  // half a notch: nothing yet
    EXPECT_EQ(editor.QuadPatchNum->Text(), "40");
    Wheel(editor.QuadPatchNum, 60);
    EXPECT_EQ(editor.QuadPatchNum->Text(), "41");
    EXPECT_EQ(editor.EditQuadPatchName->Text(), "Patch-41");
}

// 150 stays as typed and says why it is refused; Enter shows no other patch.
TEST_F(TypedBoxesTest, ANumberPastTheBankIsRefusedWhereItIsTyped) {
    const QColor normal = editor.QuadPatchNum->palette().color(QPalette::Base);
    editor.QuadPatchNum->setFocus();
    editor.QuadPatchNum->selectAll();
    QTest::keyClicks(editor.QuadPatchNum, "150");
    EXPECT_EQ(editor.QuadPatchNum->Text(), "150");
    EXPECT_NE(editor.QuadPatchNum->palette().color(QPalette::Base), normal);
    EXPECT_EQ(editor.QuadPatchNum->toolTip(), "From 0 to 99 only");
    log.lines.clear();
    QTest::keyClick(editor.QuadPatchNum, Qt::Key_Return);
    EXPECT_EQ(LinesStartingWith(log.lines, {"Quad Patch", "No patch"}),
              (std::vector<std::string>{"Quad Patch [150] selected",
                                        "No patch shown: the patch number box holds no patch number"}));
    EXPECT_EQ(editor.EditQuadPatchName->Text(), "Patch-41");
    QTest::keyClick(editor.QuadPatchNum, Qt::Key_Backspace);
    EXPECT_EQ(editor.QuadPatchNum->palette().color(QPalette::Base), normal);
    EXPECT_EQ(editor.QuadPatchNum->toolTip(), "");
}

struct NameCase {
    const char* how;
    bool paste;
    QString text;
    QString shown;  // what the box then holds
};

class NameBoxTest : public TypedBoxesTest, public ::testing::WithParamInterface<NameCase> {};

// A longer name, typed or pasted, keeps its first 14 characters, and those
// are the ones stored; a character no name byte holds refuses the text whole.
TEST_P(NameBoxTest, TakesWhatANameCanHold) {
    const NameCase& c = GetParam();
    editor.EditQuadPatchName->setFocus();
    editor.EditQuadPatchName->selectAll();
    if (c.paste) {
        QGuiApplication::clipboard()->setText(c.text);
        QTest::keyClick(editor.EditQuadPatchName, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(editor.EditQuadPatchName, c.text);
    }
    EXPECT_EQ(editor.EditQuadPatchName->Text(), c.shown);
    EXPECT_EQ(QString::fromLatin1(reinterpret_cast<const char*>(PatchBank[41].Name)), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameBoxTest,
    ::testing::Values(NameCase{"typed", false, "Twenty characters!!!", "Twenty charact"},
                      NameCase{"pasted", true, "Twenty characters!!!", "Twenty charact"},
                      NameCase{"pasted accented", true, QString::fromLatin1("Caf\xE9 au lait, chaud"),
                               QString::fromLatin1("Caf\xE9 au lait, ")},
                      NameCase{"pasted short", true, "Lead", "Lead"},
                      NameCase{"pasted beyond a byte", true, QString("Euro \u20AC sign"), "Patch-41"}));

}  // namespace
