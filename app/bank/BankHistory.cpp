#include "app/bank/BankHistory.h"

#include <QDateTime>
#include <QUndoCommand>
#include <utility>

namespace tw {
namespace {

constexpr qint64 kGestureMs = 1000;  // edits of one control closer than this are one step
constexpr int kEditStep = 1;         // the id of steps that may merge

class BankStep : public QUndoCommand {
public:
    BankStep(BankDocument& bank, const std::function<void(int)>& show, const BankChange& change, const QString& name)
        : QUndoCommand(name),
          bank_(bank),
          show_(show),
          change_(change),
          at_(QDateTime::currentMSecsSinceEpoch()) {}

    int id() const override { return change_.source == ChangeSource::Editor ? kEditStep : -1; }

    // One gesture on one control of one patch: the later edit's bytes after,
    // this one's before.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const BankStep*>(other);
        const BankChange& c = next->change_;
        const bool typing = c.what == "EditQuadPatchName";
        if (c.what != change_.what || c.changed.size() != 1 || change_.changed.size() != 1 ||
            c.changed[0].slot != change_.changed[0].slot || (!typing && next->at_ - at_ > kGestureMs))
            return false;
        change_.changed[0].after = c.changed[0].after;
        at_ = next->at_;
        return true;
    }

    void undo() override { Apply(false); }
    void redo() override {
        if (std::exchange(done_, false)) return;  // the change itself stored it
        Apply(true);
    }

private:
    void Apply(bool after) {
        SlotRecords records;
        for (const SlotChange& s : change_.changed) records.emplace_back(s.slot, after ? s.after : s.before);
        bank_.Apply(change_.what, ChangeSource::History, records);
        if (show_) show_(change_.changed.size() == 1 ? change_.changed[0].slot : -1);
    }

    BankDocument& bank_;
    const std::function<void(int)>& show_;
    BankChange change_;
    qint64 at_;
    bool done_ = true;
};

}  // namespace

BankHistory::BankHistory(BankDocument& bank) : bank_(bank) {
    stack_.setUndoLimit(kUndoLimit);
    bank_.Listen([this](const BankChange& change) { Record(change); });
}

void BankHistory::Record(const BankChange& change) {
    if (change.source == ChangeSource::History || change.source == ChangeSource::Display) return;
    if (change.changed.empty() && !change.wholeBank) return;
    stack_.push(new BankStep(bank_, show_, change, name_ ? name_(change) : QString::fromStdString(change.what)));
}

}  // namespace tw
