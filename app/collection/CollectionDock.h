#pragma once
// The collection's dock beside the bank list: the find box
// (EditCollectionFind, any part of a name, as the user types), the
// configuration, tag and favourites filters, the tree of banks (files by
// folder, the unit's snapshots by date) which filters by bank, the list
// ListCollection, the favourite star and the tag box of the current patch,
// Open Bank, and Restore of a snapshot. It shows and asks; the window's
// collection commands act.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/collection/CollectionModel.h"

namespace tw::app {

class CollectionDock : public QDockWidget {
public:
    CollectionDock(QWidget* parent, CollectionModel* model);

    QLineEdit* const EditCollectionFind;
    QComboBox* const CollectionConfiguration;
    QComboBox* const CollectionTags;
    QCheckBox* const CollectionFavourites;
    // Only the sounds held more than once, with every name and place.
    QCheckBox* const CollectionDuplicates;
    QTreeWidget* const TreeCollectionBanks;
    QTableView* const ListCollection;
    QToolButton* const CollectionFavourite;
    QLineEdit* const EditCollectionTag;
    QToolButton* const CollectionOpenBank;
    // On the tree's context menu and beside Open Bank; enabled while a
    // snapshot of the unit is chosen.
    QAction* const CollectionRestore;

    // The tree holds these banks again, the chosen one kept where it still is.
    void ShowBanks(const std::vector<collection::BankInfo>& banks);
    // The tag filter holds these tags again, the chosen one kept while it is one.
    void ShowTags(const std::vector<std::string>& tags);
    // The bank chosen in the tree; 0 for all.
    std::int64_t ChosenBank() const;
    // Whether it is a snapshot of the unit.
    bool SnapshotChosen() const;
    // The filter the boxes and the tree give.
    collection::PatchFilter Filter() const;

    // The boxes or the tree changed the filter.
    std::function<void()> OnFilter;
    // The user made row current (a click or a key).
    std::function<void(int row)> OnChoose;
};

}  // namespace tw::app
