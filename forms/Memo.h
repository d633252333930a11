#pragma once
// A multi-line text box with a vertical scroll bar, holding one line per
// entry. The program only appends lines; the user may type into it, and
// nothing reads what is typed.
#include <QPlainTextEdit>
#include <QStringList>

namespace tw::forms {

class Memo : public QPlainTextEdit {
public:
    Memo(QWidget* parent, const char* name);

    void AddLine(const QString& line) { appendPlainText(line); }
    QStringList Lines() const;
};

}  // namespace tw::forms
