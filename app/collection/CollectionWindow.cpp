/*
 * Joins the collection database, its list model and the dock to the main window, and passes
 * patches on to the open bank and the hooks. The database and the dock are both made on first use:
 * Open() opens the one and Dock-> makes the other, so code that must not make the dock asks
 * Dock.Made() first. Data comes in by imports (Import, then Imported) and by banks heard from the
 * unit (Heard, then Snapshot). Refresh then refills the tree, the tags and the list, in that
 * order.
 */
#include "app/collection/CollectionWindow.h"

#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include "app/windows/Report.h"
#include "forms/Application.h"

namespace tw::app {

namespace {

// Keeps the URLs that name local files, so a dragged web address gives an empty list and the event
// filter leaves the event alone.
std::vector<std::filesystem::path> DroppedPaths(const QMimeData* data) {
    std::vector<std::filesystem::path> paths;
    if (!data) return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths.emplace_back(QFile::encodeName(url.toLocalFile()).toStdString());
    return paths;
}

QString ReportText(const collection::ImportReport& r) {
    QString text = QStringLiteral("Imported %1 files (%2 banks), %3 of them new versions; %4 unchanged.")
                       .arg(r.filesAdded)
                       .arg(r.banksAdded)
                       .arg(r.filesChanged)
                       .arg(r.filesUnchanged);
    if (r.stopped) text += QStringLiteral(" Stopped before the end.");
    if (!r.skipped.empty()) text += QStringLiteral(" %1 files are no banks.").arg(r.skipped.size());
    return text;
}

}  // namespace

// Dock is given a function here, not a dock: MakeDock runs at the first use, and by then
// ViewCollection, whose text it reads, has been made. The model has no parent because it is a
// member and goes with this object.
CollectionWindow::CollectionWindow(BankSession& bank, QMainWindow& window, forms::Menu& fileMenu, QAction* before,
                                   forms::Menu& viewMenu, Hooks hooks)
    : bank_(bank), window_(window), model_(nullptr), Dock([this] { return MakeDock(); }), hooks_(std::move(hooks)) {
    FileImportFolder = new QAction(QStringLiteral("Import &Folder..."), this);
    FileImportFolder->setObjectName("FileImportFolder");
    fileMenu.insertAction(before, FileImportFolder);
    connect(FileImportFolder, &QAction::triggered, this, [this] { ChooseFolder(); });

    // The dock's own show and hide, which keeps this checked as it is shown.
    ViewCollection = new QAction(QStringLiteral("&Collection"), this);
    ViewCollection->setObjectName("ViewCollection");
    ViewCollection->setCheckable(true);
    viewMenu.addAction(ViewCollection);
    // A triggered signal comes from the user and not from setChecked, so the two actions do not
    // call each other in a circle when the dock's own sets the check mark here. The first use
    // makes the dock, hidden, and the trigger then shows it.
    connect(ViewCollection, &QAction::triggered, this, [this] { Dock->toggleViewAction()->trigger(); });

    window.setAcceptDrops(true);
    window.installEventFilter(this);
    bank.Document().Listen([this](const BankChange& change) { Heard(change); });
}

// The dock (Dock, a member) goes with its model, before the window's other
// children.
CollectionWindow::~CollectionWindow() { job_.reset(); }

std::unique_ptr<CollectionDock> CollectionWindow::MakeDock() {
    auto dock = std::make_unique<CollectionDock>(&window_, &model_);
    window_.addDockWidget(Qt::RightDockWidgetArea, dock.get());
    // Hidden before the connections below, so this hide reaches neither Refresh nor EndAudition.
    dock->hide();
    dock->toggleViewAction()->setText(ViewCollection->text());
    connect(dock->toggleViewAction(), &QAction::toggled, ViewCollection, &QAction::setChecked);
    // Qt also sends this when the dock is tabbed behind another, so the audition ends there too,
    // and coming back to the front reads the database again.
    connect(dock.get(), &QDockWidget::visibilityChanged, this, [this](bool shown) {
        if (shown)
            Refresh();
        else
            EndAudition();
    });
    dock->OnFilter = [this] { model_.Show(Db(), Dock->Filter()); };
    dock->OnChoose = [this](int row) { Choose(row); };
    connect(dock->CollectionFavourite, &QToolButton::clicked, this, [this](bool on) { MarkFavourite(on); });
    connect(dock->EditCollectionTag, &QLineEdit::returnPressed, this, [this] { AddTag(); });
    connect(dock->CollectionOpenBank, &QToolButton::clicked, this, [this] { OpenBank(); });
    connect(dock->CollectionRestore, &QAction::triggered, this, [this] { Restore(); });
    return dock;
}

// The pointer stays good for the life of this object, since db_ is not replaced once open. When
// the opening fails, the error is reported at each call.
collection::Collection* CollectionWindow::Db() {
    if (const Result result = Open(); !result.Ok()) ReportError(result, collection::DefaultCollectionPath().string());
    return db_.get();
}

// A failed opening leaves db_ null, so the next use tries again. The notice is looked at whatever
// the result.
Result CollectionWindow::Open() {
    if (db_) return {};
    std::string notice;
    const Result result = collection::Collection::Open(collection::DefaultCollectionPath(), db_, notice);
    if (!result.Ok()) db_.reset();
    if (!notice.empty()) {
        auto* box = new QMessageBox(QMessageBox::Warning, forms::Application::Title(), QString::fromStdString(notice),
                                    QMessageBox::Ok, &window_);
        box->setObjectName("CollectionMovedAside");
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    }
    return result;
}

void CollectionWindow::ChooseFolder() {
    QFileDialog dialog(&window_, QStringLiteral("Import Folder"));
    dialog.setObjectName("ImportFolderDialog");
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!dialog.exec() || dialog.selectedFiles().isEmpty()) return;
    Import({QFile::encodeName(dialog.selectedFiles().first()).toStdString()});
}

// One import at a time: job_ is tested first, so a second request is turned down before the
// database is touched. The job is given the database's path and not db_, which stays in use here.
bool CollectionWindow::Import(std::vector<std::filesystem::path> paths) {
    if (job_ || !Db()) return false;
    FileImportFolder->setEnabled(false);
    job_ = std::make_unique<ImportJob>(&window_, db_->Path(), std::move(paths),
                                       [this](const collection::ImportReport& report) { Imported(report); });
    return true;
}

// The job goes once its last call has returned.
void CollectionWindow::Imported(const collection::ImportReport& report) {
    // Resetting job_ directly would destroy the object whose callback is running. Until the timer
    // fires Import() returns false and the menu item stays disabled.
    QTimer::singleShot(0, this, [this] {
        job_.reset();
        FileImportFolder->setEnabled(true);
    });
    Refresh();
    Say(ReportText(report));
    if (!report.failure.Ok()) ReportError(report.failure, db_->Path().string());
    if (report.skipped.empty() && !report.stopped) return;
    auto* box = new QMessageBox(QMessageBox::Information, forms::Application::Title(), ReportText(report),
                                QMessageBox::Ok, &window_);
    box->setObjectName("ImportReport");
    box->setAttribute(Qt::WA_DeleteOnClose);
    QString skipped;
    for (const collection::SkippedFile& s : report.skipped)
        skipped += QString::fromStdString(s.path + ": " + s.reason + "\n");
    box->setDetailedText(skipped);
    box->show();
}

// Nothing to show before the dock is made: it refreshes as it is first shown.
void CollectionWindow::Refresh() {
    if (!Dock.Made()) return;
    collection::Collection* db = Db();
    if (!db) return;
    // The banks and tags go first: they may drop a choice that is gone, without a signal, and
    // Filter() must be read after that.
    Dock->ShowBanks(db->Banks());
    Dock->ShowTags(db->AllTags());
    model_.Show(db, Dock->Filter());
}

// Shows a row's star, tags and names, then offers its record to the audition hook. db_ needs no
// test here, because the model has rows only after a Show with an open database.
void CollectionWindow::Choose(int row) {
    const std::optional<collection::PatchRow> r = model_.Row(row);
    if (!r) return;
    const QSignalBlocker quiet(Dock->CollectionFavourite);
    Dock->CollectionFavourite->setChecked(r->favourite);
    QStringList tags;
    for (const std::string& tag : db_->Tags(r->patch)) tags << QString::fromStdString(tag);
    Dock->EditCollectionTag->setPlaceholderText(tags.isEmpty() ? QStringLiteral("Add a tag")
                                                               : QStringLiteral("Tags: ") + tags.join(", "));
    QStringList aliases;
    for (const std::string& name : db_->Aliases(r->patch)) aliases << QString::fromStdString(name);
    Say(QStringLiteral("%1, slot %2 of %3; known as %4").arg(QString::fromStdString(r->name)).arg(r->slot)
            .arg(QString::fromStdString(r->bankName), aliases.join(", ")));
    // The flag is set on success and not cleared on refusal: if one row was played and the next is
    // refused, EndAudition still has the first to end.
    if (hooks_.audition)
        if (const std::optional<PatchRecord> record = db_->Record(r->patch))
            if (hooks_.audition(*record)) auditioning_ = true;
}

// The flag is cleared before the hook runs, so a call from inside the hook, or a second one later,
// does nothing.
void CollectionWindow::EndAudition() {
    if (!auditioning_) return;
    auditioning_ = false;
    if (hooks_.endAudition) hooks_.endAudition();
}

std::optional<PatchRecord> CollectionWindow::ChosenPatch() {
    // Tested before Dock-> is used, which would make the dock just to find that nothing is chosen.
    if (!Dock.Made()) return std::nullopt;
    const std::optional<collection::PatchRow> r = model_.Row(Dock->ListCollection->currentIndex().row());
    return r && Db() ? db_->Record(r->patch) : std::nullopt;
}

// The reload resets the model and the view loses its current index, so the row number is read
// beforehand and set again afterwards. With the Favourites filter on, unmarking row 4 takes it out
// and the next row moves to 4; if it was the last, the test against rowCount() leaves nothing
// current.
void CollectionWindow::MarkFavourite(bool on) {
    const int row = Dock->ListCollection->currentIndex().row();
    const std::optional<collection::PatchRow> r = model_.Row(row);
    if (!r) return;
    if (const Result result = db_->SetFavourite(r->patch, on); !result.Ok())
        return ReportError(result, db_->Path().string());
    model_.Reload();
    if (row < model_.rowCount()) Dock->ListCollection->setCurrentIndex(model_.index(row, CollectionModel::Name));
}

// On failure the typed text stays in the box. On success Choose runs again for the same row to put
// the new tag in the placeholder, which also offers the patch to the audition hook once more.
void CollectionWindow::AddTag() {
    const QString tag = Dock->EditCollectionTag->text().trimmed();
    const std::optional<collection::PatchRow> r = model_.Row(Dock->ListCollection->currentIndex().row());
    if (!r || tag.isEmpty()) return;
    if (const Result result = db_->AddTag(r->patch, tag.toStdString()); !result.Ok())
        return ReportError(result, db_->Path().string());
    Dock->EditCollectionTag->clear();
    Dock->ShowTags(db_->AllTags());
    Choose(Dock->ListCollection->currentIndex().row());
}

// The bank chosen in the tree, else the current patch's.
void CollectionWindow::OpenBank() {
    std::int64_t id = Dock->ChosenBank();
    if (id == 0)
        if (const auto r = model_.Row(Dock->ListCollection->currentIndex().row())) id = r->bank;
    if (id == 0 || !db_) return Say(QStringLiteral("Choose a bank in the collection first"));
    const std::optional<collection::BankInfo> info = db_->Bank(id);
    // Without the guard hook, or when it says no, the open bank stays as it is.
    if (!info || !hooks_.mayPutBankAside || !hooks_.mayPutBankAside()) return;
    PatchBankData bank;
    // Slots the collection's bank lacks keep what InitPatchBank put there: a snapshot of program 7
    // alone fills slot 7 and no other.
    InitPatchBank(bank);
    for (const auto& [slot, record] : db_->BankSlots(id)) bank[slot] = record;
    // The source is File and not Unit, so Heard passes this change over and the opened bank is not
    // stored again as a snapshot.
    bank_.Document().SetBank(bank, ChangeSource::File, "Open Bank from the collection");
    bank_.IsFile("", BankFormat::None);
    Say(QStringLiteral("Opened %1 from the collection").arg(QString::fromStdString(info->name)));
}

// A snapshot of the chosen bank written back to the unit.
void CollectionWindow::Restore() {
    if (!Dock->SnapshotChosen() || !db_) return Say(QStringLiteral("Choose a snapshot of the unit first"));
    // A one-program snapshot hands over a single pair, so the hook has to go by the slot numbers
    // and not expect a whole bank.
    if (hooks_.restore) hooks_.restore(db_->BankSlots(Dock->ChosenBank()));
}

// Named by the local time, and, for one program, its number.
Result CollectionWindow::Snapshot(const collection::Slots& unit) {
    // Open() and not Db(), so that a failure goes back to the caller, to be reported once: Backup
    // turns it into text, Heard shows it.
    if (const Result opened = Open(); !opened.Ok()) return opened;
    collection::NewBank snapshot;
    snapshot.kind = collection::BankKind::Unit;
    // BankText in the dock cuts the leading "Unit " off again, so the two must change together.
    snapshot.name = "Unit " + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
    if (unit.size() == 1) snapshot.name += ", program " + std::to_string(unit[0].first);
    snapshot.records = unit;
    const Result result = db_->AddBanks({snapshot});
    // A hidden or unmade dock is left alone, since it refreshes when shown.
    if (result.Ok() && Dock.Made() && Dock->isVisible()) Refresh();
    return result;
}

std::string CollectionWindow::Backup(const collection::Slots& unit) {
    const Result result = Snapshot(unit);
    return result.Ok() ? std::string() : Describe(result, collection::DefaultCollectionPath().string());
}

// Every bank the unit sends, read or not, is kept as a dated snapshot.
void CollectionWindow::Heard(const BankChange& change) {
    if (change.source != ChangeSource::Unit || !change.wholeBank) return;
    const PatchBankData& bank = bank_.Document().Bank();
    collection::Slots unit;
    for (int n = 0; n < kBankSize; ++n) unit.emplace_back(n, bank[n]);
    if (const Result result = Snapshot(unit); !result.Ok())
        ReportError(result, collection::DefaultCollectionPath().string());
}

bool CollectionWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window's menu of docks, which the window then opens, lists the collection.
    if (watched == &window_ && event->type() == QEvent::ContextMenu) *Dock;
    if (watched == &window_ && event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        // A drag has to be accepted on entry, or Qt sends no drop. One without local files falls
        // through to the window's own handling.
        if (!DroppedPaths(enter->mimeData()).empty()) {
            enter->acceptProposedAction();
            return true;
        }
    }
    if (watched == &window_ && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        std::vector<std::filesystem::path> paths = DroppedPaths(drop->mimeData());
        if (!paths.empty()) {
            drop->acceptProposedAction();
            Import(std::move(paths));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The message stays for 10 seconds (10000 ms) unless another replaces it.
void CollectionWindow::Say(const QString& text) const { window_.statusBar()->showMessage(text, 10000); }

}  // namespace tw::app
