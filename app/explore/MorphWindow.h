#pragma once
// Edit > Morph: the current patch (A), another (B) and a slider from A to B.
// While Live Audition is on, the unit plays the morph as the slider moves,
// paced as Live Audition paces; OK stores it in the current patch as one
// change, Cancel leaves the bank as it was.
#include <QDialog>

#include "app/device/LiveAudition.h"
#include "explore/Locks.h"
#include "patch/BankDocument.h"

class QSlider;
class QSpinBox;
class QLabel;

namespace tw::app {

class MorphWindow : public QDialog {
public:
    MorphWindow(BankDocument& bank, LiveAudition& live, QWidget* parent);

    // Opens on patch n as A.
    void Begin(int n, const explore::Locks& locks);
    // The patch at the slider's position.
    PatchRecord Result() const;

    QSpinBox* MorphPatchB;
    QSlider* MorphPosition;
    QLabel* MorphCaption;

protected:
    void done(int result) override;

private:
    void Moved();

    BankDocument& bank_;
    LiveAudition& live_;
    int slot_ = -1;
    PatchRecord a_{};
    explore::Locks locks_;
};

}  // namespace tw::app
