#include "forms/Memo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace tw::forms {

Memo::Memo(QWidget* parent, const char* name) : QPlainTextEdit(parent) {
    setObjectName(name);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void Memo::AddLine(const QString& line, int dropFirst) {
    if (dropFirst > 0 || !isVisible()) {
        if (dropFirst > 0) setMaximumBlockCount(blockCount() + 1 + static_cast<int>(line.count(QLatin1Char('\n'))) - dropFirst);
        appendPlainText(line);
        setMaximumBlockCount(0);  // no bound of its own
        return;
    }
    if (!followPosted_ && FollowsLastLine()) {
        followPosted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                followPosted_ = false;
                verticalScrollBar()->setValue(verticalScrollBar()->maximum());
            },
            Qt::QueuedConnection);
    }
    // One edit, so that the view redraws the new line alone.
    QTextCursor end(document());
    end.beginEditBlock();
    end.movePosition(QTextCursor::End);
    if (!document()->isEmpty()) end.insertBlock();
    end.insertText(line);
    end.endEditBlock();
}

bool Memo::FollowsLastLine() const {
    return blockBoundingGeometry(document()->lastBlock()).bottom() + contentOffset().y() <= viewport()->rect().bottom();
}

void Memo::RemoveFirstLines(int count) {
    QTextCursor cursor(document()->firstBlock());
    // Past the last line there is no next one to move to: the end then.
    if (!cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, count))
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

QStringList Memo::Lines() const {
    if (document()->isEmpty()) return {};
    return toPlainText().split(QLatin1Char('\n'));
}

}  // namespace tw::forms
