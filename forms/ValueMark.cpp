/*
 * Creates a label on the first non-empty text, then reuses it through the caller's pointer. Later
 * calls renew text, hint and place, and an empty text hides the label without deleting it.
 */
#include "forms/ValueMark.h"

#include <QLabel>
#include <QPalette>

namespace tw::forms {

void SetValueMark(QLabel*& mark, QWidget* owner, QRect place, const QString& text, const QString& hint) {
    if (!mark && text.isEmpty()) return;
    if (!mark) {
        mark = new QLabel(owner);
        mark->setObjectName(owner->objectName() + "Mark");
        mark->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // Inside a button a label takes the button's text colour unless told.
        mark->setForegroundRole(QPalette::WindowText);
        QPalette colours = mark->palette();
        colours.setColor(QPalette::WindowText, Qt::darkRed);
        mark->setPalette(colours);
    }
    mark->setText(text);
    mark->setToolTip(hint);
    mark->setGeometry(place);
    mark->setVisible(!text.isEmpty());
    // Keeps the mark above sibling widgets made after it.
    mark->raise();
}

// isHidden rather than isVisible: a mark in a window not yet shown still reports its text.
QString ValueMarkText(const QLabel* mark) { return mark && !mark->isHidden() ? mark->text() : QString(); }

}  // namespace tw::forms
