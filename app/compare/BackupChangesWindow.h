#pragma once
// Device > Changes Since Backup: every slot and parameter where the bank
// differs from the newest snapshot of the unit's whole bank in the
// collection (a Bank Read, a bank the unit sent, the backup before a Bank
// Write), names included: slot, patch, parameter, the backup's value and the
// current one. It follows the bank as it changes; a row activated (a double
// click, Enter) shows its patch. It stores nothing.
#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

#include "editor/QuadEditor.h"
#include "patch/BankDocument.h"

namespace tw::app {

class CollectionWindow;

class BackupChangesWindow : public QDialog {
public:
    BackupChangesWindow(BankDocument& bank, editor::QuadEditor& editor, const QWidget& panel,
                        CollectionWindow& collection);

    void Begin();

    QLabel* const ChangesSummary;
    QTableWidget* const TableChanges;

    enum Column { Slot, Patch, Parameter, Backup, Current };

private:
    void Show();
    // The slot of the row activated, on the editor.
    void ShowSlot(int row);

    BankDocument& bank_;
    editor::QuadEditor& editor_;
    const QWidget& panel_;
    CollectionWindow& collection_;
    // The table again once the events of the moment are handled: started
    // again at each change, it shows it once.
    QTimer later_;
    bool unavailable_ = false;  // the collection could not be opened when last asked
};

}  // namespace tw::app
