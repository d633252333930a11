#pragma once
// A list of MIDI device names that shows each name whole: a name longer than
// the box is elided in the middle (the client's name begins it and the port
// and its numbers end it, so both ends tell interfaces apart), and every
// entry and the box itself carry the whole name as their tooltip.
#include <QString>
#include <QStringList>

#include "forms/ComboBox.h"

namespace tw::app {

class DeviceNameBox : public tw::forms::ComboBox {
public:
    DeviceNameBox(QWidget* parent, const char* name);

    // The names as the entries, the one at index selected.
    void SetNames(const QStringList& names, int index);
    // Selects the entry at index (from code: no OnChange); none outside the list.
    void Select(int index);
    // What the box shows of its selection in its width.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowSelectionAsTip();
};

}  // namespace tw::app
