#pragma once
// The librarian on the main window: the bank list beside the editor, the
// commands that move patches between slots (Edit menu and the list's context
// menu) and Compare with Revert Patch. Every command that changes the bank is
// one change through its one path, and so one step to undo.
#include <QAction>
#include <QString>
#include <memory>
#include <vector>

#include "app/bank/BankSession.h"
#include "app/librarian/BankList.h"
#include "app/librarian/BankListModel.h"
#include "app/librarian/PatchBaselines.h"
#include "app/librarian/PatchCompare.h"
#include "editor/QuadEditor.h"
#include "forms/Menu.h"

class QMainWindow;

namespace tw::app {

class Librarian {
    BankDocument& bank_;
    editor::QuadEditor& editor_;
    QMainWindow& window_;
    PatchBaselines baselines_;
    std::unique_ptr<BankListModel> model_;

public:
    // Docks the bank list on the window and adds the commands to its Edit
    // and View menus; made once the editor and the Edit menu exist.
    Librarian(BankSession& bank, editor::QuadEditor& editor, QMainWindow& window, forms::Menu& editMenu,
              forms::Menu& viewMenu);
    ~Librarian();
    Librarian(const Librarian&) = delete;
    Librarian& operator=(const Librarian&) = delete;

    // The unit sent slot's patch unasked: marked in the list until shown.
    void Received(int slot) { model_->MarkReceived(slot, true); }
    // A load or a dump gave these slots records: those that hold values
    // outside the unit's ranges are marked while they do.
    void Given(const std::vector<int>& given) { model_->MarkOutOfRange(given); }
    // While read-only, the commands and drops that change the bank are off.
    void SetReadOnly(bool readOnly);

    BankList* const List;
    QAction* EditCut;
    QAction* EditCopy;
    QAction* EditPaste;
    QAction* EditSwap;
    QAction* EditInitPatch;
    QAction* EditCompare;
    QAction* EditRevertPatch;

private:
    void CreateActions(forms::Menu& editMenu);
    // The bank as it now stands has been saved: no patch is edited any more.
    void BankSaved();
    void Copy();
    void Cut();
    void Paste();
    void Swap();
    void Initialise();
    void Compare(bool baseline);
    void Revert();
    bool Drop(const ClipPatches& patches, Qt::DropAction action, int target);
    // One change named what, then the current patch shown again: it may be
    // among the slots changed.
    void Store(const char* what, const SlotRecords& records);
    // The selected slots, or the current patch when none is selected.
    std::vector<int> Targets() const;
    std::vector<int> Targets(std::vector<int> selected) const;

    void Heard(const BankChange& change);
    void Shown(int n);
    void EndCompare();
    void EnableCommands();
    // A change of the bank moves no selection and no current patch: of the
    // commands, only Revert Patch follows the records. A row that the find
    // box hides leaves the selection, which enables the others again.
    void EnableRevert();
    void Say(const QString& text, int timeoutMs = 5000) const;

    PatchCompare compare_;
    bool readOnly_ = false;
};

}  // namespace tw::app
