#pragma once
// The log window: the program's only trace. Every line the program or the
// core writes is kept, up to a bound past which the oldest lines go; MemoLog
// shows the lines the filter lets through, and the user may search them,
// save them or clear the log. The counter label shows the message counters.
// It stays usable while hidden.
#include <QString>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/windows/LogLines.h"
#include "common/Log.h"
#include "forms/Buttons.h"
#include "forms/ComboBox.h"
#include "forms/Containers.h"
#include "forms/EditBox.h"
#include "forms/Form.h"
#include "forms/Memo.h"
#include "forms/Menu.h"
#include "forms/OpenDialog.h"

namespace tw::app {

class TFormDebug : public tw::forms::Form, public tw::LogSink {
public:
    // Installs itself as the log sink; keeps up to lineBound lines.
    explicit TFormDebug(std::size_t lineBound = kLogLineBound);
    ~TFormDebug() override;

    tw::forms::MainMenu* MainMenuLog;
    tw::forms::Menu* MenuLogFile;
    tw::forms::MenuItem* FileSaveLog;
    tw::forms::Panel* PanelDebug;
    tw::forms::Label* LabelCounter;
    tw::forms::Memo* MemoLog;
    tw::forms::ComboBox* ComboLogFilter;
    tw::forms::EditBox* EditLogFind;
    tw::forms::Button* ButtonLogClear;
    tw::forms::Label* LabelLogDropped;
    tw::forms::SaveDialog* LogSaveDialog;

    // Appends the text as a new last line, unchanged (bytes as Latin-1, one
    // character each, as the patch names travel; the program's own UTF-8
    // beyond Latin-1, such as an en dash, as UTF-8). Any thread may call it:
    // lines logged off the window thread are appended on the window thread,
    // in the order logged, and the caller never waits for the window.
    void LogLine(std::string_view text) override;
    // The same, as a line of MIDI bytes for the filter.
    void LogBytes(std::string_view caption, int count, const std::uint8_t* bytes) override;
    void SetCounterText(const QString& text);
    // Shows the window at start, unless the user closed it in the last run.
    void ShowAtStart();

    void FormShow(QObject* sender);
    void ComboLogFilterChange(QObject* sender);
    void EditLogFindChange(QObject* sender);
    void EditLogFindKeyDown(QObject* sender, int key);
    void ButtonLogClearClick(QObject* sender);
    void FileSaveLogClick(QObject* sender);

private:
    void LayOut();
    void Log(std::string text, LogKind kind);
    // Appends every line logged so far; window thread only.
    void AppendPending();
    void Append(std::string text, LogKind kind);
    void ShowDropped();
    LogFilter Filter() const;
    // Selects the next place the find box's text stands, from the cursor or
    // from the start of the selection, round to the top.
    void FindNext(bool fromSelectionStart);

    std::mutex pendingMutex_;
    std::vector<std::pair<std::string, LogKind>> pending_;  // logged, not yet in MemoLog
    bool appendPosted_ = false;                              // an AppendPending is on its way
    LogLines lines_;
};

extern TFormDebug* FormDebug;

}  // namespace tw::app
