/*
 * Holds the first rows of a filtered query and adds pages as the view asks for them. Show sets the
 * database, the filter, the full count and the first page together; fetchMore then goes on from
 * the last row held until rows_ reaches total_. Row is the guarded way to a fetched row, used by
 * data, mimeData and the window.
 */
#include "app/collection/CollectionModel.h"

#include <algorithm>
#include <set>

#include "app/librarian/PatchClipboard.h"
#include "patch/Config.h"

namespace tw::app {

namespace {

constexpr int kPage = 256;  // rows fetched at a time: a few screens

}  // namespace

// With a null db both the count and the rows are empty, so canFetchMore is false and fetchMore
// does not reach the null db_. Reload passes filter_ itself, which the assignment leaves as it is.
void CollectionModel::Show(collection::Collection* db, const collection::PatchFilter& filter) {
    beginResetModel();
    db_ = db;
    filter_ = filter;
    total_ = db ? db->CountPatches(filter) : 0;
    rows_ = db ? db->FindPatches(filter, 0, kPage) : std::vector<collection::PatchRow>{};
    endResetModel();
}

std::optional<collection::PatchRow> CollectionModel::Row(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return std::nullopt;
    return rows_[static_cast<std::size_t>(row)];
}

int CollectionModel::rowCount(const QModelIndex& parent) const {
    // The rows fetched so far, not total_: with 600 matches it goes 256, 512, 600.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CollectionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Columns; }

bool CollectionModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && static_cast<std::int64_t>(rows_.size()) < total_;
}

void CollectionModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    std::vector<collection::PatchRow> more =
        rows_.empty() ? db_->FindPatches(filter_, 0, kPage) : db_->FindPatchesAfter(filter_, rows_.back(), kPage);
    // The count was taken earlier and can be too high by now. Lowering it to the rows held makes
    // canFetchMore false, or the view would keep asking.
    if (more.empty()) {
        total_ = static_cast<std::int64_t>(rows_.size());  // the collection shrank meanwhile
        return;
    }
    const int first = static_cast<int>(rows_.size());
    // The last row is inclusive: 88 rows added to 256 are announced as 256 to 343.
    beginInsertRows({}, first, first + static_cast<int>(more.size()) - 1);
    rows_.insert(rows_.end(), more.begin(), more.end());
    endInsertRows();
}

QVariant CollectionModel::data(const QModelIndex& index, int role) const {
    const std::optional<collection::PatchRow> r = Row(index.row());
    if (!r || role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case Favourite: return r->favourite ? QStringLiteral("\u2605") : QString();
        case Name: return QString::fromStdString(r->name);
        case Configuration:
            return r->config >= 0 && r->config < kConfigCount ? QString::fromLatin1(kConfigNames[r->config]) : QString();
        case Bank: return QString::fromStdString(r->bankName);
        case Slot: return r->slot;
        case Date: return QString::fromStdString(r->date);
        case SameSound: return r->sameSound;
        default: return {};
    }
}

QVariant CollectionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // In the order of the Column enum; a new column needs its title at the same place.
    static const char* const kHeaders[Columns] = {"\u2605", "Name", "Configuration", "Bank", "Slot", "Date", "Banks"};
    return section >= 0 && section < Columns ? QString::fromUtf8(kHeaders[section]) : QVariant();
}

Qt::ItemFlags CollectionModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled : Qt::NoItemFlags;
}

QStringList CollectionModel::mimeTypes() const { return {kPatchesMime}; }

QMimeData* CollectionModel::mimeData(const QModelIndexList& indexes) const {
    // The view passes an index per cell, so two whole rows come as 14 indexes; the set reduces
    // them to two rows in ascending order.
    std::set<int> chosen;
    for (const QModelIndex& index : indexes) chosen.insert(index.row());
    std::vector<std::pair<int, PatchRecord>> records;
    for (int row : chosen)
        if (const auto r = Row(row))
            if (const std::optional<PatchRecord> record = db_->Record(r->patch)) records.emplace_back(r->slot, *record);
    return records.empty() ? nullptr : RecordsMimeData(records);
}

}  // namespace tw::app
