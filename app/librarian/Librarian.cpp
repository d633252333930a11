/*
 * Joins the bank, the editor and the bank list, and runs the commands that act on whole patches. A
 * command takes the slots selected in the list, works out new records and gives them to Store as
 * one change. The bank's listener, Heard, then brings baselines, rows and Revert up to date, so
 * commands do not refresh the list themselves. In the same way a patch chosen in the list goes to
 * the editor and comes back through Shown. A comparison ends when another patch is shown or when
 * the bank changes from a source other than Display.
 */
#include "app/librarian/Librarian.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QStatusBar>
#include <algorithm>
#include <optional>

#include "app/librarian/PatchMoves.h"

namespace tw::app {
namespace {

// "patch 3", or "4 patches".
QString PatchesText(const std::vector<int>& chosen) {
    return chosen.size() == 1 ? QStringLiteral("patch %1").arg(chosen[0]) : QStringLiteral("%1 patches").arg(chosen.size());
}

// std::unique removes neighbouring repeats only, hence the sort first: records for 5, 2, 5 give 2,
// 5, and the message then counts two patches.
std::vector<int> SlotsOf(const SlotRecords& records) {
    std::vector<int> chosen;
    for (const auto& [slot, record] : records) chosen.push_back(slot);
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    return chosen;
}

}  // namespace

// Members are built in the order the class declares them: the baselines need the bank, the model
// needs both, and the list needs the model. The destructor deletes List itself because the window,
// its parent, could do so only after model_ was gone.
Librarian::Librarian(BankSession& bank, editor::QuadEditor& editor, QMainWindow& window, forms::Menu& editMenu,
                     forms::Menu& viewMenu)
    : bank_(bank.Document()),
      editor_(editor),
      window_(window),
      baselines_(bank_),
      model_(std::make_unique<BankListModel>(bank_, baselines_, nullptr)),
      List(new BankList(&window, model_.get())),
      compare_(editor, bank_, baselines_) {
    window.addDockWidget(Qt::RightDockWidgetArea, List);
    window.statusBar();  // where the commands say what they did, there before the window takes its size
    QAction* view = List->toggleViewAction();
    view->setObjectName("ViewBankList");
    view->setText(QStringLiteral("&Bank List"));
    viewMenu.addAction(view);
    // This must come before anything that can reach EnableCommands, as the action pointers are
    // unset until it has run.
    CreateActions(editMenu);

    model_->OnDrop = [this](const ClipPatches& patches, Qt::DropAction action, int target) {
        return Drop(patches, action, target);
    };
    List->OnChoose = [this](int n) { editor_.ShowPatch(n); };
    // No timeout: the hint stands for as long as the drag rests on the row. A drop replaces it
    // with its own message, and leaving the list clears it.
    List->OnStatus = [this](const QString& text) { Say(text, 0); };
    // The list's constructor has already set its model, so the selection model exists. With List
    // as the context, the connection ends with the dock.
    QObject::connect(List->ListBank->selectionModel(), &QItemSelectionModel::selectionChanged, List,
                     [this] { EnableCommands(); });
    bank_.Listen([this](const BankChange& change) { Heard(change); });
    // Back at the saved state, by a save or by undoing to it, no patch is
    // edited: the marks follow the saved state.
    bank.Listen([this, &bank](BankSession::Event event) {
        if (event == BankSession::Event::Saved || (event == BankSession::Event::ModifiedChanged && !bank.Modified()))
            BankSaved();
    });
    editor.ListenShown([this](int n) { Shown(n); });
    // The listeners above have not run yet, so the first enabled states are set here.
    EnableCommands();
}

// The list and its commands go with the dock, before the editor they call.
Librarian::~Librarian() { delete List; }

// Cut, copy and paste keys act in the list only: elsewhere the text boxes
// keep them for their text.
void Librarian::CreateActions(forms::Menu& editMenu) {
    // One command: the member that receives its action, its texts and key, and the method it runs.
    // The order of the table is the order in both menus. Compare has no method here because it is
    // a toggle, connected separately below.
    struct Command {
        QAction* Librarian::*action;
        const char* name;
        const char* caption;
        QKeySequence::StandardKey key;
        void (Librarian::*run)();
        bool separatorBefore;
    };
    static const Command kCommands[] = {
        {&Librarian::EditCut, "EditCut", "Cu&t", QKeySequence::Cut, &Librarian::Cut, true},
        {&Librarian::EditCopy, "EditCopy", "&Copy", QKeySequence::Copy, &Librarian::Copy, false},
        {&Librarian::EditPaste, "EditPaste", "&Paste", QKeySequence::Paste, &Librarian::Paste, false},
        {&Librarian::EditSwap, "EditSwap", "&Swap", QKeySequence::UnknownKey, &Librarian::Swap, false},
        {&Librarian::EditInitPatch, "EditInitPatch", "&Initialise", QKeySequence::UnknownKey, &Librarian::Initialise,
         false},
        {&Librarian::EditCompare, "EditCompare", "C&ompare", QKeySequence::UnknownKey, nullptr, true},
        {&Librarian::EditRevertPatch, "EditRevertPatch", "Re&vert Patch", QKeySequence::UnknownKey, &Librarian::Revert,
         false},
    };
    for (const Command& c : kCommands) {
        auto* action = new QAction(QString::fromLatin1(c.caption), List);
        action->setObjectName(c.name);
        if (c.key != QKeySequence::UnknownKey) {
            action->setShortcut(c.key);
            // Such a shortcut works in the widgets the action is added to, so it is the addAction
            // on ListBank below that makes the keys work in the list.
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        if (c.run) QObject::connect(action, &QAction::triggered, List, [this, run = c.run] { (this->*run)(); });
        if (c.separatorBefore) {
            editMenu.addSeparator();
            // The context menu is built from the list's own actions and does not see the Edit
            // menu's separator, so it gets one of its own.
            auto* separator = new QAction(List);
            separator->setSeparator(true);
            List->ListBank->addAction(separator);
        }
        editMenu.addAction(action);
        List->ListBank->addAction(action);
        this->*c.action = action;
    }
    EditCompare->setCheckable(true);
    // The toggled signal also fires when code changes the check mark, which is why the other
    // places that uncheck Compare block its signals first.
    QObject::connect(EditCompare, &QAction::toggled, List, [this](bool on) { Compare(on); });
}

void Librarian::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    EnableCommands();
}

void Librarian::BankSaved() {
    // The new baselines are taken before Refresh compares the rows, so the edited marks are
    // already gone when it looks.
    model_->Refresh(baselines_.TakeAll());
    EnableCommands();
}

void Librarian::Copy() {
    const std::vector<int> chosen = List->SelectedSlots();
    // Unlike Paste, this does not fall back to the current patch: with nothing selected, nothing
    // is copied.
    if (chosen.empty()) return;
    QGuiApplication::clipboard()->setMimeData(PatchesMimeData(bank_, chosen));
    Say(QStringLiteral("Copied ") + PatchesText(chosen));
}

void Librarian::Cut() {
    const std::vector<int> chosen = List->SelectedSlots();
    if (chosen.empty()) return;
    // The clipboard must be filled before Store, while the bank still holds the patches;
    // afterwards it would receive the initialised ones.
    QGuiApplication::clipboard()->setMimeData(PatchesMimeData(bank_, chosen));
    Store("Cut", Initialised(chosen));
    Say(QStringLiteral("Cut ") + PatchesText(chosen));
}

// Text that holds no dump is refused in the status bar: nothing happened
// that an error window would need to stop the user for.
void Librarian::Paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const std::optional<ClipPatches> patches = data ? PatchesOf(*data, bank_) : std::nullopt;
    if (!patches) return Say(QStringLiteral("Nothing pasted: the clipboard holds no patch (a program or bank dump)"));
    // The message below takes its slots from these records, so it reports what was written and not
    // what was selected.
    const SlotRecords records = Pasted(Targets(), patches->records);
    Store("Paste", records);
    Say(QStringLiteral("Pasted into ") + PatchesText(SlotsOf(records)));
}

void Librarian::Swap() {
    const std::vector<int> chosen = List->SelectedSlots();
    if (chosen.size() != 2) return;
    // Both slots go into one set of records, so a single undo puts both patches back.
    Store("Swap", Swapped(bank_, chosen[0], chosen[1]));
    Say(QStringLiteral("Swapped patches %1 and %2").arg(chosen[0]).arg(chosen[1]));
}

void Librarian::Initialise() {
    const std::vector<int> chosen = List->SelectedSlots();
    if (chosen.empty()) return;
    Store("Initialise", Initialised(chosen));
    Say(QStringLiteral("Initialised ") + PatchesText(chosen));
}

void Librarian::Compare(bool baseline) {
    // The action is enabled only while the editor has a current patch, which is why its number can
    // be read directly below. The message has no timeout, as it must last as long as the
    // comparison.
    if (compare_.Show(baseline)) {
        Say(QStringLiteral("Patch %1 as last saved, loaded or received: Compare again for the edited patch")
                .arg(*editor_.CurrentPatch()),
            0);
        return;
    }
    // Without the blocker, unchecking would emit toggled and run Compare a second time.
    const QSignalBlocker quiet(EditCompare);
    EditCompare->setChecked(false);
    Say({});
}

void Librarian::Revert() { compare_.Revert(); }

// Patches from elsewhere have no slots to leave: they are copied.
bool Librarian::Drop(const ClipPatches& patches, Qt::DropAction action, int target) {
    // A drag has no action to disable, so read-only is tested here; returning false tells the
    // model that nothing was stored.
    if (readOnly_) return false;
    const bool move = action == Qt::MoveAction && !patches.from.empty();
    Store(move ? "Move" : "Copy",
          Dropped(patches.records, patches.from, target, move ? DropKind::Move : DropKind::Copy));
    // A move may also write the slots the patches left. The landing slots are worked out
    // separately, so that the message names only those.
    const std::vector<int> landed = SlotsOf(Pasted({target}, patches.records));
    Say((move ? QStringLiteral("Moved onto ") : QStringLiteral("Copied onto ")) + PatchesText(landed));
    return true;
}

void Librarian::Store(const char* what, const SlotRecords& records) {
    // The source is not Display, so Heard ends a running comparison on any change stored here.
    bank_.Apply(what, ChangeSource::Librarian, records);
}

std::vector<int> Librarian::Targets() const { return Targets(List->SelectedSlots()); }

// EnableCommands passes in the selection it has already read. The result stays empty when nothing
// is selected and the editor has no current patch.
std::vector<int> Librarian::Targets(std::vector<int> chosen) const {
    if (chosen.empty())
        if (const std::optional<int> n = editor_.CurrentPatch()) chosen.push_back(*n);
    return chosen;
}

// The rows whose record or baseline changed show again. A comparison ends
// with any change but the display's own.
void Librarian::Heard(const BankChange& change) {
    // The baselines take the change first, because Refresh reads the edited state from them. If
    // they report slot 4 and the change lists 2 and 4, the rows become 2, 4: sorted, so that
    // Refresh can join neighbours into one signal.
    std::vector<int> rows = baselines_.Take(change);
    for (const SlotChange& s : change.changed) rows.push_back(s.slot);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    model_->Refresh(rows);
    // The marks spoke of patches that a change of the whole bank has replaced.
    if (change.wholeBank)
        for (int n = 0; n < kBankSize; ++n) model_->MarkReceived(n, false);
    if (change.source != ChangeSource::Display && compare_.Comparing()) EndCompare();
    EnableRevert();
}

// Showing another patch has ended a comparison.
void Librarian::Shown(int n) {
    // Follow can change the selection, so it comes before EnableCommands reads it.
    List->Follow(n);
    model_->MarkReceived(n, false);
    // The comparison is already over at this point; what remains is the check mark and the lasting
    // message.
    if (EditCompare->isChecked() && !compare_.Comparing()) {
        const QSignalBlocker quiet(EditCompare);
        EditCompare->setChecked(false);
        Say({});
    }
    EnableCommands();
}

void Librarian::EndCompare() {
    {
        // The check mark goes first and silently. Compare is then not run by the signal, and if
        // Show(false) leads back to Shown, that finds nothing left to clear up.
        const QSignalBlocker quiet(EditCompare);
        EditCompare->setChecked(false);
    }
    compare_.Show(false);
    Say({});
}

// With nothing selected and patch 12 in the editor, Paste is on because Targets gives 12, while
// Copy and Cut are off. Copy and Compare do not depend on read-only, so they remain available
// then.
void Librarian::EnableCommands() {
    const std::vector<int> selected = List->SelectedSlots();
    const bool changes = !readOnly_;
    EditCopy->setEnabled(!selected.empty());
    for (QAction* action : {EditCut, EditInitPatch}) action->setEnabled(changes && !selected.empty());
    EditSwap->setEnabled(changes && selected.size() == 2);
    EditPaste->setEnabled(changes && !Targets(selected).empty());
    EditCompare->setEnabled(editor_.CurrentPatch().has_value());
    EnableRevert();
}

void Librarian::EnableRevert() { EditRevertPatch->setEnabled(!readOnly_ && compare_.CanRevert()); }

void Librarian::Say(const QString& text, int timeoutMs) const {
    // Empty text clears the bar at once, for hints and comparison messages that were shown with a
    // timeout of 0 and would otherwise stay. Messages without a given timeout last 5 seconds.
    if (text.isEmpty()) return window_.statusBar()->clearMessage();
    window_.statusBar()->showMessage(text, timeoutMs);
}

}  // namespace tw::app
