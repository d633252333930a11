#pragma once
// Edit > Compare With...: the current patch beside another, a patch of the
// bank (CompareSlot) or one found in the collection (EditCompareFind, then
// ListCompareCollection), parameter by parameter in the editor's captions,
// the rows that differ marked; "Only differences" hides the others. It
// follows the current patch and the bank as they change, and stores nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <optional>
#include <vector>

#include "collection/Collection.h"
#include "editor/QuadEditor.h"
#include "patch/BankDocument.h"

namespace tw::app {

class CollectionWindow;

class CompareWindow : public QDialog {
public:
    CompareWindow(BankDocument& bank, editor::QuadEditor& editor, const QWidget& panel, CollectionWindow& collection);

    // Shown with the current patch beside the other patch chosen last.
    void Begin();

    QRadioButton* const CompareFromBank;
    QComboBox* const CompareSlot;
    QRadioButton* const CompareFromCollection;
    QLineEdit* const EditCompareFind;
    QListWidget* const ListCompareCollection;
    QCheckBox* const CompareOnlyDifferences;
    QLabel* const CompareSummary;
    QTableWidget* const TableCompare;

private:
    void Show();
    void ShowSlots();
    void Find();
    // The other patch and its column's title, if one is chosen.
    std::optional<PatchRecord> Other(QString& title);

    BankDocument& bank_;
    editor::QuadEditor& editor_;
    const QWidget& panel_;
    CollectionWindow& collection_;
    std::vector<collection::PatchRow> found_;
    // The slots and the table again once the events of the moment are
    // handled: started again at each change, it shows them once.
    QTimer later_;
};

}  // namespace tw::app
