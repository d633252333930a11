/*
 * Adds the two comparison commands to the menus passed in and opens their windows, each through a
 * click handler that makes the window on first use and then calls its Begin.
 */
#include "app/compare/Differences.h"

namespace tw::app {

Differences::Differences(BankDocument& bank, editor::QuadEditor& editor, const QWidget& panel,
                         CollectionWindow& collection, forms::Menu& editMenu, forms::Menu& deviceMenu)
    : EditCompareWith(editMenu.AddItem("EditCompareWith", QStringLiteral("Compare &With..."))),
      DeviceChangesSinceBackup(deviceMenu.AddItem("DeviceChangesSinceBackup", QStringLiteral("Changes Since Bac&kup"))),
      bank_(bank), editor_(editor), panel_(panel), collection_(collection) {
    EditCompareWith->setStatusTip(QStringLiteral("The current patch beside another of the bank or the collection"));
    DeviceChangesSinceBackup->setStatusTip(
        QStringLiteral("Every patch and value of the bank changed since the unit's last backup in the collection"));
    EditCompareWith->OnClick = [this](QObject*) {
        // A closed window is only hidden and stays owned here, so the next click finds it with its
        // earlier choices, and Begin brings its contents up to date.
        if (!compare_) compare_ = std::make_unique<CompareWindow>(bank_, editor_, panel_, collection_);
        compare_->Begin();
    };
    DeviceChangesSinceBackup->OnClick = [this](QObject*) {
        if (!changes_) changes_ = std::make_unique<BackupChangesWindow>(bank_, editor_, panel_, collection_);
        changes_->Begin();
    };
}

}  // namespace tw::app
