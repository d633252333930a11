// The panel while the bank is locked (a transfer keeps it): every editing
// control greyed and deaf to keys and clicks, the patch number still free;
// each control back as it was once the bank is freed.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "editor/BarCatalogue.h"
#include "editor/FormTables.h"
#include "editor/tests/EditorFixture.h"
#include "editor/tests/UserActions.h"

using tw::PatchRecord;
using namespace tw::editor;

namespace {

class ReadOnlyTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        PatchBank[5].MixMaster = 50;  // a key moves the bar either way
        editor.ShowPatch(5);
        panel->show();
        panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    }

    // Every control that edits the patch, by name, and whether it is enabled.
    std::map<std::string, bool> Editing() const {
        std::vector<const char*> names{"EditQuadPatchName", "QuadConfig"};
        for (const BarDescriptor& row : BarCatalogue()) names.push_back(row.name);
        for (const RadioGroupDescriptor& row : RadioGroups()) names.push_back(row.name);
        for (const CheckBoxDescriptor& row : CheckBoxes()) names.push_back(row.name);
        std::map<std::string, bool> controls;
        for (const char* name : names) controls[name] = editor.Control(name)->isEnabled();
        return controls;
    }

    tw::forms::TrackBar* const bar = editor.Control<tw::forms::TrackBar>("MixMaster");
};

TEST_F(ReadOnlyTest, LockedControlsAreGreyedAndTakeNoEdit) {
    const std::map<std::string, bool> before = Editing();
    bar->setFocus();
    const PatchRecord shown = bank[5];
    QTest::keyClick(bar, Qt::Key_Down);
    ASSERT_NE(std::memcmp(&bank[5], &shown, sizeof shown), 0) << "the key reaches the bar";
    const PatchRecord edited = bank[5];
    std::vector<tw::BankChange> heard;
    bank.Listen([&](const tw::BankChange& c) { heard.push_back(c); });

    editor.SetReadOnly(true);
    for (const auto& [name, enabled] : Editing()) EXPECT_FALSE(enabled) << name;
    EXPECT_TRUE(editor.QuadPatchNum->isEnabled());
    EXPECT_TRUE(editor.UpDownQuadPatch->isEnabled());
    EXPECT_FALSE(bar->hasFocus()) << "the keyboard left the greyed bar";
    EXPECT_TRUE(bar->updatesEnabled()) << "the panel repaints again";
    QTest::keyClick(bar, Qt::Key_Down);
    TypeInto(editor.EditQuadPatchName, "Locked");
    ClickItem(editor.QuadConfig, (editor.QuadConfig->ItemIndex() + 1) % 8);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(std::memcmp(&bank[5], &edited, sizeof edited), 0);

    editor.SetReadOnly(false);
    EXPECT_EQ(Editing(), before) << "a control disabled on its own stays so";
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
