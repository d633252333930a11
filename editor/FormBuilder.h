#pragma once
// Builds the editor's controls on its panel.
class QWidget;

namespace tw::editor {

// Every editor control, named as the display and the handlers know it and
// placed where the form puts it; no event is bound yet.
void BuildEditorForm(QWidget* panel);

}  // namespace tw::editor
