/*
 * Turns the rows of a patch comparison into text and puts them into tables for the compare
 * windows. RowCaption looks up the control named like the row on the editor's panel and joins its
 * section, caption and element number; SideText does the values. SetUpTable gives a table its
 * columns, which must happen before AddTableRow appends to it.
 */
#include "app/compare/DiffText.h"

#include <QHeaderView>
#include <string_view>

#include "editor/FormTables.h"
#include "editor/ValueControls.h"

namespace tw::app {
namespace {

// The caption of the section's box on the editor's panel that holds the
// control; empty for a control on the panel itself.
QString SectionCaption(const QWidget* control) {
    // Climbs until w is a direct child of the editor's panel. That is either a section's box,
    // whose caption is looked up by object name, or something without a caption there, which gives
    // an empty text.
    for (const QWidget* w = control; w && w->parentWidget(); w = w->parentWidget()) {
        if (w->parentWidget()->objectName() != QLatin1String(editor::kEditorPanel)) continue;
        for (const editor::ContainerDescriptor& box : editor::Containers())
            if (w->objectName() == QLatin1String(box.name) && box.caption) return QString::fromLatin1(box.caption);
        return {};
    }
    return {};
}

QString ElementText(const DiffRow& row) {
    // A negative element means the value belongs to no tap or slot. Elements count from 0: element
    // 2 reads " (tap 3)" or " (slot 3)", and just " 3" when no parameter goes with the row.
    if (row.element < 0) return {};
    const int number = row.element + 1;  // as the tap and slot number boxes count
    if (!row.parameter) return QStringLiteral(" %1").arg(number);
    return row.parameter->field.element == Element::Tap ? QStringLiteral(" (tap %1)").arg(number)
                                                        : QStringLiteral(" (slot %1)").arg(number);
}

}  // namespace

QString RowCaption(const editor::QuadEditor& editor, const QWidget& panel, const DiffRow& row) {
    const std::string_view name = row.name;
    if (!row.parameter && name == "Name") return QStringLiteral("Name");
    // A stored value no parameter shows: its control's caption where it has one.
    const QString own = QString::fromLatin1(row.name);
    const auto* control = panel.findChild<QWidget*>(own);
    // Without a control of that name there is no caption or section to ask for, so the stored name
    // itself is shown.
    if (!control) return own + ElementText(row);
    const QString section = SectionCaption(control);
    const QString caption = editor.CaptionOf(name) + ElementText(row);
    return section.isEmpty() ? caption : section + QStringLiteral(": ") + caption;
}

QString SideText(const DiffRow& row, const std::optional<std::string>& side) {
    if (!side) return QStringLiteral("not shown");
    // Only a parameter's value goes through the editor's display form; other stored values are
    // shown as they are.
    return row.parameter ? editor::DisplayText(*side) : QString::fromStdString(*side);
}

void AddTableRow(QTableWidget& table, const QStringList& cells, bool differs) {
    const int row = table.rowCount();
    table.insertRow(row);
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        if (differs) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
            item->setBackground(table.palette().color(QPalette::AlternateBase).darker(115));
        }
        table.setItem(row, column, item);
    }
    // Keeps the mark as data too, so it can be read without looking at the font. It sits on the
    // first cell, so cells must hold at least one entry.
    table.item(row, 0)->setData(kDiffersRole, differs);
}

void SetUpTable(QTableWidget& table, const QStringList& titles) {
    // The column count comes first, because titles are set only for columns that exist.
    table.setColumnCount(static_cast<int>(titles.size()));
    table.setHorizontalHeaderLabels(titles);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.verticalHeader()->hide();
    table.horizontalHeader()->setStretchLastSection(true);
}

}  // namespace tw::app
