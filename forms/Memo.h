#pragma once
// A multi-line text box with a vertical scroll bar, holding one line per
// entry, to which lines are appended and from whose start they are removed.
#include <QPlainTextEdit>
#include <QStringList>

namespace tw::forms {

class Memo : public QPlainTextEdit {
public:
    Memo(QWidget* parent, const char* name);

    // Appends the line, and removes the first dropFirst lines with it in one
    // step, the box's own way of keeping a bounded number of lines. A box in
    // sight follows its last line as QPlainTextEdit's own append does, but
    // scrolls once at the end of the turn of the message loop rather than
    // once a line: a patch shown or a bank received logs many lines at once.
    void AddLine(const QString& line, int dropFirst = 0);
    void RemoveFirstLines(int count);
    // Replaces every line.
    void SetLines(const QStringList& lines) { setPlainText(lines.join(QLatin1Char('\n'))); }
    QStringList Lines() const;

private:
    // QPlainTextEdit's own test for following an appended line: the last
    // line's block within the height of the view.
    bool FollowsLastLine() const;

    bool followPosted_ = false;  // a scroll to the last line is on its way
};

}  // namespace tw::forms
