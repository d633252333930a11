#include "forms/Memo.h"

namespace tw::forms {

Memo::Memo(QWidget* parent, const char* name) : QPlainTextEdit(parent) {
    setObjectName(name);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QStringList Memo::Lines() const {
    if (document()->isEmpty()) return {};
    return toPlainText().split(QLatin1Char('\n'));
}

}  // namespace tw::forms
