#pragma once
// The mark a control shows for a value it holds that is none of its own (a
// radio group's value beyond its items, a check box's neither off nor on):
// a short dark red text at the control's right end, with a hint.
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace tw::forms {

// Sets owner's mark, made in place when first needed; an empty text hides it.
void SetValueMark(QLabel*& mark, QWidget* owner, QRect place, const QString& text, const QString& hint);
// The text of a mark shown; empty for none.
QString ValueMarkText(const QLabel* mark);

}  // namespace tw::forms
