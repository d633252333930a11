#pragma once
// A drop-down list. Selecting an item from code raises no event; the user's
// choice raises OnChange. An index outside the list leaves no selection.
#include <QComboBox>

#include "forms/Events.h"

namespace tw::forms {

class ComboBox : public QComboBox {
public:
    ComboBox(QWidget* parent, const char* name);
    void SetItems(const QStringList& items);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    NotifyEvent OnChange;
};

}  // namespace tw::forms
