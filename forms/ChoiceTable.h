#pragma once
// A table view that tells when the user moves its current row, with a click
// or a key; the row moving because the program reloaded, filtered or
// selected tells nothing.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>

namespace tw::forms {

class ChoiceTable : public QTableView {
public:
    using QTableView::QTableView;

protected:
    // The row the user moved to.
    virtual void UserChose(const QModelIndex& current) = 0;

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        QTableView::currentChanged(current, previous);
        if (userInput_ && current.isValid()) UserChose(current);
    }
    void mousePressEvent(QMouseEvent* event) override {
        userInput_ = true;
        QTableView::mousePressEvent(event);
        userInput_ = false;
    }
    void keyPressEvent(QKeyEvent* event) override {
        userInput_ = true;
        QTableView::keyPressEvent(event);
        userInput_ = false;
    }

private:
    bool userInput_ = false;
};

}  // namespace tw::forms
