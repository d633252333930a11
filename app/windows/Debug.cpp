#include "app/windows/Debug.h"

#include <QBoxLayout>
#include <QSaveFile>
#include <QThread>
#include <algorithm>

#include "app/settings/Folders.h"
#include "app/settings/Settings.h"
#include "app/windows/Report.h"
#include "forms/Font.h"
#include "forms/Screen.h"

namespace tw::app {

using namespace tw::forms;

TFormDebug* FormDebug = nullptr;

namespace {

bool BeyondLatin1(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() > 0xFF; });
}

// Bytes from the unit and from files (patch names) are Latin-1, one
// character each; what the program writes beyond Latin-1 (an en dash) comes
// as UTF-8, and reads as it was written.
QString Shown(const std::string& line) {
    const QByteArrayView bytes(line.data(), static_cast<qsizetype>(line.size()));
    if (std::ranges::any_of(line, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) && bytes.isValidUtf8()) {
        const QString text = QString::fromUtf8(bytes);
        if (BeyondLatin1(text)) return text;
    }
    return QString::fromLatin1(bytes);
}

// Whether the log window was open when the program last ended.
const QString kShownKey = QStringLiteral("LogWindow/Shown");

// A line with line breaks in it takes one line of the box more for each.
int BoxLines(const std::string& line) { return 1 + static_cast<int>(std::ranges::count(line, '\n')); }

}  // namespace

TFormDebug::TFormDebug(std::size_t lineBound) : Form("FormDebug"), lines_(lineBound) {
    SetCaption("Tonewright Log");
    MainMenuLog = new MainMenu(this, "MainMenuLog");
    MenuLogFile = MainMenuLog->AddMenu("MenuLogFile", "&File");
    FileSaveLog = MenuLogFile->AddItem("FileSaveLog", "&Save Log...");
    FileSaveLog->setShortcut(QKeySequence::Save);
    FileSaveLog->OnClick = [this](QObject* sender) { FileSaveLogClick(sender); };
    PanelDebug = new Panel(Client(), "PanelDebug");
    LabelCounter = new Label(PanelDebug, "LabelCounter", "LabelCounter");
    LabelCounter->setAlignment(Qt::AlignCenter);
    MemoLog = new Memo(PanelDebug, "MemoLog");
    MemoLog->setFont(DesignFont(8));
    // What it shows is the log's lines, which typing would no longer be;
    // with nothing to undo, lines dropped at the bound are not kept for it.
    MemoLog->setReadOnly(true);
    MemoLog->setUndoRedoEnabled(false);
    MemoLog->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ComboLogFilter = new ComboBox(PanelDebug, "ComboLogFilter");
    ComboLogFilter->SetItems({"All lines", "MIDI bytes only", "Errors only"});
    ComboLogFilter->SetItemIndex(static_cast<int>(LogFilter::All));
    ComboLogFilter->OnChange = [this](QObject* sender) { ComboLogFilterChange(sender); };
    EditLogFind = new EditBox(PanelDebug, "EditLogFind");
    EditLogFind->setPlaceholderText("Find");
    EditLogFind->setClearButtonEnabled(true);
    EditLogFind->OnChange = [this](QObject* sender) { EditLogFindChange(sender); };
    EditLogFind->OnKeyDown = [this](QObject* sender, int key) { EditLogFindKeyDown(sender, key); };
    ButtonLogClear = new Button(PanelDebug, "ButtonLogClear", "C&lear", "Empty the log");
    ButtonLogClear->OnClick = [this](QObject* sender) { ButtonLogClearClick(sender); };
    LabelLogDropped = new Label(PanelDebug, "LabelLogDropped", "");
    LayOut();
    LogSaveDialog = new SaveDialog(this, "LogSaveDialog");
    LogSaveDialog->SetFileName("tonewright.log");
    LogSaveDialog->SetFilter("Log files|*.log|All files|*.*");
    LogSaveDialog->SetDefaultExt("log");
    LogSaveDialog->SetTitle("Save Log");
    RememberFolder(LogSaveDialog);
    OnShow = [this](QObject* sender) { FormShow(sender); };
    // Closed by the user, it stays closed at the next start.
    OnClose = [](QObject*) { SetSettingValue(kShownKey, false); };
    // Near the top-left corner of the primary display; the design's height,
    // and the row of the filter, the find box and Clear and the menu bar.
    SetBounds(ScreenWidth() * 2 / 100, ScreenHeight() * 2 / 100, 472,
              463 + 28 + MainMenuLog->sizeHint().height());
    tw::SetLogSink(this);
}

TFormDebug::~TFormDebug() {
    if (tw::CurrentLogSink() == this) tw::SetLogSink(nullptr);
}

void TFormDebug::LogLine(std::string_view text) { Log(std::string(text), TextKind(text)); }

void TFormDebug::LogBytes(std::string_view caption, int count, const std::uint8_t* bytes) {
    Log(tw::FormatLogBytes(caption, count, bytes), LogKind::Bytes);
}

void TFormDebug::Log(std::string text, LogKind kind) {
    const bool windowThread = QThread::currentThread() == thread();
    {
        const std::lock_guard lock(pendingMutex_);
        pending_.emplace_back(std::move(text), kind);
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
    std::vector<std::pair<std::string, LogKind>> lines;
    {
        const std::lock_guard lock(pendingMutex_);
        lines.swap(pending_);
        appendPosted_ = false;
    }
    for (auto& [text, kind] : lines) Append(std::move(text), kind);
}

void TFormDebug::Append(std::string text, LogKind kind) {
    const LogFilter filter = Filter();
    const QString line = Shown(text);
    const std::optional<LogLines::Line> dropped = lines_.Add(std::move(text), kind);
    const int gone = dropped && Shows(filter, dropped->kind) ? BoxLines(dropped->text) : 0;
    if (Shows(filter, kind))
        MemoLog->AddLine(line, gone);
    else if (gone > 0)
        MemoLog->RemoveFirstLines(gone);
    if (dropped) ShowDropped();
}

void TFormDebug::ShowDropped() {
    const std::size_t dropped = lines_.Dropped();
    LabelLogDropped->SetCaption(dropped ? QStringLiteral("%1 older lines dropped").arg(dropped) : QString());
}

LogFilter TFormDebug::Filter() const {
    return ComboLogFilter->ItemIndex() < 0 ? LogFilter::All : static_cast<LogFilter>(ComboLogFilter->ItemIndex());
}

void TFormDebug::SetCounterText(const QString& text) { LabelCounter->SetCaption(text); }

// The counters above, the lines filling the rest of the window as it is
// resized, the filter, the find box and Clear below.
void TFormDebug::LayOut() {
    auto* window = new QVBoxLayout(Client());
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(PanelDebug);
    auto* panel = new QVBoxLayout(PanelDebug);
    panel->setContentsMargins(2, 12, 2, 4);
    panel->addWidget(LabelCounter);
    panel->addWidget(MemoLog, 1);
    auto* row = new QHBoxLayout;
    ComboLogFilter->setMinimumWidth(112);
    EditLogFind->setMinimumWidth(150);
    row->addWidget(ComboLogFilter);
    row->addWidget(EditLogFind);
    row->addWidget(ButtonLogClear);
    row->addWidget(LabelLogDropped, 1);
    panel->addLayout(row);
}

void TFormDebug::ShowAtStart() {
    if (SettingValue(kShownKey, true).toBool()) Show();
}

void TFormDebug::FormShow(QObject*) {
    SetSettingValue(kShownKey, true);
    BringToFront();
}

void TFormDebug::ComboLogFilterChange(QObject*) {
    const LogFilter filter = Filter();
    QStringList shown;
    for (const LogLines::Line& line : lines_.Lines()) {
        if (Shows(filter, line.kind)) shown << Shown(line.text);
    }
    MemoLog->SetLines(shown);
    MemoLog->moveCursor(QTextCursor::End);  // the latest lines in sight, as while logging
}

// Typing searches again from where the last match began, so that the
// selection grows with the text while it still matches.
void TFormDebug::EditLogFindChange(QObject*) { FindNext(true); }

void TFormDebug::EditLogFindKeyDown(QObject*, int key) {
    if (key == kKeyEnter) FindNext(false);
}

void TFormDebug::FindNext(bool fromSelectionStart) {
    const QString text = EditLogFind->Text();
    if (text.isEmpty()) return;
    if (fromSelectionStart) {
        QTextCursor cursor = MemoLog->textCursor();
        cursor.setPosition(cursor.selectionStart());
        MemoLog->setTextCursor(cursor);
    }
    if (MemoLog->find(text)) return;
    MemoLog->moveCursor(QTextCursor::Start);
    MemoLog->find(text);
}

void TFormDebug::ButtonLogClearClick(QObject*) {
    lines_.Clear();
    MemoLog->clear();
    ShowDropped();
}

// The lines shown, each ended by a line break, as the bytes they were logged
// as (a line read as UTF-8 in UTF-8).
void TFormDebug::FileSaveLogClick(QObject*) {
    if (!LogSaveDialog->Execute()) return;
    QByteArray text;
    for (const QString& line : MemoLog->Lines()) text += (BeyondLatin1(line) ? line.toUtf8() : line.toLatin1()) + '\n';
    QSaveFile file(LogSaveDialog->FileName());
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit()) return;
    ReportError(file.error(), "saving log file: " + file.errorString().toLatin1().toStdString());
}

}  // namespace tw::app
