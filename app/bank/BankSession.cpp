#include "app/bank/BankSession.h"

#include <QObject>
#include <QSignalBlocker>
#include <filesystem>
#include <utility>

namespace tw::app {

BankSession::BankSession() : history_(document_) {
    QObject::connect(&history_.Stack(), &QUndoStack::cleanChanged, [this] { Tell(Event::ModifiedChanged); });
}

// The history's last word (its stack going) reaches no listener: they have
// gone before the session.
BankSession::~BankSession() { history_.Stack().disconnect(); }

void BankSession::IsFile(const std::string& file, BankFormat format) {
    file_ = file;
    format_ = format;
    const QSignalBlocker once(&history_.Stack());  // one word to the listeners, below
    history_.MarkSaved();
    Tell(Event::Saved);
}

void BankSession::IsImport(const std::string& file, BankFormat format) {
    file_ = file;
    format_ = format;
    Tell(Event::Imported);
}

std::string BankSession::SaveAsName() const {
    if (format_ == BankFormat::Native || file_.empty()) return file_;
    const std::filesystem::path file(file_);
    return (file.parent_path() / file.stem()).string() + ".tnw";
}

void BankSession::Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

void BankSession::Tell(Event event) {
    for (const Listener& listener : listeners_) listener(event);
}

}  // namespace tw::app
