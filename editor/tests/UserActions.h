#pragma once
// What the user does on the editor, as the editing tests do it: type into a
// box, press Enter, move a bar, click an item.
#include <QString>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "editor/QuadEditor.h"

// The typed text replaces what the box held, one key at a time; a key
// stands for any character, accented ones included.
inline void TypeInto(tw::forms::EditBox* box, const QString& text) {
    box->selectAll();
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline void PressEnter(tw::forms::EditBox* box) { QTest::keyClick(box, Qt::Key_Return); }

inline void SelectPatch(tw::editor::QuadEditor& editor, int n) {
    TypeInto(editor.QuadPatchNum, QString::number(n));
    PressEnter(editor.QuadPatchNum);
}

// A user's move raises the bar's change event, unlike a move from the program.
inline void MoveBar(tw::forms::TrackBar* bar, int position) { bar->setValue(position); }

inline void ClickItem(tw::forms::RadioGroup* group, int index) { group->Button(index)->click(); }

// The lines of a log that begin with one of the prefixes.
inline std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines,
                                                  std::initializer_list<std::string_view> prefixes) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        for (std::string_view prefix : prefixes) {
            if (line.starts_with(prefix)) {
                found.push_back(line);
                break;
            }
        }
    }
    return found;
}
