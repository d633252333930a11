// The editor on the main window, as Startup leaves it.
#include "app/main/Main.h"
#include "app/tests/AppFixture.h"

using namespace tw::app;

using EditorStartupTest = AppFixture;

TEST_F(EditorStartupTest, StartupShowsPatchZeroWithTheModulationTargets) {
    StartupCancellingTheDeviceDialog();
    const tw::editor::QuadEditor& editor = *MainForm->Editor;
    EXPECT_EQ(editor.QuadConfig->parentWidget(), MainForm->PanelQuad);
    EXPECT_EQ(editor.QuadPatchNum->Text(), "0");
    EXPECT_EQ(editor.EditQuadPatchName->Text(), "Patch-00");
    EXPECT_EQ(editor.QuadConfig->ItemIndex(), 0);
    EXPECT_EQ(editor.ModTarget->count(), 5);
    EXPECT_EQ(editor.ModTarget->currentText(), "In Mix");  // slot 1 of patch 0 targets item 0
    EXPECT_EQ(editor.UpDownQuadPatch->Min(), 0);
    EXPECT_EQ(editor.UpDownQuadPatch->Max(), 99);
}
