/*
 * Reports only the user's choice through OnChange, since activated comes from the user alone and
 * both setters block signals.
 */
#include "forms/ComboBox.h"

#include <QSignalBlocker>

namespace tw::forms {

ComboBox::ComboBox(QWidget* parent, const char* name) : QComboBox(parent) {
    setObjectName(name);
    connect(this, &QComboBox::activated, this, [this] { Raise(OnChange, this); });
}

void ComboBox::SetItems(const QStringList& items) {
    const QSignalBlocker quiet(this);
    clear();
    addItems(items);
    // Qt selects the first item added to an empty box; this clears that.
    setCurrentIndex(-1);
}

void ComboBox::SetItemIndex(int index) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

}  // namespace tw::forms
