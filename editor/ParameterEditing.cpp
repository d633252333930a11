// The editing handlers: from the controls back to the current patch. Until
// their rules are in, they are bound to their controls and store nothing.
#include "editor/QuadEditor.h"

namespace tw::editor {

void QuadEditor::QuadParamChange(QObject*) {}
void QuadEditor::BarChange(QObject*) {}
void QuadEditor::DelayModeClick(QObject*) {}
void QuadEditor::ResNumberKeyDown(QObject*, int) {}
void QuadEditor::ResNumberExit(QObject*) {}

}  // namespace tw::editor
