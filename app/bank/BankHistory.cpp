#include "app/bank/BankHistory.h"

#include <QDateTime>
#include <QUndoCommand>
#include <algorithm>
#include <cstring>
#include <utility>

namespace tw::app {
namespace {

constexpr qint64 kGestureMs = 1000;  // edits of one control closer than this are one step
constexpr int kEditStep = 1;         // the id of steps that may merge

bool Same(const PatchRecord& a, const PatchRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

class BankStep : public QUndoCommand {
public:
    // A display's step names the step it goes with: "Show Patch 4 and Bank Load".
    BankStep(BankHistory& history, const BankChange& change, const QString& name, const QString& with)
        : QUndoCommand(name + (with.isEmpty() ? QString() : " and " + with)),
          history_(history),
          change_(change),
          with_(with),
          at_(QDateTime::currentMSecsSinceEpoch()) {}

    int id() const override { return change_.source == ChangeSource::Editor ? kEditStep : -1; }
    bool ByDisplay() const { return change_.source == ChangeSource::Display; }
    // What a display's step names: the step it goes with.
    QString Named() const { return ByDisplay() ? with_ : text(); }
    const BankChange& Change() const { return change_; }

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

    void undo() override {
        Apply(false);
        history_.moved_ = BankHistory::Moved::Undone;
    }
    void redo() override {
        if (std::exchange(done_, false)) return;  // the change itself stored it
        Apply(true);
        history_.moved_ = BankHistory::Moved::Redone;
    }

    // The slot a step brings before the user: -1 for a whole bank.
    int Slot() const { return change_.changed.size() == 1 ? change_.changed[0].slot : -1; }

private:
    // A display's step is shown by the step it goes with.
    void Apply(bool after) {
        SlotRecords records;
        for (const SlotChange& s : change_.changed) records.emplace_back(s.slot, after ? s.after : s.before);
        history_.applying_ = true;
        history_.bank_.Apply(change_.what, ChangeSource::History, records);
        if (!ByDisplay() && history_.show_) history_.show_(Slot());
        history_.applying_ = false;
    }

    BankHistory& history_;
    BankChange change_;
    QString with_;
    qint64 at_;
    bool done_ = true;
};

namespace {

const BankStep* StepAt(const QUndoStack& stack, int index) {
    return static_cast<const BankStep*>(stack.command(index));
}

}  // namespace

BankHistory::BankHistory(BankDocument& bank) : bank_(bank) {
    stack_.setUndoLimit(kUndoLimit);
    bank_.Listen([this](const BankChange& change) { Record(change); });
    QObject::connect(&stack_, &QUndoStack::indexChanged, [this] { Settle(); });
}

void BankHistory::Record(const BankChange& change) {
    if (change.source == ChangeSource::History) return;
    if (change.changed.empty() && !change.wholeBank) return;
    const QString name = name_ ? name_(change) : QString::fromStdString(change.what);
    if (change.source == ChangeSource::Display) {
        if (applying_) {
            shownMeanwhile_.push_back(change);
            return;
        }
        const BankStep* before = stack_.index() > 0 ? StepAt(stack_, stack_.index() - 1) : nullptr;
        stack_.push(new BankStep(*this, change, name, before ? before->Named() : QString()));
        return;
    }
    stack_.push(new BankStep(*this, change, name, QString()));
}

void BankHistory::Settle() {
    if (settling_ || moved_ == Moved::None) return;
    settling_ = true;
    const Moved moved = std::exchange(moved_, Moved::None);
    std::vector<const BankStep*> redoneByDisplay;
    if (moved == Moved::Undone) {
        while (stack_.index() > 0 && StepAt(stack_, stack_.index())->ByDisplay()) stack_.undo();
        // With nothing before it, the display's step shows its slot itself.
        if (const BankStep* bottom = StepAt(stack_, stack_.index()); bottom->ByDisplay() && show_) show_(bottom->Slot());
    } else {
        while (stack_.index() < stack_.count() && StepAt(stack_, stack_.index())->ByDisplay()) {
            stack_.redo();
            redoneByDisplay.push_back(StepAt(stack_, stack_.index() - 1));
        }
    }
    moved_ = Moved::None;
    // What showing the outcome stored is a step of its own, unless a step
    // just redone brought the same record back, or a later step replaced it.
    for (const BankChange& change : std::exchange(shownMeanwhile_, {})) {
        const SlotChange& shown = change.changed.front();
        if (!Same(bank_[shown.slot], shown.after)) continue;
        const bool redone = std::any_of(redoneByDisplay.begin(), redoneByDisplay.end(), [&](const BankStep* step) {
            return step->Slot() == shown.slot && Same(step->Change().changed.front().after, shown.after);
        });
        if (!redone) Record(change);
    }
    settling_ = false;
}

}  // namespace tw::app
