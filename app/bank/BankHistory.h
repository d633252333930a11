#pragma once
// Undo and redo of every change to the bank: each change the document tells
// of becomes one step, the display's own rules too. A bar dragged, stepped or
// turned with the wheel within a second, or a name typed, is one step. The
// history lasts the run and keeps its last kUndoLimit steps (at most a whole
// bank's bytes twice a step: under 64 MB).
//
// What showing a patch stores on purpose (a mode the unit cannot take, set
// to one it can) is a step of its own, but it is undone and redone with the
// step before it, whose record it mends: undone alone it would give back a
// record that showing at once mends again.
#include <QUndoStack>
#include <functional>
#include <vector>

#include "patch/BankDocument.h"

namespace tw::app {

inline constexpr int kUndoLimit = 1000;

class BankHistory {
public:
    explicit BankHistory(BankDocument& bank);

    // show(n) brings slot n before the user after a step is undone or redone;
    // a whole bank is n = -1.
    void OnStep(std::function<void(int n)> show) { show_ = std::move(show); }

    QUndoStack& Stack() { return stack_; }
    // What the steps of changes from then on are called, as Undo and Redo
    // say it; the change's own name until set.
    void NameSteps(std::function<QString(const BankChange& change)> name) { name_ = std::move(name); }
    const QUndoStack& Stack() const { return stack_; }
    // The bank as it now stands is the saved one (a load or a save).
    void MarkSaved() { stack_.setClean(); }

private:
    friend class BankStep;
    enum class Moved { None, Undone, Redone };

    void Record(const BankChange& change);
    // After a step is undone or redone: the steps that go with it, then what
    // showing its outcome stored meanwhile.
    void Settle();

    BankDocument& bank_;
    std::function<void(int)> show_;
    std::function<QString(const BankChange&)> name_;
    QUndoStack stack_;
    Moved moved_ = Moved::None;
    bool applying_ = false;  // a step is being undone or redone
    bool settling_ = false;
    std::vector<BankChange> shownMeanwhile_;  // the display's changes while a step applied
};

}  // namespace tw::app
