/*
 * Compares the bank in the editor with the newest full snapshot of the unit's bank and lists each
 * difference as a table row. Begin and the zero-interval timer both lead to Show, which builds the
 * table anew from the collection and the bank. The bank's listener only starts the timer, so a
 * burst of changes costs one comparison. An activated row leads back to the editor through the
 * slot number in its first cell.
 */
#include "app/compare/BackupChangesWindow.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QVBoxLayout>
#include <optional>

#include "app/collection/CollectionWindow.h"
#include "app/compare/DiffText.h"
#include "patch/NameText.h"
#include "patch/PatchDiff.h"

namespace tw::app {
namespace {

// The newest snapshot that holds the unit's whole bank.
std::optional<collection::BankInfo> LastBackup(collection::Collection& db) {
    // Newest means the highest id: of full unit banks with ids 3, 9 and 5, the one with 9 is
    // taken. A snapshot with fewer slots is passed over even if it is newer. The result is empty
    // when none fits.
    std::optional<collection::BankInfo> last;
    for (const collection::BankInfo& bank : db.Banks())
        if (bank.kind == collection::BankKind::Unit && bank.slotCount == kBankSize && (!last || bank.id > last->id))
            last = bank;
    return last;
}

QString Plural(int count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

}  // namespace

BackupChangesWindow::BackupChangesWindow(BankDocument& bank, editor::QuadEditor& editor, const QWidget& panel,
                                         CollectionWindow& collection)
    : ChangesSummary(new QLabel(this)), TableChanges(new QTableWidget(this)), bank_(bank), editor_(editor),
      panel_(panel), collection_(collection) {
    setObjectName("FormChangesSinceBackup");
    setWindowTitle(QStringLiteral("Changes Since Backup"));
    ChangesSummary->setObjectName("ChangesSummary");
    ChangesSummary->setWordWrap(true);
    TableChanges->setObjectName("TableChanges");
    SetUpTable(*TableChanges, {QStringLiteral("Slot"), QStringLiteral("Patch"), QStringLiteral("Parameter"),
                               QStringLiteral("Backup"), QStringLiteral("Current")});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ChangesSummary);
    layout->addWidget(TableChanges, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(TableChanges, &QTableWidget::activated, this, [this](const QModelIndex& index) { ShowSlot(index.row()); });
    resize(640, 480);
    later_.setSingleShot(true);
    later_.setInterval(0);
    connect(&later_, &QTimer::timeout, this, &BackupChangesWindow::Show);
    // The window may go before the bank it listens to.
    const QPointer<BackupChangesWindow> self(this);
    // A hidden window ignores the change and misses nothing, because Begin fills the table again
    // before showing it.
    bank.Listen([self](const BankChange&) {
        if (self && self->isVisible()) self->later_.start();
    });
}

void BackupChangesWindow::Begin() {
    // Gives the collection a new chance at each opening. After a failure, the calls of Show that
    // the timer makes leave it alone until Begin runs again.
    unavailable_ = false;
    Show();
    show();
    raise();
    activateWindow();
}

// The snapshot is read again each time: a Bank Read or a backup may have
// added a newer one meanwhile.
void BackupChangesWindow::Show() {
    // Emptied before the early returns below, so that a message never stands above the rows of an
    // earlier comparison.
    TableChanges->setRowCount(0);
    // A collection that cannot be opened is said once, not at every change.
    collection::Collection* db = unavailable_ ? nullptr : collection_.Db();
    unavailable_ = !db;
    if (!db) return ChangesSummary->setText(QStringLiteral("The collection cannot be opened."));
    const std::optional<collection::BankInfo> backup = LastBackup(*db);
    if (!backup)
        return ChangesSummary->setText(QStringLiteral(
            "There is no backup of the unit in the collection yet: Bank Read keeps one, and so does "
            "a Bank Write while Back Up Before Writing is on."));
    // The stored slots are laid over an initialized bank, so a slot without a stored record is
    // compared as InitPatchBank leaves it.
    PatchBankData held;
    InitPatchBank(held);
    for (const auto& [slot, record] : db->BankSlots(backup->id)) held[slot] = record;
    // The order matters: the backup goes in first and becomes side a of each row, the current bank
    // becomes side b, and the columns Backup and Current are filled in that order.
    const std::vector<SlotDiff> changed = CompareBanks(held, bank_.Bank());
    const QString since = QStringLiteral("Since the backup \"%1\"").arg(QString::fromStdString(backup->name));
    if (changed.empty()) return ChangesSummary->setText(since + QStringLiteral(": the bank is as the unit held it."));
    // Counts table rows, not patches: a slot with three differing values and another with only
    // hidden ones give "4 changes in 2 patches."
    int changes = 0;
    for (const auto& [slot, diff] : changed) {
        const QString number = QString::number(slot);
        const QString name = QString::fromStdString(NameText(bank_[slot]));
        // Hidden values have no caption or value text to show, so the whole slot gets one row with
        // empty value cells and counts as one change.
        if (diff.onlyHiddenDiffer) {
            AddTableRow(*TableChanges, {number, name, QStringLiteral("Values the configuration does not show"),
                                        QString(), QString()}, false);
            ++changes;
            continue;
        }
        for (const DiffRow& row : diff.rows) {
            if (!row.Differs()) continue;
            AddTableRow(*TableChanges, {number, name, RowCaption(editor_, panel_, row), SideText(row, row.a),
                                        SideText(row, row.b)}, false);
            ++changes;
        }
    }
    ChangesSummary->setText(since + QStringLiteral(": ") + Plural(changes, "change", "changes") +
                            QStringLiteral(" in ") + Plural(static_cast<int>(changed.size()), "patch", "patches") +
                            QStringLiteral("."));
    TableChanges->resizeColumnsToContents();
}

void BackupChangesWindow::ShowSlot(int row) {
    // The slot is read back from the cell's text, so that column must hold the bare number. A row
    // without an item there is ignored.
    if (const QTableWidgetItem* item = TableChanges->item(row, Slot)) editor_.ShowPatch(item->text().toInt());
}

}  // namespace tw::app
