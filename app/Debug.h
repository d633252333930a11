#pragma once
// The log window: the program's only trace. Every line the program or the
// core writes is appended to MemoLog; the counter label shows the message
// counters. It stays usable while hidden.
#include <QString>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "common/Log.h"
#include "forms/Containers.h"
#include "forms/Form.h"
#include "forms/Memo.h"

class TFormDebug : public tw::forms::Form, public tw::LogSink {
public:
    // Installs itself as the log sink.
    TFormDebug();
    ~TFormDebug() override;

    tw::forms::Panel* PanelDebug;
    tw::forms::Label* LabelCounter;
    tw::forms::Memo* MemoLog;

    // Appends the text as a new last line, unchanged (bytes as Latin-1, one
    // character each, as the patch names travel). Any thread may call it:
    // lines logged off the window thread are appended on the window thread,
    // in the order logged, and the caller never waits for the window.
    void LogLine(std::string_view text) override;
    void SetCounterText(const QString& text);

    void FormShow(QObject* sender);

private:
    // Appends every line logged so far; window thread only.
    void AppendPending();

    std::mutex pendingMutex_;
    std::vector<std::string> pending_;  // logged, not yet in MemoLog
    bool appendPosted_ = false;         // an AppendPending is on its way
};

extern TFormDebug* FormDebug;
