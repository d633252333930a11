#pragma once
// The bank the program edits and the one path every change to it takes.
// Whatever changes a record (a control, a received dump, a load, undo, the
// librarian) hands the new bytes to Apply; listeners (the editor, the undo
// history, the changed mark) hear of each change with its bytes before and
// after.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "patch/PatchBank.h"

namespace tw {

// Where a change comes from: a listener may skip its own changes.
enum class ChangeSource { Editor, Display, File, Unit, History, Librarian, Explore };

struct SlotChange {
    int slot;
    PatchRecord before;
    PatchRecord after;
};

struct BankChange {
    std::string what;  // what the change is called, as undo names it
    ChangeSource source;
    bool wholeBank;                 // a load or a received bank
    std::vector<SlotChange> changed;  // the slots whose bytes changed, in slot order
    // Every slot given a record, whether its bytes changed or not (a dump
    // from the unit of the bytes already held), in slot order.
    std::vector<int> given;
};

// The slots a change replaced, in ranges: "slots 3, 7, 10-12", "slot 30",
// "no slot".
std::string ReplacedSlots(const BankChange& change);

// New records for slots of the bank, in any order; a slot given twice takes
// the last.
using SlotRecords = std::vector<std::pair<int, PatchRecord>>;

class BankDocument {
public:
    // The bank as at start-up: every record cleared and named by its slot.
    BankDocument();
    BankDocument(const BankDocument&) = delete;
    BankDocument& operator=(const BankDocument&) = delete;

    const PatchBankData& Bank() const { return bank_; }
    const PatchRecord& operator[](int n) const { return bank_[n]; }

    using Listener = std::function<void(const BankChange&)>;
    // Listeners hear of changes in the order they were added.
    void Listen(Listener listener);

    // Whether listeners hear of a change that alters no byte: a load or a
    // dump from the unit is an event even when it brings the same bytes.
    enum class Tell { WhenChanged, Always };

    // Stores the records; slots outside the bank are ignored.
    void Apply(std::string what, ChangeSource source, const SlotRecords& records, Tell tell = Tell::WhenChanged);
    void SetPatch(int n, const PatchRecord& record, ChangeSource source, std::string what,
                  Tell tell = Tell::WhenChanged);
    // A whole bank, always told.
    void SetBank(const PatchBankData& bank, ChangeSource source, std::string what);

private:
    void Notify(BankChange change);
    friend struct BankBackdoor;  // tests set up a bank without telling anyone

    PatchBankData bank_;
    std::vector<Listener> listeners_;
    std::deque<BankChange> pending_;  // the change being told, then those made meanwhile
};

}  // namespace tw
