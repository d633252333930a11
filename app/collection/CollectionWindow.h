#pragma once
// The collection on the main window: File > Import Folder... and files or
// folders dropped on the window, imported off the window thread; View >
// Collection, the dock; the unit's banks and programs kept as dated
// snapshots, and restored. The database opens when first used, never at
// start-up.
#include <QAction>
#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/bank/BankSession.h"
#include "app/collection/CollectionDock.h"
#include "app/collection/CollectionModel.h"
#include "app/collection/ImportJob.h"
#include "collection/Collection.h"
#include "forms/Lazy.h"
#include "forms/Menu.h"

class QMainWindow;

namespace tw::app {

class CollectionWindow : public QObject {
    BankSession& bank_;
    QMainWindow& window_;
    CollectionModel model_;  // before the dock that shows it

public:
    struct Hooks {
        // The unsaved-bank guard, before a collection bank replaces the bank.
        std::function<bool()> mayPutBankAside;
        // Plays a chosen patch on the unit's edit buffer while Live
        // Audition is on, paced as every audition is: whether it did.
        std::function<bool(const PatchRecord& record)> audition;
        // Goes back to hearing the editor's patch.
        std::function<void()> endAudition;
        // Writes a snapshot's programs back to the unit.
        std::function<void(const collection::Slots& snapshot)> restore;
    };
    // Adds FileImportFolder before the item before and ViewCollection to the
    // View menu; the dock comes to the window the first time it is shown
    // (or the window's menu of docks is asked for, which lists it).
    CollectionWindow(BankSession& bank, QMainWindow& window, forms::Menu& fileMenu, QAction* before,
                     forms::Menu& viewMenu, Hooks hooks);
    ~CollectionWindow() override;

    QAction* FileImportFolder;
    QAction* ViewCollection;
    forms::Lazy<CollectionDock> Dock;

    // Imports files and folders, off the window thread; false while an
    // import runs or the collection cannot be opened.
    bool Import(std::vector<std::filesystem::path> paths);
    const ImportJob* Importing() const { return job_.get(); }
    // The collection, opened on first use; null when it cannot be (said).
    collection::Collection* Db();
    // The unit's programs (its bank, or the one a Patch Write replaces)
    // kept as a dated snapshot: "" or why they could not be.
    std::string Backup(const collection::Slots& unit);
    // The patch chosen in the collection's list, if any.
    std::optional<PatchRecord> ChosenPatch();
    // The patch chosen last is no longer heard in place of the editor's:
    // the user turned to the editor, or closed the dock.
    void EndAudition();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The dock, hidden, on the window.
    std::unique_ptr<CollectionDock> MakeDock();
    // Opens the collection once; a file moved aside is said without waiting.
    Result Open();
    void ChooseFolder();
    void Imported(const collection::ImportReport& report);
    void Refresh();
    void Choose(int row);
    void MarkFavourite(bool on);
    void AddTag();
    void OpenBank();
    void Restore();
    Result Snapshot(const collection::Slots& unit);
    void Heard(const BankChange& change);
    void Say(const QString& text) const;

    Hooks hooks_;
    std::unique_ptr<collection::Collection> db_;
    std::unique_ptr<ImportJob> job_;
    bool auditioning_ = false;  // a chosen patch is heard in place of the editor's
};

}  // namespace tw::app
