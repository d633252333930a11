#pragma once
// The exploration commands on the Edit menu: the locks (a check list under
// Edit > Locks and in each section's context menu, remembered), Randomise
// and Randomise Again, the random amount, Nudge, Morph and Climb. Each
// result is stored in the current patch as one change through the bank's
// path, so one step to undo; a morph and a climb's candidates are played on
// the unit while they are held outside the bank.
#include <QAction>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/bank/BankSession.h"
#include "app/device/LiveAudition.h"
#include "editor/QuadEditor.h"
#include "explore/Locks.h"
#include "forms/Lazy.h"
#include "forms/Menu.h"

class QMainWindow;

namespace tw::app {

class MorphWindow;
class ClimbWindow;

class Exploration {
public:
    // Adds the commands to the Edit menu and the locks to the sections'
    // context menus on window.
    Exploration(BankSession& bank, editor::QuadEditor& editor, LiveAudition& live, QMainWindow& window,
                forms::Menu& editMenu);
    ~Exploration();
    Exploration(const Exploration&) = delete;
    Exploration& operator=(const Exploration&) = delete;

    forms::Menu* EditLocks;
    // One checkable item a lock, in the order of explore::kLocks.
    std::vector<QAction*> LockItems;
    QAction* EditRandomise;
    QAction* EditRandomiseAgain;
    QAction* EditRandomAmount;
    QAction* EditNudge;
    QAction* EditMorph;
    QAction* EditClimb;

    explore::Locks Locks() const;
    // The share of each range Randomise draws from, 0 to 100.
    int RandomAmount() const;
    // The seed the next Randomise draws from.
    std::uint64_t RandomSeed() const { return randomSeed_; }
    void SetRandomSeed(std::uint64_t seed) { randomSeed_ = seed; }

    // Where Nudge finds the collection's chosen patch, once there is one.
    void OfferCollection(std::function<std::optional<PatchRecord>()> chosen) { collectionPatch_ = std::move(chosen); }

    // Windows of their own (the main window's children are its controls),
    // made when first opened.
    forms::Lazy<MorphWindow> Morph;
    forms::Lazy<ClimbWindow> Climb;

private:
    void CreateLocks(QMainWindow& window);
    void Randomise();
    void RandomiseAgain();
    // Draws from before into slot n as one change.
    void DrawInto(int n, const PatchRecord& before);
    void ChooseRandomAmount();
    void Nudge();
    void OpenMorph();
    void OpenClimb();

    BankSession& bank_;
    editor::QuadEditor& editor_;
    LiveAudition& live_;
    QMainWindow& window_;
    std::uint64_t randomSeed_;
    // The last Randomise, while it is the history's last step.
    struct Drawn {
        int slot;
        PatchRecord before;
        PatchRecord after;
        int step;  // the history's index after it
    };
    std::optional<Drawn> last_;
    std::function<std::optional<PatchRecord>()> collectionPatch_;
};

}  // namespace tw::app
