/*
 * Builds the dock's widgets and turns their state into one collection::PatchFilter. A change in
 * the find box, the combos, the check boxes or the tree calls OnFilter without arguments, and the
 * receiver asks Filter() for the whole state. ShowBanks and ShowTags refill the tree and the tag
 * combo with signals blocked, so after them the caller must read Filter() and load the list
 * itself. Tree items carry a bank's id and kind as item data, which ChosenBank and SnapshotChosen
 * read back.
 */
#include "app/collection/CollectionDock.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "forms/ChoiceTable.h"
#include "patch/Config.h"

namespace tw::app {

namespace {

constexpr int kBankRole = Qt::UserRole;      // a tree item's bank, 0 for a group
constexpr int kKindRole = Qt::UserRole + 1;  // its BankKind

// Only the user's clicks and keys choose a patch, not a reload.
class CollectionView : public forms::ChoiceTable {
public:
    explicit CollectionView(CollectionDock& dock) : dock_(dock) {}

protected:
    void UserChose(const QModelIndex& current) override {
        if (dock_.OnChoose) dock_.OnChoose(current.row());
    }

private:
    CollectionDock& dock_;
};

// A snapshot under Unit by its name without that word: its date, and the
// program of a one-program snapshot.
QString BankText(const collection::BankInfo& b) {
    QString text = QString::fromStdString(b.name);
    // The 5 is the length of "Unit " with its space, the prefix CollectionWindow::Snapshot writes,
    // so "Unit T, program 7" shows as "T, program 7". Banks of other kinds keep such a name whole.
    if (b.kind == collection::BankKind::Unit && text.startsWith(QStringLiteral("Unit "))) text.remove(0, 5);
    if (b.version > 1) text += QStringLiteral(" (version %1)").arg(b.version);
    return text;
}

}  // namespace

// The widgets are made without a parent; the layouts and setWidget below give them to the dock,
// which deletes them with itself. The connections come last, so filling the combos here sets off
// no filter change. The view does not take the model over: its owner must keep it alive.
CollectionDock::CollectionDock(QWidget* parent, CollectionModel* model)
    : QDockWidget(QStringLiteral("Collection"), parent),
      EditCollectionFind(new QLineEdit),
      CollectionConfiguration(new QComboBox),
      CollectionTags(new QComboBox),
      CollectionFavourites(new QCheckBox(QStringLiteral("Favourites"))),
      CollectionDuplicates(new QCheckBox(QStringLiteral("Held twice"))),
      TreeCollectionBanks(new QTreeWidget),
      ListCollection(new CollectionView(*this)),
      CollectionFavourite(new QToolButton),
      EditCollectionTag(new QLineEdit),
      CollectionOpenBank(new QToolButton),
      CollectionRestore(new QAction(QStringLiteral("&Restore"), this)) {
    setObjectName("DockCollection");
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    EditCollectionFind->setObjectName("EditCollectionFind");
    EditCollectionFind->setPlaceholderText(QStringLiteral("Find by name"));
    EditCollectionFind->setClearButtonEnabled(true);
    CollectionConfiguration->setObjectName("CollectionConfiguration");
    // Filter() reads the item data and not the text: -1 for this item, and for the others the
    // index into kConfigNames.
    CollectionConfiguration->addItem(QStringLiteral("Every configuration"), -1);
    for (int c = 0; c < kConfigCount; ++c) CollectionConfiguration->addItem(QString::fromLatin1(kConfigNames[c]), c);
    CollectionTags->setObjectName("CollectionTags");
    CollectionTags->addItem(QStringLiteral("Every tag"));
    CollectionFavourites->setObjectName("CollectionFavourites");
    CollectionDuplicates->setObjectName("CollectionDuplicates");

    TreeCollectionBanks->setObjectName("TreeCollectionBanks");
    TreeCollectionBanks->setHeaderHidden(true);
    CollectionRestore->setObjectName("CollectionRestore");
    CollectionRestore->setToolTip(QStringLiteral("Write the snapshot back to the unit"));
    CollectionRestore->setEnabled(false);
    TreeCollectionBanks->setContextMenuPolicy(Qt::ActionsContextMenu);
    TreeCollectionBanks->addAction(CollectionRestore);
    ListCollection->setObjectName("ListCollection");
    ListCollection->verticalHeader()->hide();
    ListCollection->verticalHeader()->setDefaultSectionSize(ListCollection->fontMetrics().height() + 4);
    ListCollection->setModel(model);
    ListCollection->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListCollection->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListCollection->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListCollection->setDragDropMode(QAbstractItemView::DragOnly);
    ListCollection->setShowGrid(false);
    ListCollection->setWordWrap(false);
    ListCollection->horizontalHeader()->setStretchLastSection(true);

    CollectionFavourite->setObjectName("CollectionFavourite");
    CollectionFavourite->setText(QStringLiteral("\u2605"));
    CollectionFavourite->setToolTip(QStringLiteral("A favourite"));
    CollectionFavourite->setCheckable(true);
    EditCollectionTag->setObjectName("EditCollectionTag");
    EditCollectionTag->setPlaceholderText(QStringLiteral("Add a tag"));
    CollectionOpenBank->setObjectName("CollectionOpenBank");
    CollectionOpenBank->setText(QStringLiteral("Open Bank"));
    auto* restore = new QToolButton;
    restore->setObjectName("CollectionRestoreButton");
    // The context menu and this button share one action, so a single setEnabled covers both.
    restore->setDefaultAction(CollectionRestore);

    auto* filters = new QHBoxLayout;
    filters->addWidget(CollectionConfiguration, 1);
    filters->addWidget(CollectionTags, 1);
    filters->addWidget(CollectionFavourites);
    filters->addWidget(CollectionDuplicates);
    auto* patch = new QHBoxLayout;
    patch->addWidget(CollectionFavourite);
    patch->addWidget(EditCollectionTag, 1);
    patch->addWidget(CollectionOpenBank);
    patch->addWidget(restore);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(TreeCollectionBanks);
    split->addWidget(ListCollection);
    split->setStretchFactor(1, 3);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(EditCollectionFind);
    layout->addLayout(filters);
    layout->addWidget(split, 1);
    layout->addLayout(patch);
    setWidget(content);

    // OnFilter is looked up when the signal comes, so it can be set after construction.
    const auto filterChanged = [this] {
        if (OnFilter) OnFilter();
    };
    connect(EditCollectionFind, &QLineEdit::textChanged, this, filterChanged);
    connect(CollectionConfiguration, &QComboBox::currentIndexChanged, this, filterChanged);
    connect(CollectionTags, &QComboBox::currentIndexChanged, this, filterChanged);
    connect(CollectionFavourites, &QCheckBox::toggled, this, filterChanged);
    connect(CollectionDuplicates, &QCheckBox::toggled, this, filterChanged);
    // Restore is brought up to date before the filter change goes out, so the receiver finds it
    // matching the new item. A group or folder gives bank 0, which lifts the bank filter.
    connect(TreeCollectionBanks, &QTreeWidget::currentItemChanged, this, [this, filterChanged] {
        CollectionRestore->setEnabled(SnapshotChosen());
        filterChanged();
    });
}

// The chosen id is read first, since clear() deletes the items, and the new item with that id
// becomes current. If no bank has it any more, the current item stays null and ChosenBank() gives
// 0. Signals are blocked throughout, so OnFilter is not called even then, and Restore has to be
// set by hand at the end.
void CollectionDock::ShowBanks(const std::vector<collection::BankInfo>& banks) {
    const std::int64_t chosen = ChosenBank();
    const QSignalBlocker quiet(TreeCollectionBanks);
    TreeCollectionBanks->clear();
    auto* files = new QTreeWidgetItem(TreeCollectionBanks, {QStringLiteral("Files")});
    auto* unit = new QTreeWidgetItem(TreeCollectionBanks, {QStringLiteral("Unit")});
    auto* saved = new QTreeWidgetItem(TreeCollectionBanks, {QStringLiteral("Saved")});
    std::map<std::string, QTreeWidgetItem*> folders;
    for (const collection::BankInfo& b : banks) {
        QTreeWidgetItem* parent = b.kind == collection::BankKind::Unit ? unit : b.kind == collection::BankKind::Saved ? saved : files;
        if (b.kind == collection::BankKind::File) {
            // A reference into the map: operator[] puts in a null pointer for a folder not met
            // before, and the next line fills it. Banks from folders A, B, A thus give two folder
            // items, the third bank joining the first.
            QTreeWidgetItem*& folder = folders[b.folder];
            if (!folder) folder = new QTreeWidgetItem(files, {QString::fromStdString(b.folder)});
            parent = folder;
        }
        auto* item = new QTreeWidgetItem(parent, {BankText(b)});
        item->setData(0, kBankRole, QVariant::fromValue<qint64>(b.id));
        item->setData(0, kKindRole, static_cast<int>(b.kind));
        if (b.id == chosen) TreeCollectionBanks->setCurrentItem(item);
    }
    for (QTreeWidgetItem* group : {files, unit, saved}) group->setExpanded(true);
    CollectionRestore->setEnabled(SnapshotChosen());
}

// The choice is kept by the tag itself, not by its position, which the new list may change. For a
// tag that is gone findData gives -1, and max turns this into 0, the first item. The blocked
// signals keep that change from OnFilter too.
void CollectionDock::ShowTags(const std::vector<std::string>& tags) {
    const QString chosen = CollectionTags->currentData().toString();
    const QSignalBlocker quiet(CollectionTags);
    CollectionTags->clear();
    CollectionTags->addItem(QStringLiteral("Every tag"));
    for (const std::string& tag : tags) CollectionTags->addItem(QString::fromStdString(tag), QString::fromStdString(tag));
    CollectionTags->setCurrentIndex(std::max(0, CollectionTags->findData(chosen)));
}

std::int64_t CollectionDock::ChosenBank() const {
    const QTreeWidgetItem* item = TreeCollectionBanks->currentItem();
    return item ? item->data(0, kBankRole).toLongLong() : 0;
}

bool CollectionDock::SnapshotChosen() const {
    const QTreeWidgetItem* item = TreeCollectionBanks->currentItem();
    // The id test must come first: it fails when there is no current item, so a null item is not
    // dereferenced, and it rules out groups, whose missing kind would read as 0 and could pass for
    // a BankKind.
    return ChosenBank() != 0 && item->data(0, kKindRole).toInt() == static_cast<int>(collection::BankKind::Unit);
}

collection::PatchFilter CollectionDock::Filter() const {
    collection::PatchFilter filter;
    // Trimmed, so a find text of spaces alone counts as empty.
    filter.text = EditCollectionFind->text().trimmed().toStdString();
    filter.config = CollectionConfiguration->currentData().toInt();
    filter.bank = ChosenBank();
    filter.tag = CollectionTags->currentData().toString().toStdString();
    filter.favourites = CollectionFavourites->isChecked();
    filter.duplicates = CollectionDuplicates->isChecked();
    return filter;
}

}  // namespace tw::app
