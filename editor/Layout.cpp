// The configuration layout: which sections and controls each configuration
// shows. Until its rules are in, every section stays as the form lays it out.
#include "editor/QuadEditor.h"

namespace tw::editor {

void QuadEditor::LayoutReverb(int) {}
void QuadEditor::LayoutDelay(int) {}
void QuadEditor::LayoutPitchArea(int) {}
void QuadEditor::LogPitchArea(int) {}
void QuadEditor::LayoutEq(int) {}
void QuadEditor::LayoutMix(int) {}
void QuadEditor::LayoutPreampEqMix(int) {}
void QuadEditor::LayoutPreamp(int) {}
void QuadEditor::LayoutResonator(int) {}

}  // namespace tw::editor
