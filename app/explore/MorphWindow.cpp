/*
 * Blends patch A, copied when the window opens, toward a patch B of the bank, and stores the blend
 * if the dialog is accepted. Moving the slider or choosing another B plays the present blend;
 * Result() works it out afresh for playing and for storing, so both use the same controls.
 */
#include "app/explore/MorphWindow.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <string>

#include "common/Log.h"
#include "explore/Tools.h"

namespace tw::app {

// With 100 steps the slider's position is also the percentage that done() logs.
constexpr int kMorphSteps = 100;

MorphWindow::MorphWindow(BankDocument& bank, LiveAudition& live, QWidget* parent)
    : QDialog(parent), bank_(bank), live_(live) {
    setObjectName("FormMorph");
    setWindowTitle("Morph");
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QFormLayout(this);
    MorphCaption = new QLabel(this);
    MorphCaption->setObjectName("MorphCaption");
    MorphPatchB = new QSpinBox(this);
    MorphPatchB->setObjectName("MorphPatchB");
    MorphPatchB->setRange(0, kBankSize - 1);
    MorphPosition = new QSlider(Qt::Horizontal, this);
    MorphPosition->setObjectName("MorphPosition");
    MorphPosition->setRange(0, kMorphSteps);
    layout->addRow(MorphCaption);
    layout->addRow("Patch &B:", MorphPatchB);
    layout->addRow("A \u2192 B:", MorphPosition);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(MorphPosition, &QSlider::valueChanged, this, [this] { Moved(); });
    connect(MorphPatchB, &QSpinBox::valueChanged, this, [this] { Moved(); });
}

void MorphWindow::Begin(int n, const explore::Locks& locks) {
    slot_ = n;
    a_ = bank_[n];
    locks_ = locks;
    MorphCaption->setText(QStringLiteral("A: patch %1").arg(n));
    // Setting the two controls would otherwise call Moved() and play a blend before the user has
    // touched anything. The blockers last until Begin returns.
    const QSignalBlocker blockB(MorphPatchB);
    const QSignalBlocker blockPosition(MorphPosition);
    // B starts as the patch after A; the last patch wraps round to 0.
    MorphPatchB->setValue(n == kBankSize - 1 ? 0 : n + 1);
    MorphPosition->setValue(0);
    show();
    raise();
    activateWindow();
}

PatchRecord MorphWindow::Result() const {
    // Position 25 gives 0.25 of the way. B is read from the bank at each call, while A stays as
    // Begin copied it.
    return explore::Morphed(a_, bank_[MorphPatchB->value()], locks_,
                            static_cast<double>(MorphPosition->value()) / kMorphSteps);
}

void MorphWindow::Moved() {
    if (live_.On()) live_.Play(Result());
}

void MorphWindow::done(int result) {
    if (result == QDialog::Accepted && slot_ >= 0) {
        bank_.SetPatch(slot_, Result(), ChangeSource::Explore, "Morph");
        LogLine("Morph: patch " + std::to_string(slot_) + " toward patch " + std::to_string(MorphPatchB->value()) +
                ", at " + std::to_string(MorphPosition->value()) + "%");
    }
    // Marks the window as having no patch, so that another done() before the next Begin stores
    // nothing.
    slot_ = -1;
    live_.EndPlay();
    QDialog::done(result);
}

}  // namespace tw::app
