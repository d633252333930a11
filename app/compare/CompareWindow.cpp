/*
 * Shows the editor's current patch beside a second one, taken from the bank or from a search of
 * the collection. The controls choose the second patch, and nearly every change to them, to the
 * bank or to the patch shown starts one zero-interval timer. When it fires, ShowSlots renews the
 * slot titles and then Show compares and fills the table. Find keeps its hits in found_, in the
 * order of the list, and Other turns the chosen slot or list row into a record.
 */
#include "app/compare/CompareWindow.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPointer>

#include "app/collection/CollectionWindow.h"
#include "app/compare/DiffText.h"
#include "patch/ConfigSections.h"
#include "patch/NameText.h"
#include "patch/PatchDiff.h"

namespace tw::app {
namespace {

// The most hits Find asks the collection for, and so the longest the list gets.
constexpr int kFoundAtMost = 200;

// The slot number is padded to two digits: slot 7 starts with "07", slot 42 with "42".
QString PatchTitle(int slot, const PatchRecord& record) {
    return QStringLiteral("%1 %2").arg(slot, 2, 10, QLatin1Char('0')).arg(QString::fromStdString(NameText(record)));
}

// The note on differing configurations comes first and may precede any of the endings. The hidden
// case is decided before the count is looked at, so patches that differ only there are never
// called the same.
QString Summary(const PatchDiff& diff, const PatchRecord& a, const PatchRecord& b) {
    QString text;
    if (diff.configurationsDiffer)
        text = QStringLiteral("The configurations differ (%1, %2): every parameter either shows is listed, "
                              "\"not shown\" where the other does not show it. ")
                   .arg(QString::fromLatin1(ShownConfigName(a.QuadConfig)), QString::fromLatin1(ShownConfigName(b.QuadConfig)));
    const int differences = diff.Differences();
    if (diff.onlyHiddenDiffer)
        return text + QStringLiteral("No value shown differs: the patches differ only in values their "
                                     "configuration does not show.");
    if (differences == 0) return text + QStringLiteral("The two patches are the same.");
    return text + (differences == 1 ? QStringLiteral("1 value differs.") : QStringLiteral("%1 values differ.").arg(differences));
}

}  // namespace

CompareWindow::CompareWindow(BankDocument& bank, editor::QuadEditor& editor, const QWidget& panel,
                             CollectionWindow& collection)
    : CompareFromBank(new QRadioButton(QStringLiteral("A patch of the &bank:"), this)),
      CompareSlot(new QComboBox(this)),
      CompareFromCollection(new QRadioButton(QStringLiteral("A patch of the &collection:"), this)),
      EditCompareFind(new QLineEdit(this)),
      ListCompareCollection(new QListWidget(this)),
      CompareOnlyDifferences(new QCheckBox(QStringLiteral("&Only differences"), this)),
      CompareSummary(new QLabel(this)),
      TableCompare(new QTableWidget(this)),
      bank_(bank), editor_(editor), panel_(panel), collection_(collection) {
    setObjectName("FormCompareWith");
    setWindowTitle(QStringLiteral("Compare With"));
    CompareFromBank->setObjectName("CompareFromBank");
    CompareSlot->setObjectName("CompareSlot");
    CompareFromCollection->setObjectName("CompareFromCollection");
    EditCompareFind->setObjectName("EditCompareFind");
    EditCompareFind->setPlaceholderText(QStringLiteral("Find a name in the collection"));
    ListCompareCollection->setObjectName("ListCompareCollection");
    CompareOnlyDifferences->setObjectName("CompareOnlyDifferences");
    CompareSummary->setObjectName("CompareSummary");
    CompareSummary->setWordWrap(true);
    TableCompare->setObjectName("TableCompare");
    SetUpTable(*TableCompare, {QStringLiteral("Parameter"), QString(), QString()});
    // Set before the connections below are made, so this first choice starts no timer.
    CompareFromBank->setChecked(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(CompareFromBank, 0, 0);
    layout->addWidget(CompareSlot, 0, 1);
    layout->addWidget(CompareFromCollection, 1, 0);
    layout->addWidget(EditCompareFind, 1, 1);
    layout->addWidget(ListCompareCollection, 2, 0, 1, 2);
    layout->addWidget(CompareOnlyDifferences, 3, 0, 1, 2);
    layout->addWidget(CompareSummary, 4, 0, 1, 2);
    layout->addWidget(TableCompare, 5, 0, 1, 2);
    layout->setRowStretch(5, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons, 6, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ListCompareCollection->setMaximumHeight(120);
    resize(560, 640);

    // With an interval of zero the timer fires once the pending events are handled. Starting it
    // again before that only restarts it, so several signals end in one refresh.
    later_.setSingleShot(true);
    later_.setInterval(0);
    connect(&later_, &QTimer::timeout, this, [this] {
        ShowSlots();
        Show();
    });
    // toggled comes both when the button goes on and when it goes off, so this one connection
    // covers a change of source in either direction.
    connect(CompareFromBank, &QRadioButton::toggled, &later_, qOverload<>(&QTimer::start));
    // Turning to the collection with no hits held searches at once, with the find text as it
    // stands.
    connect(CompareFromCollection, &QRadioButton::toggled, this, [this](bool on) {
        if (on && found_.empty()) Find();
    });
    // Picking a slot also selects the bank as the source. ShowSlots blocks this signal while it
    // fills the box, so only a choice made there arrives here.
    connect(CompareSlot, &QComboBox::currentIndexChanged, this, [this] {
        CompareFromBank->setChecked(true);
        later_.start();
    });
    connect(EditCompareFind, &QLineEdit::textEdited, this, [this] {
        CompareFromCollection->setChecked(true);
        Find();
    });
    connect(ListCompareCollection, &QListWidget::currentRowChanged, this, [this] {
        CompareFromCollection->setChecked(true);
        later_.start();
    });
    connect(CompareOnlyDifferences, &QCheckBox::toggled, &later_, qOverload<>(&QTimer::start));

    // The window may go before the bank and the editor it listens to.
    const QPointer<CompareWindow> self(this);
    bank.Listen([self](const BankChange&) {
        if (self && self->isVisible()) self->later_.start();
    });
    editor.ListenShown([self](int) {
        if (self && self->isVisible()) self->later_.start();
    });
}

void CompareWindow::Begin() {
    // The slots come first: until the box is filled its index is -1, and Other would find no patch
    // chosen.
    ShowSlots();
    Show();
    show();
    raise();
    activateWindow();
}

// The bank's slots by number and name, the one chosen kept.
void CompareWindow::ShowSlots() {
    // The first item added to an empty box becomes current. Unblocked, that signal would check
    // CompareFromBank and start the timer though the user picked nothing.
    const QSignalBlocker quiet(CompareSlot);
    const int chosen = CompareSlot->currentIndex();
    for (int n = 0; n < kBankSize; ++n) {
        const QString title = PatchTitle(n, bank_[n]);
        // After the first filling the items are renamed in place, which leaves the chosen index
        // alone.
        if (n < CompareSlot->count())
            CompareSlot->setItemText(n, title);
        else
            CompareSlot->addItem(title);
    }
    // Nothing is chosen before the first filling, so that call selects slot 0.
    CompareSlot->setCurrentIndex(chosen < 0 ? 0 : chosen);
}

// The collection opens only once the user looks in it.
void CompareWindow::Find() {
    // Emptied first, so a collection that does not open leaves no old hits. The list is rebuilt
    // from found_ in the same order: row 3 of the list is found_[3], which Other relies on.
    found_.clear();
    if (collection::Collection* db = collection_.Db())
        found_ = db->FindPatches({EditCompareFind->text().toStdString()}, 0, kFoundAtMost);
    // Clearing the list and choosing its first row would otherwise signal row changes and switch
    // the source. The timer is started by hand at the end instead.
    const QSignalBlocker quiet(ListCompareCollection);
    ListCompareCollection->clear();
    for (const collection::PatchRow& row : found_)
        ListCompareCollection->addItem(QStringLiteral("%1 (%2, slot %3)")
                                           .arg(QString::fromStdString(row.name), QString::fromStdString(row.bankName))
                                           .arg(row.slot));
    if (!found_.empty()) ListCompareCollection->setCurrentRow(0);
    later_.start();
}

std::optional<PatchRecord> CompareWindow::Other(QString& title) {
    if (CompareFromBank->isChecked()) {
        const int n = CompareSlot->currentIndex();
        // The title is set only on the paths that return a chosen patch; with nothing chosen it
        // stays as the caller passed it.
        if (n < 0) return std::nullopt;
        title = QStringLiteral("Patch ") + PatchTitle(n, bank_[n]);
        return bank_[n];
    }
    // A row found means the collection is open.
    const int row = ListCompareCollection->currentRow();
    if (row < 0 || row >= static_cast<int>(found_.size())) return std::nullopt;
    title = ListCompareCollection->item(row)->text();
    return collection_.Db()->Record(found_[static_cast<std::size_t>(row)].patch);
}

void CompareWindow::Show() {
    TableCompare->setRowCount(0);
    // Empty when the editor shows no single patch; the summary then asks for that one first, even
    // if the other is missing too.
    const std::optional<int> n = editor_.ShownPatch();  // where every edit goes
    QString title;
    const std::optional<PatchRecord> other = Other(title);
    if (!n || !other) {
        CompareSummary->setText(!n ? QStringLiteral("Choose a patch in the patch number box to compare.")
                                   : QStringLiteral("Choose the patch to compare with."));
        return;
    }
    const PatchRecord& mine = bank_[*n];
    TableCompare->setHorizontalHeaderLabels({QStringLiteral("Parameter"), QStringLiteral("Patch ") + PatchTitle(*n, mine), title});
    // The current patch is side a and the other side b, matching the column titles set above.
    const PatchDiff diff = ComparePatches(mine, *other);
    CompareSummary->setText(Summary(diff, mine, *other));
    for (const DiffRow& row : diff.rows) {
        // Only the rows are filtered. The summary was made from the whole comparison, so its count
        // does not change with the check box.
        if (CompareOnlyDifferences->isChecked() && !row.Differs()) continue;
        AddTableRow(*TableCompare, {RowCaption(editor_, panel_, row), SideText(row, row.a), SideText(row, row.b)},
                    row.Differs());
    }
    TableCompare->resizeColumnsToContents();
}

}  // namespace tw::app
