#include "app/device/DeviceNameBox.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace tw::app {

namespace {
constexpr int kEntryMargins = 16;
}  // namespace

DeviceNameBox::DeviceNameBox(QWidget* parent, const char* name) : ComboBox(parent, name) {
    // The open list is as wide as its longest name; beyond the screen it elides too.
    view()->setTextElideMode(Qt::ElideMiddle);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { ShowSelectionAsTip(); });
}

void DeviceNameBox::SetNames(const QStringList& names, int index) {
    SetItems(names);
    int widest = 0;
    for (int i = 0; i < names.size(); ++i) {
        setItemData(i, names[i], Qt::ToolTipRole);
        widest = std::max(widest, view()->fontMetrics().horizontalAdvance(names[i]));
    }
    // The entries' margins, the frame and a scroll bar beside the widest name.
    view()->setMinimumWidth(widest + kEntryMargins + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    Select(index);
}

void DeviceNameBox::Select(int index) {
    SetItemIndex(index);
    ShowSelectionAsTip();
}

void DeviceNameBox::ShowSelectionAsTip() { setToolTip(currentIndex() >= 0 ? currentText() : QString()); }

QString DeviceNameBox::ShownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, field.width() - 2);
}

// QComboBox's own painting, with the selection's name elided to fit.
void DeviceNameBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    } else {
        option.currentText = ShownText();
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace tw::app
