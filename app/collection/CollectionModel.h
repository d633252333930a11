#pragma once
// The collection as a list for the view: one row per slot of every bank the
// filter lets through (name, configuration, bank, slot, date, and how many
// banks hold the same sound), read from the database a page at a time as
// the view scrolls, so that a list of 100,000 rows costs what is shown.
// Rows are dragged out as patches from elsewhere: a drop copies them.
#include <QAbstractTableModel>
#include <cstdint>
#include <optional>
#include <vector>

#include "collection/Collection.h"

namespace tw::app {

class CollectionModel : public QAbstractTableModel {
public:
    enum Column { Favourite, Name, Configuration, Bank, Slot, Date, SameSound, Columns };

    explicit CollectionModel(QObject* parent) : QAbstractTableModel(parent) {}

    // The rows of filter from db (none while db is null), from the first.
    void Show(collection::Collection* db, const collection::PatchFilter& filter);
    // The same filter again, after the collection changed.
    void Reload() { Show(db_, filter_); }
    const collection::PatchFilter& Filter() const { return filter_; }
    // The row's slot of the collection; nothing for a row not fetched.
    std::optional<collection::PatchRow> Row(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    collection::Collection* db_ = nullptr;
    collection::PatchFilter filter_;
    std::int64_t total_ = 0;
    std::vector<collection::PatchRow> rows_;
};

}  // namespace tw::app
