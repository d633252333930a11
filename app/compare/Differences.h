#pragma once
// The differences between patches, on the menus: Edit > Compare With...
// (EditCompareWith) and Device > Changes Since Backup
// (DeviceChangesSinceBackup), each a window of its own, made when first
// opened.
#include <QWidget>
#include <memory>

#include "app/compare/BackupChangesWindow.h"
#include "app/compare/CompareWindow.h"
#include "editor/QuadEditor.h"
#include "forms/Menu.h"
#include "patch/BankDocument.h"

namespace tw::app {

class CollectionWindow;

class Differences {
public:
    // The editor's controls lie on panel.
    Differences(BankDocument& bank, editor::QuadEditor& editor, const QWidget& panel, CollectionWindow& collection,
                forms::Menu& editMenu, forms::Menu& deviceMenu);

    forms::MenuItem* const EditCompareWith;
    forms::MenuItem* const DeviceChangesSinceBackup;

    // Null until first opened.
    CompareWindow* Compare() const { return compare_.get(); }
    BackupChangesWindow* Changes() const { return changes_.get(); }

private:
    BankDocument& bank_;
    editor::QuadEditor& editor_;
    const QWidget& panel_;
    CollectionWindow& collection_;
    std::unique_ptr<CompareWindow> compare_;
    std::unique_ptr<BackupChangesWindow> changes_;
};

}  // namespace tw::app
