#pragma once
// A captioned group of radio items laid out in columns. Selecting an item from
// code raises OnClick when the index changes, as a user's click does; a value
// beyond the last item selects the last item; -1 selects none. Tab stops once in the group, at
// the selected item; the arrow keys select the item they move to, as a click.
#include <QGroupBox>
#include <QStringList>
#include <vector>

#include "forms/CaptionText.h"
#include "forms/Events.h"

class QRadioButton;
class QGridLayout;
class QLabel;

namespace tw::forms {

class RadioGroup : public QGroupBox {
public:
    RadioGroup(QWidget* parent, const char* name, const QString& caption,
               const QStringList& items = {}, int columns = 1);

    const QStringList& Items() const { return items_; }
    void SetItems(const QStringList& items);
    void AddItem(const QString& item);
    // Removing the selected item moves the selection to the new last item
    // without raising OnClick.
    void DeleteItem(int index);
    int IndexOfItem(const QString& item) const { return static_cast<int>(items_.indexOf(item)); }

    int Columns() const { return columns_; }

    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    // A short text at the right end of the caption, beside the items: a
    // value the group holds that is none of its items. Empty: no mark.
    void SetMark(const QString& text, const QString& hint);
    QString Mark() const;

    // The radio button of an item, for tests that click it as a user would.
    QRadioButton* Button(int index) const;

    NotifyEvent OnClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int Rows() const;
    void Rebuild();
    void ShowSelection();
    void UserSelected(int index);

    QStringList items_;
    std::vector<QRadioButton*> buttons_;
    QGridLayout* grid_;
    QLabel* mark_ = nullptr;  // made when first needed
    int columns_;
    int itemIndex_ = -1;
    CaptionText caption_;
};

}  // namespace tw::forms
