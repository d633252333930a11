#pragma once
// The bank being edited as a whole: its document (the records and their one
// change path), the file it was last loaded from or saved to and that file's
// kind, whether it holds changes not yet saved, and its undo history. The
// caption, the changed mark, the unsaved-bank guard and the librarian read
// it and listen to it.
#include <functional>
#include <string>
#include <vector>

#include "app/bank/BankHistory.h"
#include "patch/BankDocument.h"

namespace tw::app {

// The kinds of file a bank comes from.
enum class BankFormat { None, Native, SysEx, QuadGt };

class BankSession {
public:
    BankSession();
    ~BankSession();
    BankSession(const BankSession&) = delete;
    BankSession& operator=(const BankSession&) = delete;

    BankDocument& Document() { return document_; }
    const BankDocument& Document() const { return document_; }
    BankHistory& History() { return history_; }

    // The file in the file system's encoding; "" with BankFormat::None before
    // the bank has one. Save writes only to a file of the native format.
    const std::string& File() const { return file_; }
    BankFormat Format() const { return format_; }
    // What Save As offers: the native file, or an imported file's name as a
    // native one ("live.syx" -> "live.tnw"); "" when there is none.
    std::string SaveAsName() const;
    // Whether the bank holds changes its file does not.
    bool Modified() const { return !history_.Stack().isClean(); }

    // The bank now is the content of file (a load or a save; a new bank has
    // no file, BankFormat::None).
    void IsFile(const std::string& file, BankFormat format);
    // The bank now holds what an import read from file, in another format
    // than the native one: a change still to save.
    void IsImport(const std::string& file, BankFormat format);

    enum class Event {
        Saved,            // the bank is its file's content (IsFile)
        Imported,         // the bank came from a file not its own (IsImport)
        ModifiedChanged,  // an edit, an undo or a redo changed Modified()
    };
    using Listener = std::function<void(Event)>;
    // Listeners hear in the order they were added.
    void Listen(Listener listener);

private:
    void Tell(Event event);

    BankDocument document_;
    BankHistory history_;
    std::string file_;
    BankFormat format_ = BankFormat::None;
    std::vector<Listener> listeners_;
};

}  // namespace tw::app
