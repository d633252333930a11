/*
 * Presents the bank to Qt's views, combining records read live from the bank, the edited state
 * from the baselines and two marks per slot kept here. Source row and slot are the same number.
 * Views learn of changes through Refresh, which compares a slot's present look with the one last
 * announced, so code that changes a record or a baseline must see that Refresh runs for it. Drags
 * leave as patch data, and drops are decoded here and passed to OnDrop.
 */
#include "app/librarian/BankListModel.h"

#include <QColor>
#include <QFont>
#include <cstring>
#include <set>

#include "editor/PatchName.h"
#include "patch/Parameters.h"
#include "patch/ConfigSections.h"

namespace tw::app {
namespace {

// One column's heading and the function that makes its text. The table below is indexed by
// BankListModel::Column, so its entries must stay in the order of that enum.
struct ColumnDescriptor {
    const char* header;
    QString (*text)(int slot, const PatchRecord& record);
};

// The edited mark is the caption's: a star after the number.
const ColumnDescriptor kColumns[BankListModel::Columns] = {
    {"No.", [](int slot, const PatchRecord&) { return QString::number(slot); }},
    {"Name", [](int, const PatchRecord& r) { return editor::PatchNameText(r.Name); }},
    {"Configuration", [](int, const PatchRecord& r) { return QString::fromLatin1(ShownConfigName(r.QuadConfig)); }},
};

const QString kEditedHint = QStringLiteral("Edited: differs from the patch as last saved, loaded or received");
const QString kReceivedHint = QStringLiteral("Received from the unit unasked: not yet looked at");
const QString kOutOfRangeHint = QStringLiteral("Holds values outside the unit's ranges");

}  // namespace

BankListModel::BankListModel(const BankDocument& bank, const PatchBaselines& baselines, QObject* parent)
    : QAbstractTableModel(parent), bank_(bank), baselines_(baselines) {
    // Starting from the present looks means the first Refresh signals real differences only. The
    // bank and the baselines are held by reference and must outlive the model.
    for (int slot = 0; slot < kBankSize; ++slot) shown_.push_back(LookOf(slot));
}

// Whatever data() comes to show must also be part of Look, or Refresh will find the row unchanged
// and the views will keep the old picture. The name is compared as its raw bytes, not as the
// displayed text.
BankListModel::Look BankListModel::LookOf(int slot) const {
    const PatchRecord& record = bank_[slot];
    Look look{.name = {},
              .config = record.QuadConfig,
              .edited = baselines_.Edited(slot),
              .received = received_[slot],
              .outOfRange = outOfRange_[slot]};
    std::memcpy(look.name.data(), record.Name, look.name.size());
    return look;
}

void BankListModel::MarkOutOfRange(const std::vector<int>& given) {
    std::vector<int> marked;
    // Slots already marked are skipped, since Refresh decides when their marks go.
    for (const int slot : given)
        if (!outOfRange_[slot] && HoldsOutOfRange(bank_[slot])) marked.push_back(slot);
    for (const int slot : marked) outOfRange_[slot] = true;
    Refresh(marked);
}

// One signal per run of neighbouring slots.
void BankListModel::Refresh(const std::vector<int>& chosen) {
    std::vector<int> changed;
    for (const int slot : chosen) {
        // Only marked slots are checked again, so Refresh can clear a mark but not set one. A
        // value edited out of its range therefore brings no mark by itself.
        if (outOfRange_[slot]) outOfRange_[slot] = HoldsOutOfRange(bank_[slot]);
        const Look look = LookOf(slot);
        // A second edit to a patch already shown as edited usually alters nothing in the row, and
        // then no signal is sent. A slot listed twice is also dropped here the second time.
        if (look == shown_[slot]) continue;
        shown_[slot] = look;
        changed.push_back(slot);
    }
    // With 3, 4, 5 and 9 changed, j stops at the 9 and one signal covers rows 3 to 5; the next
    // pass signals row 9. Slots out of order would still be signalled, but in more pieces.
    for (std::size_t i = 0; i < changed.size();) {
        std::size_t j = i + 1;
        while (j < changed.size() && changed[j] == changed[j - 1] + 1) ++j;
        emit dataChanged(index(changed[i], 0), index(changed[j - 1], Columns - 1));
        i = j;
    }
}

void BankListModel::MarkReceived(int slot, bool received) {
    // An unchanged mark returns at once, so the Librarian can clear the marks of the whole bank
    // without refreshing rows that had none.
    if (slot < 0 || slot >= kBankSize || received_[slot] == received) return;
    received_[slot] = received;
    Refresh({slot});
}

// The table is flat: a valid parent is a cell, and cells have no children.
int BankListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kBankSize; }

int BankListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Columns; }

QVariant BankListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int slot = index.row();
    // Read live instead of from shown_, which serves only to find what has changed.
    const bool edited = baselines_.Edited(slot);
    const bool received = received_[slot];
    switch (role) {
        case Qt::DisplayRole: {
            const QString text = kColumns[index.column()].text(slot, bank_[slot]);
            // An edited slot 7 reads "7*" here, so code that needs the number must ask for
            // SlotRole.
            return index.column() == Number && edited ? text + QLatin1Char('*') : text;
        }
        // Edited in bold, received unasked in italics.
        case Qt::FontRole: {
            if (!edited && !received) return {};
            QFont font;
            font.setBold(edited);
            font.setItalic(received);
            return font;
        }
        // Values outside the unit's ranges in red.
        case Qt::ForegroundRole: return outOfRange_[slot] ? QVariant(QColor(Qt::red)) : QVariant();
        case Qt::ToolTipRole: {
            QStringList hints;
            if (edited) hints << kEditedHint;
            if (received) hints << kReceivedHint;
            if (outOfRange_[slot]) hints << kOutOfRangeHint;
            return hints.isEmpty() ? QVariant() : hints.join(QLatin1Char('\n'));
        }
        case SlotRole: return slot;
        case EditedRole: return edited;
        case ReceivedRole: return received;
        case OutOfRangeRole: return bool(outOfRange_[slot]);
        default: return {};
    }
}

QVariant BankListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= Columns) return {};
    return QString::fromLatin1(kColumns[section].header);
}

Qt::ItemFlags BankListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

// Plain text is let in by its type alone; whether it holds a patch is found out when PatchesOf
// reads it at the drop.
QStringList BankListModel::mimeTypes() const { return {kPatchesMime, kSysExMime, QStringLiteral("text/plain")}; }

QMimeData* BankListModel::mimeData(const QModelIndexList& indexes) const {
    // The view hands over an index per cell, so a row comes several times. The set keeps each row
    // once and in slot order: cells of rows 5, 5 and 2 give 2, 5.
    std::set<int> rows;
    for (const QModelIndex& index : indexes) rows.insert(index.row());
    return PatchesMimeData(bank_, {rows.begin(), rows.end()});
}

Qt::DropActions BankListModel::supportedDragActions() const { return Qt::CopyAction | Qt::MoveAction; }

Qt::DropActions BankListModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

// Onto a row, or between rows onto the one below.
bool BankListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int, const QModelIndex& parent) {
    // A drop between rows 7 and 8 arrives with row 8 and no parent, so slot 8 is the target. One
    // on empty space arrives as row -1, and one after the last row as kBankSize; both are refused
    // below.
    const int target = parent.isValid() ? parent.row() : row;
    if (!data || target < 0 || target >= kBankSize || !OnDrop) return false;
    const std::optional<ClipPatches> patches = PatchesOf(*data, bank_);
    return patches && OnDrop(*patches, action, target);
}

}  // namespace tw::app
