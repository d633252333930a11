/*
 * Breeds variations of one patch, generation by generation, and stores the one the user settles
 * on. Begin copies the patch and draws the first generation; ClimbOn picks parents from the list
 * and draws the next, and Back drops the newest. Draw and Back both end in ShowGeneration, which
 * rebuilds the list from the last entry of generations_. playing_ is a row of that generation
 * only, and the bank is written in Keep alone.
 */
#include "app/explore/ClimbWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <string>

#include "app/explore/Seeds.h"
#include "common/Log.h"
#include "explore/Tools.h"

namespace tw::app {

ClimbWindow::ClimbWindow(BankDocument& bank, LiveAudition& live, QWidget* parent)
    : QDialog(parent), bank_(bank), live_(live) {
    setObjectName("FormClimb");
    setWindowTitle("Climb");
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    ClimbCaption = new QLabel(this);
    ClimbCaption->setObjectName("ClimbCaption");
    ClimbCandidates = new QListWidget(this);
    ClimbCandidates->setObjectName("ClimbCandidates");
    auto* rateRow = new QHBoxLayout;
    ClimbRate = new QSpinBox(this);
    ClimbRate->setObjectName("ClimbRate");
    ClimbRate->setRange(0, 100);
    ClimbRate->setSuffix("%");
    ClimbRate->setValue(25);
    ClimbSeed = new QLineEdit(this);
    ClimbSeed->setObjectName("ClimbSeed");
    auto* rateLabel = new QLabel("Mutation &rate:", this);
    rateLabel->setBuddy(ClimbRate);
    auto* seedLabel = new QLabel("Next &seed:", this);
    seedLabel->setBuddy(ClimbSeed);
    rateRow->addWidget(rateLabel);
    rateRow->addWidget(ClimbRate);
    rateRow->addWidget(seedLabel);
    rateRow->addWidget(ClimbSeed);
    auto* buttons = new QDialogButtonBox(this);
    ClimbNext = buttons->addButton("&Climb", QDialogButtonBox::ActionRole);
    ClimbNext->setObjectName("ClimbNext");
    ClimbBack = buttons->addButton("&Back", QDialogButtonBox::ActionRole);
    ClimbBack->setObjectName("ClimbBack");
    ClimbKeep = buttons->addButton("&Keep", QDialogButtonBox::AcceptRole);
    ClimbKeep->setObjectName("ClimbKeep");
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(ClimbCaption);
    layout->addWidget(ClimbCandidates);
    layout->addLayout(rateRow);
    layout->addWidget(buttons);
    // Takes from these three the auto-default a QPushButton has in a dialog, by which a focused
    // button becomes the one Enter presses.
    for (QPushButton* b : {ClimbNext, ClimbBack, ClimbKeep}) b->setAutoDefault(false);
    connect(ClimbNext, &QPushButton::clicked, this, [this] { ClimbOn(); });
    connect(ClimbBack, &QPushButton::clicked, this, [this] { Back(); });
    // The box emits accepted for Keep's AcceptRole; it goes to Keep() rather than to accept(), so
    // that the candidate is stored before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Keep(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ClimbCandidates, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Play(ClimbCandidates->row(item)); });
    for (int k = 0; k < kClimbCandidates; ++k) {
        // Qt's digit key codes are consecutive, so k from 0 to 7 gives the keys 1 to 8. This holds
        // for at most nine candidates.
        auto* key = new QShortcut(QKeySequence(Qt::Key_1 + k), this);
        connect(key, &QShortcut::activated, this, [this, k] { Play(k); });
    }
}

void ClimbWindow::Begin(int n, const explore::Locks& locks, std::uint64_t seed) {
    slot_ = n;
    // A copy, which stays the base of every generation until the next Begin, whichever parents are
    // chosen.
    base_ = bank_[n];
    locks_ = locks;
    // Back must not reach the generations of an earlier patch.
    generations_.clear();
    ClimbSeed->setText(SeedText(seed));
    Draw({base_});
    show();
    raise();
    activateWindow();
}

void ClimbWindow::Draw(const std::vector<PatchRecord>& parents) {
    // Text that SeedOf cannot read draws from seed 0. With 100 in the field this generation is
    // drawn from 100, and the field moves on by eight to 108.
    const std::uint64_t seed = SeedOf(ClimbSeed->text()).value_or(0);
    generations_.push_back({seed, explore::Generation(base_, parents, locks_, ClimbRate->value() / 100.0, seed,
                                                       kClimbCandidates)});
    // Each candidate from seed + k: the next generation's seeds follow.
    ClimbSeed->setText(SeedText(seed + kClimbCandidates));
    LogLine("Climb: patch " + std::to_string(slot_) + ", generation " + std::to_string(Generation()) + ", seed " +
            std::to_string(seed));
    ShowGeneration();
}

void ClimbWindow::ShowGeneration() {
    ClimbCandidates->clear();
    for (int k = 0; k < kClimbCandidates; ++k) {
        auto* item = new QListWidgetItem(QStringLiteral("Candidate %1").arg(k + 1), ClimbCandidates);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The old row belonged to another generation. Marks are gone too, after Back as after a climb,
    // so Keep waits for a candidate to be played again.
    playing_ = -1;
    ClimbCaption->setText(QStringLiteral("Patch %1, generation %2, seed %3")
                              .arg(slot_)
                              .arg(Generation())
                              .arg(SeedText(generations_.back().seed)));
    // The first generation has to stay: Candidates() reads generations_.back(), which needs at
    // least one entry.
    ClimbBack->setEnabled(Generation() > 1);
    ClimbKeep->setEnabled(false);
}

void ClimbWindow::Play(int k) {
    if (k < 0 || k >= kClimbCandidates) return;
    playing_ = k;
    ClimbCandidates->setCurrentRow(k);
    ClimbKeep->setEnabled(true);
    live_.Play(Candidates()[k]);
}

// Bred from the marked candidates, or from the one played when none is
// marked, or from the generation's parent when none was played either.
void ClimbWindow::ClimbOn() {
    std::vector<PatchRecord> parents;
    for (int k = 0; k < kClimbCandidates; ++k)
        if (ClimbCandidates->item(k)->checkState() == Qt::Checked) parents.push_back(Candidates()[k]);
    // With candidates 2 and 5 marked and 3 played, the parents are 2 and 5; the played one is not
    // added to them.
    if (parents.empty() && playing_ >= 0) parents.push_back(Candidates()[playing_]);
    if (parents.empty()) parents.push_back(base_);
    Draw(parents);
}

void ClimbWindow::Back() {
    if (Generation() <= 1) return;
    // The seed field is left as it is, so climbing again draws from new seeds. To repeat a
    // generation, its seed has to be typed in again with the same parents and rate.
    generations_.pop_back();
    ShowGeneration();
}

void ClimbWindow::Keep() {
    if (playing_ < 0) return;
    bank_.SetPatch(slot_, Candidates()[playing_], ChangeSource::Explore, "Climb");
    LogLine("Climb: patch " + std::to_string(slot_) + " keeps candidate " + std::to_string(playing_ + 1) +
            " of generation " + std::to_string(Generation()));
    accept();
}

// QDialog brings accept, reject, Escape and the window's close button through here, so the playing
// ends whichever way the dialog is left.
void ClimbWindow::done(int result) {
    live_.EndPlay();
    QDialog::done(result);
}

}  // namespace tw::app
