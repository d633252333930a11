/*
 * Shows a BankListModel through a name filter and turns clicks, keys and drags into OnChoose and
 * OnStatus calls. The filter shifts row numbers, so a patch is identified by the slot its row
 * gives under SlotRole, not by its position in the view. Choices travel outward from the view or
 * the find box, while Follow brings the editor's patch back in without calling OnChoose itself.
 * Both callbacks are set after construction and may be empty, so they are tested before use.
 */
#include "app/librarian/BankList.h"

#include <QDragMoveEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/ChoiceTable.h"
#include "patch/Config.h"

namespace tw::app {

// The list's view: only the user's clicks and keys choose a patch, not the
// current row moving because the filter hid it or the editor showed another.
class BankView : public forms::ChoiceTable {
public:
    explicit BankView(BankList& list) : ChoiceTable(&list), list_(list) {}

protected:
    // With the filter leaving slots 7 and 42, the second line is row 1 of the proxy, yet SlotRole
    // still gives 42.
    void UserChose(const QModelIndex& current) override {
        if (list_.OnChoose) list_.OnChoose(current.data(BankListModel::SlotRole).toInt());
    }

    // Shift moves, as the platform's drag decides.
    void dragMoveEvent(QDragMoveEvent* event) override {
        // The base class goes first: it accepts or refuses the drag, and the text below depends on
        // that answer.
        QTableView::dragMoveEvent(event);
        const QModelIndex target = indexAt(event->position().toPoint());
        // Empty text takes back the last hint, so none lingers while the pointer is over the space
        // below the rows.
        if (!event->isAccepted() || !target.isValid()) return Say({});
        const QString slot = QString::number(target.data(BankListModel::SlotRole).toInt());
        Say(event->dropAction() == Qt::MoveAction ? QStringLiteral("Drop moves onto patch %1").arg(slot)
                                                  : QStringLiteral("Drop copies onto patch %1 (Shift moves)").arg(slot));
    }
    void dragLeaveEvent(QDragLeaveEvent* event) override {
        QTableView::dragLeaveEvent(event);
        Say({});
    }

private:
    void Say(const QString& text) const {
        if (list_.OnStatus) list_.OnStatus(text);
    }

    BankList& list_;
};

namespace {

constexpr int kCellMargin = 12;  // a cell's padding, both sides

// Wide enough for "99*", a name of 14 average characters and the longest
// configuration name.
int ColumnWidth(const QFontMetrics& metrics, int column) {
    switch (column) {
        case BankListModel::Number: return metrics.horizontalAdvance(QStringLiteral("99*")) + kCellMargin;
        // With an average character 7 pixels wide, this gives 14 * 7 + 12 = 110.
        case BankListModel::Name: return metrics.averageCharWidth() * kNameChars + kCellMargin;
        default: {
            // The widest name in pixels need not be the one with the most characters, so the names
            // are measured in turn.
            int widest = 0;
            for (const char* name : kConfigNames) widest = std::max(widest, metrics.horizontalAdvance(QLatin1String(name)));
            return widest + kCellMargin;
        }
    }
}

}  // namespace

// The view receives *this while the dock is still being built. That works because the QDockWidget
// base already exists to be its parent, and the view merely keeps the reference until the user
// acts.
BankList::BankList(QWidget* parent, BankListModel* model)
    : QDockWidget(QStringLiteral("Bank"), parent), EditBankFind(new QLineEdit), ListBank(new BankView(*this)) {
    setObjectName("DockBank");
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    EditBankFind->setObjectName("EditBankFind");
    EditBankFind->setPlaceholderText(QStringLiteral("Find by name"));
    EditBankFind->setClearButtonEnabled(true);

    proxy_.setSourceModel(model);
    proxy_.setFilterKeyColumn(BankListModel::Name);
    proxy_.setFilterCaseSensitivity(Qt::CaseInsensitive);
    // A fixed string matches literally, so a typed dot or star has no pattern meaning, and an
    // empty box lets every row through.
    connect(EditBankFind, &QLineEdit::textChanged, &proxy_, &QSortFilterProxyModel::setFilterFixedString);
    connect(EditBankFind, &QLineEdit::returnPressed, this, [this] { GoToFirstMatch(); });
    // QLineEdit has no signal for the Down key, so eventFilter has to catch it.
    EditBankFind->installEventFilter(this);

    ListBank->setObjectName("ListBank");
    // Hidden before the rows come, so that no row's number is measured for it.
    ListBank->verticalHeader()->hide();
    ListBank->verticalHeader()->setDefaultSectionSize(ListBank->fontMetrics().height() + 4);
    // This gives the view its selection model and the header its columns, so it must precede the
    // widths below. Setting a model again later would replace the selection model that the
    // Librarian connects to.
    ListBank->setModel(&proxy_);
    ListBank->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListBank->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBank->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBank->setDragDropMode(QAbstractItemView::DragDrop);
    // The bank has a fixed number of slots: a drop overwrites an existing row, and no row is
    // inserted or removed.
    ListBank->setDragDropOverwriteMode(true);
    ListBank->setDefaultDropAction(Qt::CopyAction);
    // The context menu is made of the actions added to ListBank, which Librarian::CreateActions
    // supplies.
    ListBank->setContextMenuPolicy(Qt::ActionsContextMenu);
    ListBank->setShowGrid(false);
    ListBank->setWordWrap(false);
    ListBank->horizontalHeader()->setStretchLastSection(true);
    int width = 0;
    for (int column = 0; column < BankListModel::Columns; ++column) {
        ListBank->setColumnWidth(column, ColumnWidth(ListBank->fontMetrics(), column));
        width += ListBank->columnWidth(column);
    }
    ListBank->setMinimumWidth(width + ListBank->verticalScrollBar()->sizeHint().width() + 2 * ListBank->frameWidth());

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(EditBankFind);
    layout->addWidget(ListBank);
    setWidget(content);
}

std::vector<int> BankList::SelectedSlots() const {
    std::vector<int> chosen;
    for (const QModelIndex& row : ListBank->selectionModel()->selectedRows())
        chosen.push_back(row.data(BankListModel::SlotRole).toInt());
    // The selection need not come in slot order: clicking 12 and then 3 with Ctrl must still give
    // 3, 12.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

bool BankList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditBankFind && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        GoToFirstMatch();
        // Returning true keeps the key from the find box; other events take the normal path.
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

void BankList::GoToFirstMatch() {
    const QModelIndex first = proxy_.index(0, 0);
    if (!first.isValid()) return;
    ListBank->setFocus(Qt::ShortcutFocusReason);
    ListBank->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListBank->scrollTo(first);
    // Moving the current row from code does not count as the user's choice in the view, so the
    // choice is reported here.
    if (OnChoose) OnChoose(first.data(BankListModel::SlotRole).toInt());
}

void BankList::Follow(int slot) {
    const QModelIndex current = ListBank->currentIndex();
    // This also keeps a multiple selection: with 3 and 7 selected and 7 current, Follow(7) leaves
    // both, where ClearAndSelect below would drop 3.
    if (current.isValid() && current.data(BankListModel::SlotRole).toInt() == slot) return;
    const QModelIndex row = proxy_.mapFromSource(proxy_.sourceModel()->index(slot, 0));
    // The proxy has no index for a row the filter hides. Clearing the selection then keeps the
    // commands from acting on a patch other than the one in the editor.
    if (!row.isValid()) {
        ListBank->selectionModel()->clear();
        return;
    }
    ListBank->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListBank->scrollTo(row);
}

}  // namespace tw::app
