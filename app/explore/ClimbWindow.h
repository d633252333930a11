#pragma once
// Edit > Climb: eight variations of the current patch, listed and played on
// the unit's edit buffer one at a time (keys 1 to 8 or a click) while a
// device is open. The user marks those they like and climbs to a generation
// bred from them; Back returns to the generation before; Keep stores the
// candidate played last in the current patch as one change. The candidates
// stay outside the bank until then.
#include <QDialog>
#include <cstdint>
#include <vector>

#include "app/device/LiveAudition.h"
#include "explore/Locks.h"
#include "patch/BankDocument.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace tw::app {

inline constexpr int kClimbCandidates = 8;

class ClimbWindow : public QDialog {
public:
    ClimbWindow(BankDocument& bank, LiveAudition& live, QWidget* parent);

    // Opens on patch n with a first generation drawn from seed.
    void Begin(int n, const explore::Locks& locks, std::uint64_t seed);
    // The generation on show, and the candidate played last (-1: none yet).
    const std::vector<PatchRecord>& Candidates() const { return generations_.back().candidates; }
    int Playing() const { return playing_; }
    int Generation() const { return static_cast<int>(generations_.size()); }

    void Play(int k);
    void ClimbOn();
    void Back();
    void Keep();

    QListWidget* ClimbCandidates;
    QSpinBox* ClimbRate;
    QLineEdit* ClimbSeed;
    QLabel* ClimbCaption;
    QPushButton* ClimbNext;
    QPushButton* ClimbBack;
    QPushButton* ClimbKeep;

protected:
    void done(int result) override;

private:
    struct Bred {
        std::uint64_t seed;
        std::vector<PatchRecord> candidates;
    };
    void Draw(const std::vector<PatchRecord>& parents);
    void ShowGeneration();

    BankDocument& bank_;
    LiveAudition& live_;
    int slot_ = -1;
    PatchRecord base_{};
    explore::Locks locks_;
    std::vector<Bred> generations_;
    int playing_ = -1;
};

}  // namespace tw::app
