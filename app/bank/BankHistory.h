#pragma once
// Undo and redo of every change to the bank: each change the document tells
// of becomes one step, except the display's own rules, which showing applies
// again. A bar dragged, stepped or turned with the wheel within a second, or
// a name typed, is one step. The history lasts the run and keeps its last
// kUndoLimit steps (at most a whole bank's bytes twice a step: under 64 MB).
#include <QUndoStack>
#include <functional>

#include "patch/BankDocument.h"

namespace tw {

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
    void Record(const BankChange& change);

    BankDocument& bank_;
    std::function<void(int)> show_;
    std::function<QString(const BankChange&)> name_;
    QUndoStack stack_;
};

}  // namespace tw
