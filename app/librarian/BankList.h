#pragma once
// The bank list beside the editor: a dock with the find box EditBankFind and
// the list ListBank of the 100 patches, filtered by name as the user types.
// A click or an arrow key in the list chooses the patch (OnChoose); Follow
// selects the patch the editor shows, choosing nothing. Down or Enter in the
// find box goes to the first match, choosing it. Rows are dragged
// onto other rows; what a drop would do is said as the drag moves (OnStatus).
#include <QDockWidget>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QString>
#include <QTableView>
#include <functional>
#include <vector>

#include "app/librarian/BankListModel.h"

namespace tw::app {

class BankView;

class BankList : public QDockWidget {
public:
    BankList(QWidget* parent, BankListModel* model);

    QLineEdit* const EditBankFind;
    QTableView* const ListBank;

    // The selected slots, in slot order; the selection's rows the filter hides
    // are not among them.
    std::vector<int> SelectedSlots() const;
    // Makes slot the current row, selected alone, unless it is already current.
    void Follow(int slot);

    std::function<void(int slot)> OnChoose;
    std::function<void(const QString& text)> OnStatus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first row the filter lets through becomes current, chosen and
    // focused; nothing happens while no row matches.
    void GoToFirstMatch();

    QSortFilterProxyModel proxy_;
};

}  // namespace tw::app
