/*
 * Lines logged on any thread go into a queue guarded by a mutex and reach the memo on the window's
 * thread. The constructor registers the form as the log sink; the destructor withdraws it only if
 * it is still the current one.
 */
#include "app/Debug.h"

#include <QThread>

#include "forms/Font.h"
#include "forms/Screen.h"

using namespace tw::forms;

TFormDebug* FormDebug = nullptr;

TFormDebug::TFormDebug() : Form("FormDebug") {
    SetCaption("FormDebug");
    PanelDebug = new Panel(Client(), "PanelDebug");
    PanelDebug->setGeometry(0, 0, 464, 417);
    LabelCounter = new Label(PanelDebug, "LabelCounter", "LabelCounter");
    LabelCounter->setGeometry(24, 16, 416, 13);
    LabelCounter->setAlignment(Qt::AlignCenter);
    MemoLog = new Memo(PanelDebug, "MemoLog");
    MemoLog->setGeometry(2, 32, 459, 381);
    MemoLog->setFont(DesignFont(8));
    OnShow = [this](QObject* sender) { FormShow(sender); };
    // Near the top-left corner of the primary display.
    SetBounds(ScreenWidth() * 2 / 100, ScreenHeight() * 2 / 100, 472, 463);
    // Comes last because a line logged from here on needs MemoLog.
    tw::SetLogSink(this);
}

TFormDebug::~TFormDebug() {
    if (tw::CurrentLogSink() == this) tw::SetLogSink(nullptr);
}

void TFormDebug::LogLine(std::string_view text) {
    const bool windowThread = QThread::currentThread() == thread();
    {
        const std::lock_guard lock(pendingMutex_);
        pending_.emplace_back(text);
        // Other threads post one call per batch: 50 lines logged before it runs cost a single
        // event.
        if (!windowThread) {
            if (appendPosted_) return;
            appendPosted_ = true;
        }
    }
    if (windowThread)
        AppendPending();
    else
        QMetaObject::invokeMethod(this, [this] { AppendPending(); }, Qt::QueuedConnection);
}

void TFormDebug::AppendPending() {
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(pendingMutex_);
        // The flag is cleared under the lock that empties the queue, so a line queued later posts
        // a new call. The memo is filled after the lock is released.
        lines.swap(pending_);
        appendPosted_ = false;
    }
    for (const std::string& line : lines)
        MemoLog->AddLine(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
}

void TFormDebug::SetCounterText(const QString& text) { LabelCounter->SetCaption(text); }

void TFormDebug::FormShow(QObject*) { BringToFront(); }
