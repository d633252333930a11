#pragma once
// A comparison's rows as the user reads them: each parameter by the caption
// the editor shows beside its control, after its section's ("Pitch: Speed"),
// a tap or modulation slot by its number, the values as the value boxes show
// them; and the rows put into a table, the differing ones marked.
#include <QString>
#include <QTableWidget>

#include "editor/QuadEditor.h"
#include "patch/PatchDiff.h"

namespace tw::app {

// The role of a table's first cell that holds whether its row differs.
inline constexpr int kDiffersRole = Qt::UserRole + 1;

// The editor's controls lie on panel.
QString RowCaption(const editor::QuadEditor& editor, const QWidget& panel, const DiffRow& row);
// The text of one side; "not shown" where that patch does not show it.
QString SideText(const DiffRow& row, const std::optional<std::string>& side);

// Appends a row of these cells, marked when it differs.
void AddTableRow(QTableWidget& table, const QStringList& cells, bool differs);

// A table with these column titles, its rows read whole and chosen whole.
void SetUpTable(QTableWidget& table, const QStringList& titles);

}  // namespace tw::app
