// Choosing the current patch with the patch number box and its up-down, and
// the patch name between record and name box.
#include <QKeyEvent>
#include <cstring>

#include "editor/PatchName.h"
#include "editor/tests/EditorFixture.h"

using namespace tw;
using namespace tw::editor;

namespace {

using PatchSelectionTest = EditorFixture;

// The selection's own lines; showing a patch logs its layout as well.
std::vector<std::string> SelectionLines(const std::vector<std::string>& lines) {
    std::vector<std::string> selection;
    for (const std::string& line : lines) {
        // Matching only the start keeps the whole line, so the tests still compare the number and
        // wording exactly, in log order.
        if (line.starts_with("Quad Patch [") || line.starts_with("No patch shown")) selection.push_back(line);
    }
    return selection;
}

// sendEvent delivers before it returns, so the box's handlers have finished when the caller checks
// the result. It doesn't take ownership of the event, which may therefore live on the stack.
void PressKey(QWidget* widget, Qt::Key key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

TEST_F(PatchSelectionTest, EnterInThePatchNumberBoxLogsAndShowsThatPatch) {
    editor.QuadPatchNum->SetText("42");
    PressKey(editor.QuadPatchNum, Qt::Key_Return);
    EXPECT_EQ(SelectionLines(log.lines), (std::vector<std::string>{"Quad Patch [42] selected"}));
    EXPECT_EQ(editor.EditQuadPatchName->Text(), "Patch-42");
}

// The box ends up holding 42, a valid patch number, yet nothing is selected until Enter. The key
// carries the text "2" because an edit box inserts the event's text, not its key code.
TEST_F(PatchSelectionTest, OtherKeysSelectNothing) {
    editor.QuadPatchNum->SetText("4");
    PressKey(editor.QuadPatchNum, Qt::Key_2, "2");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(editor.QuadPatchNum->Text(), "42");
    EXPECT_NE(editor.EditQuadPatchName->Text(), "Patch-42");
}

// Patch 5 is shown first so that the name box holds a known text. "Patch-05" at the end proves
// that the failed selection left the earlier patch's name in place.
TEST_F(PatchSelectionTest, APatchNumberBoxWithoutANumberShowsNoPatch) {
    editor.ShowPatch(5);
    editor.QuadPatchNum->SetText("");
    editor.QuadPatchNumExit(editor.QuadPatchNum);
    EXPECT_EQ(SelectionLines(log.lines), (std::vector<std::string>{"Quad Patch [] selected",
                                                   "No patch shown: the patch number box holds no patch number"}));
    EXPECT_EQ(editor.EditQuadPatchName->Text(), "Patch-05");
}

struct StepCase {
    const char* from;
    bool up;
    const char* to;
};

// The fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class UpDownStep : public EditorFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UpDownStep, ShowsTheNextPatchWrappingRound) {
    const StepCase& c = GetParam();
    editor.QuadPatchNum->SetText(c.from);
    editor.UpDownQuadPatch->Click(c.up);
    EXPECT_EQ(editor.QuadPatchNum->Text(), c.to);
    EXPECT_EQ(SelectionLines(log.lines), (std::vector<std::string>{std::string("Quad Patch [") + c.to + "] selected"}));
    // The name pads the number to two digits while the box and the log don't: stepping down from 7
    // gives "6", "[6]" and "Patch-06".
    EXPECT_EQ(editor.EditQuadPatchName->Text(), QString("Patch-%1").arg(c.to, 2, QLatin1Char('0')));
}

// The first two cases cross the ends of the bank, 99 up to 0 and 0 down to 99; the others step
// inside it.
INSTANTIATE_TEST_SUITE_P(Steps, UpDownStep,
                         ::testing::Values(StepCase{"99", true, "0"}, StepCase{"0", false, "99"},
                                           StepCase{"41", true, "42"}, StepCase{"7", false, "6"}));

struct PageCase {
    const char* from;
    Qt::Key key;
    const char* to;
};

class PageKeys : public EditorFixture, public ::testing::WithParamInterface<PageCase> {};

// PageUp and PageDown in the patch number box step as the up-down's arrows do.
TEST_P(PageKeys, StepThePatchAsTheUpDownDoes) {
    const PageCase& c = GetParam();
    editor.QuadPatchNum->SetText(c.from);
    PressKey(editor.QuadPatchNum, c.key);
    EXPECT_EQ(editor.QuadPatchNum->Text(), c.to);
    EXPECT_EQ(SelectionLines(log.lines), (std::vector<std::string>{std::string("Quad Patch [") + c.to + "] selected"}));
    EXPECT_EQ(editor.EditQuadPatchName->Text(), QString("Patch-%1").arg(c.to, 2, QLatin1Char('0')));
}

INSTANTIATE_TEST_SUITE_P(Keys, PageKeys,
                         ::testing::Values(PageCase{"41", Qt::Key_PageUp, "42"}, PageCase{"7", Qt::Key_PageDown, "6"},
                                           PageCase{"99", Qt::Key_PageUp, "0"}, PageCase{"0", Qt::Key_PageDown, "99"}));

// The record is renamed directly, without telling the editor, so "Renamed" can reach the name box
// only if the click reads the patch again. The number must stay 12.
TEST_F(PatchSelectionTest, TheResonatorUpDownShowsTheSamePatchAgain) {
    editor.ShowPatch(12);
    std::strcpy(reinterpret_cast<char*>(PatchBank[12].Name), "Renamed");
    editor.ResUpDown->Click(true);
    EXPECT_EQ(editor.QuadPatchNum->Text(), "12");
    EXPECT_EQ(SelectionLines(log.lines), (std::vector<std::string>{"Quad Patch [12] selected"}));
    EXPECT_EQ(editor.EditQuadPatchName->Text(), "Renamed");
}

// A name with no terminator ends with the field.
TEST_F(PatchSelectionTest, ANameWithoutTerminatorIsReadNoFurtherThanItsField) {
    // The fill covers the terminator position too, so only the field's size can end the name.
    // Reading one byte too far would add the 'B' to the text.
    std::memset(PatchBank[3].Name, 'A', sizeof PatchBank[3].Name);
    PatchBank[3].QuadConfig = 'B';  // the byte after the name
    editor.ShowPatch(3);
    EXPECT_EQ(editor.EditQuadPatchName->Text(), QString(tw::kNameBytes, QLatin1Char('A')));
}

// Every byte a name can hold comes back unchanged through the name box.
TEST_F(PatchSelectionTest, NameBytesTravelOneForOneThroughTheNameBox) {
    // Starts at 1 because a zero byte ends a name. Steps of 14 give blocks from 1, 15, 29 and so
    // on; the last holds 253 to 255 and is padded with zeros.
    for (int first = 1; first < 256; first += tw::kNameChars) {
        std::uint8_t name[tw::kNameBytes] = {};
        for (int i = 0; i < tw::kNameChars && first + i < 256; ++i) name[i] = static_cast<std::uint8_t>(first + i);
        std::memcpy(PatchBank[8].Name, name, sizeof name);
        editor.ShowPatch(8);
        // Must start zeroed: StorePatchName leaves the terminator position alone, and the
        // comparison covers the whole field.
        std::uint8_t stored[tw::kNameBytes] = {};
        StorePatchName(stored, editor.EditQuadPatchName->Text());
        EXPECT_EQ(std::memcmp(stored, name, sizeof name), 0) << "bytes from " << first;
    }
}

struct StoreCase {
    QString text;
    const char* bytes;  // the 14 stored bytes, zeros included
};

class StoreName : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreName, FillsFourteenBytesAndLeavesTheTerminatorPosition) {
    std::uint8_t name[tw::kNameBytes];
    // A filler other than zero shows which bytes were written: the padding after a short name must
    // be stored as zeros, while the last position must keep 0x55.
    std::memset(name, 0x55, sizeof name);
    StorePatchName(name, GetParam().text);
    EXPECT_EQ(std::memcmp(name, GetParam().bytes, tw::kNameChars), 0);
    EXPECT_EQ(name[tw::kNameChars], 0x55);
}

// "Lead" is padded with ten zeros, and the twenty-character text is cut to its first 14. The
// accented name goes through fromLatin1 because a plain literal would be decoded as UTF-8, where
// these bytes aren't valid.
INSTANTIATE_TEST_SUITE_P(
    Names, StoreName,
    ::testing::Values(StoreCase{"Lead", "Lead\0\0\0\0\0\0\0\0\0\0"},
                      StoreCase{"Twenty characters!!!", "Twenty charact"},
                      StoreCase{"Exactly 14 chr", "Exactly 14 chr"},
                      StoreCase{QString::fromLatin1("Caf\xE9 \xFF"), "Caf\xE9 \xFF\0\0\0\0\0\0\0\0"}));

}  // namespace
