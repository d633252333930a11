/*
 * Runs the Edit menu's exploration commands on the editor's current patch. Each one takes the
 * ticked locks and a seed or a position, has the explore functions make a new record, and stores
 * it through the bank document, so that the undo history sees it. Randomise, Nudge and Climb draw
 * on one running seed, randomSeed_, which moves on with each use and is logged so that a result
 * can be drawn again. Randomise Again relies on last_ matching the history's present state. Morph
 * and Climb only open here; their windows do the storing.
 */
#include "app/explore/Exploration.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <cstring>
#include <random>
#include <string>

#include "app/explore/ClimbWindow.h"
#include "app/explore/MorphWindow.h"
#include "app/explore/Seeds.h"
#include "app/settings/SettingKeys.h"
#include "common/Log.h"
#include "explore/Tools.h"

namespace tw::app {
namespace {

using explore::kLocks;
using explore::Lock;

// The panel's boxes and the lock each one's context menu offers.
struct BoxLock {
    // The widget's object name, which CreateLocks looks up under the window; a name it does not
    // find is passed over.
    const char* box;
    Lock lock;
};
// Boxes may share a lock: QuadPitch, QuadLeslie, QuadRingMod and QuadChorus all offer the one
// Pitch item, so a tick made at one of them shows at the other three.
constexpr BoxLock kBoxLocks[] = {
    {"QuadConfig", Lock::Configuration}, {"PanelQuadPreamp", Lock::Preamp}, {"PanelQuadMod", Lock::Modulation},
    {"PanelQuadMix", Lock::Mix},         {"PanelQuadDelay", Lock::Delay},   {"QuadPitch", Lock::Pitch},
    {"QuadLeslie", Lock::Pitch},         {"QuadRingMod", Lock::Pitch},      {"QuadChorus", Lock::Pitch},
    {"QuadReverb", Lock::Reverb},        {"QuadGraphEq", Lock::Eq},         {"QuadEq5", Lock::Eq},
    {"PanelQuadEq3", Lock::Eq},
};

// Compares raw bytes, padding included, which suits a record only while it is plain data without
// pointers.
bool Same(const PatchRecord& a, const PatchRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// The two factories capture this and use bank_ and live_, which are declared after Morph and Climb
// and so are not yet bound when the lambdas are made. They may therefore run only once
// construction is over, as they do when a window is first opened.
Exploration::Exploration(BankSession& bank, editor::QuadEditor& editor, LiveAudition& live, QMainWindow& window,
                         forms::Menu& editMenu)
    : Morph([this] { return std::make_unique<MorphWindow>(bank_.Document(), live_, nullptr); }),
      Climb([this] { return std::make_unique<ClimbWindow>(bank_.Document(), live_, nullptr); }),
      bank_(bank),
      editor_(editor),
      live_(live),
      window_(window),
      randomSeed_(std::random_device{}()) {
    editMenu.addSeparator();
    EditLocks = editMenu.AddMenu("EditLocks", "&Locks");
    // Needs EditLocks, which it fills with the items.
    CreateLocks(window);
    struct Command {
        // The public member that receives the action made in the loop below, so that one row both
        // creates a command and makes it reachable by name.
        QAction* Exploration::*action;
        const char* name;
        const char* caption;
        QKeySequence key;
        void (Exploration::*run)();
    };
    // Ctrl+R and Ctrl+Shift+R read from the unit (the Unit menu): the
    // randomise keys add Alt.
    const Command commands[] = {
        {&Exploration::EditRandomise, "EditRandomise", "R&andomise", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R),
         &Exploration::Randomise},
        {&Exploration::EditRandomiseAgain, "EditRandomiseAgain", "Randomise A&gain",
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_R), &Exploration::RandomiseAgain},
        {&Exploration::EditRandomAmount, "EditRandomAmount", "Random A&mount...", {},
         &Exploration::ChooseRandomAmount},
        {&Exploration::EditNudge, "EditNudge", "&Nudge...", {}, &Exploration::Nudge},
        {&Exploration::EditMorph, "EditMorph", "Morp&h...", {}, &Exploration::OpenMorph},
        {&Exploration::EditClimb, "EditClimb", "Clim&b...", {}, &Exploration::OpenClimb},
    };
    for (const Command& c : commands) {
        auto* action = new QAction(QString::fromLatin1(c.caption), &window);
        action->setObjectName(c.name);
        action->setShortcut(c.key);
        // The member pointer is copied into the lambda because commands is gone when the
        // constructor returns. The connection is tied to window, not to this object, so this
        // object has to last as long as the actions can be triggered.
        QObject::connect(action, &QAction::triggered, &window, [this, run = c.run] { (this->*run)(); });
        editMenu.addAction(action);
        this->*c.action = action;
    }
}

// Defined here, where MorphWindow and ClimbWindow are complete types; the header only declares
// them, and destroying the Lazy members needs the whole class.
Exploration::~Exploration() = default;

// Makes one item for each row of kLocks, so that LockItems[i] and kLocks[i] are the same lock; the
// toggle handler and Locks() both count on that. The setting keeps names, not positions, so a
// changed order of the rows does not move a remembered tick to another lock.
void Exploration::CreateLocks(QMainWindow& window) {
    const QStringList locked = settings::ExploreLocks.Get();
    for (const explore::LockRow& row : kLocks) {
        QAction* item = EditLocks->AddItem(qPrintable(QStringLiteral("Lock%1").arg(row.name)),
                                           QStringLiteral("Lock %1").arg(QString::fromLatin1(row.caption)));
        item->setCheckable(true);
        item->setChecked(locked.contains(QString::fromLatin1(row.name)));
        // Connected after setChecked, so that restoring the ticks does not write the setting back
        // while LockItems is still being filled. Later, each toggle writes the whole list of
        // ticked names anew.
        QObject::connect(item, &QAction::toggled, &window, [this] {
            QStringList names;
            for (std::size_t i = 0; i < LockItems.size(); ++i)
                if (LockItems[i]->isChecked()) names << QString::fromLatin1(kLocks[i].name);
            settings::ExploreLocks.Set(names);
        });
        LockItems.push_back(item);
    }
    for (const BoxLock& b : kBoxLocks)
        if (auto* box = window.findChild<QWidget*>(QString::fromLatin1(b.box))) {
            // With this policy Qt shows the widget's own actions as its context menu. The action
            // is the same object as in the Edit menu, so the two ticks cannot differ.
            box->setContextMenuPolicy(Qt::ActionsContextMenu);
            // Indexes by the enum's value, which is right only while kLocks lists the locks in the
            // order of the Lock enum.
            box->addAction(LockItems[static_cast<std::size_t>(b.lock)]);
        }
}

explore::Locks Exploration::Locks() const {
    explore::Locks locks = explore::Locks::None();
    for (std::size_t i = 0; i < LockItems.size(); ++i) locks.Set(kLocks[i].lock, LockItems[i]->isChecked());
    return locks;
}

// The stored value may lie outside the range: 250 counts as 100, and -5 as 0.
int Exploration::RandomAmount() const { return std::clamp(settings::RandomAmount.Get(), 0, 100); }

void Exploration::Randomise() {
    const std::optional<int> n = editor_.CurrentPatch();
    if (!n) return;
    DrawInto(*n, bank_.Document()[*n]);
}

// The last draw undone and a new one made from what it replaced: the step
// the history holds is the new draw's alone.
void Exploration::RandomiseAgain() {
    const std::optional<int> n = editor_.CurrentPatch();
    QUndoStack& stack = bank_.History().Stack();
    // The index alone is not enough. Say the draw left it at 5: one undo and some other edit bring
    // it to 5 again, but the patch then differs from last_->after, and a plain Randomise is made
    // instead of undoing that edit.
    if (!last_ || !n || *n != last_->slot || stack.index() != last_->step ||
        !Same(bank_.Document()[*n], last_->after)) {
        Randomise();
        return;
    }
    // A copy, because DrawInto assigns last_ anew.
    const PatchRecord before = last_->before;
    // From index 5 this goes back to 4; the new draw's push discards the undone step and makes the
    // index 5 again.
    stack.undo();
    DrawInto(*n, before);
}

void Exploration::DrawInto(int n, const PatchRecord& before) {
    const std::uint64_t seed = randomSeed_++;
    const PatchRecord after = explore::Randomised(before, Locks(), RandomAmount() / 100.0, seed);
    QUndoStack& stack = bank_.History().Stack();
    // Taken before the change, to tell whether it made a step. From 4 to 5, last_ remembers 5; if
    // it stays 4, last_ is cleared and Randomise Again acts as Randomise.
    const int step = stack.index();
    bank_.Document().SetPatch(n, after, ChangeSource::Explore, "Randomise");
    // A draw that changed nothing made no step to undo again.
    last_ = stack.index() != step ? std::optional(Drawn{n, before, after, stack.index()}) : std::nullopt;
    const std::string line = "Randomise: patch " + std::to_string(n) + ", seed " + std::to_string(seed);
    LogLine(line);
    window_.statusBar()->showMessage(QString::fromStdString(line), 5000);
}

void Exploration::ChooseRandomAmount() {
    QDialog dialog(&window_);
    dialog.setObjectName("FormRandomAmount");
    dialog.setWindowTitle("Random Amount");
    auto* layout = new QFormLayout(&dialog);
    auto* amount = new QSpinBox(&dialog);
    amount->setObjectName("RandomAmount");
    amount->setRange(0, 100);
    amount->setSuffix("%");
    amount->setValue(RandomAmount());
    auto* seed = new QLineEdit(SeedText(randomSeed_), &dialog);
    seed->setObjectName("RandomSeed");
    layout->addRow("&Amount:", amount);
    layout->addRow("Next &seed:", seed);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Cancel leaves both the amount and the seed as they were.
    if (dialog.exec() != QDialog::Accepted) return;
    settings::RandomAmount.Set(amount->value());
    // A seed that cannot be read keeps the present one. Unlike the amount, the seed is not written
    // to the settings.
    if (const std::optional<std::uint64_t> s = SeedOf(seed->text())) randomSeed_ = *s;
}

void Exploration::Nudge() {
    const std::optional<int> n = editor_.CurrentPatch();
    if (!n) return;
    QDialog dialog(&window_);
    dialog.setObjectName("FormNudge");
    dialog.setWindowTitle("Nudge");
    auto* layout = new QFormLayout(&dialog);
    auto* target = new QSpinBox(&dialog);
    target->setObjectName("NudgeTarget");
    target->setRange(0, kBankSize - 1);
    // Starts on a patch other than the current one: 1 when that is patch 0, otherwise 0.
    target->setValue(*n == 0 ? 1 : 0);
    // Or the patch chosen in the collection, when one is.
    const std::optional<PatchRecord> chosen = collectionPatch_ ? collectionPatch_() : std::nullopt;
    auto* fromCollection = new QCheckBox("The patch chosen in the &collection", &dialog);
    fromCollection->setObjectName("NudgeFromCollection");
    // There is nothing to choose when OfferCollection has not been called or its function returns
    // no patch.
    fromCollection->setEnabled(chosen.has_value());
    QObject::connect(fromCollection, &QCheckBox::toggled, target, &QWidget::setDisabled);
    auto* amount = new QSpinBox(&dialog);
    amount->setObjectName("NudgeAmount");
    amount->setRange(0, 100);
    amount->setSuffix("%");
    amount->setValue(25);
    auto* toward = new QRadioButton("&Toward", &dialog);
    toward->setObjectName("NudgeToward");
    // Radio buttons with the same parent exclude each other, so reading Away alone is enough
    // below.
    toward->setChecked(true);
    auto* away = new QRadioButton("A&way", &dialog);
    away->setObjectName("NudgeAway");
    auto* seed = new QLineEdit(SeedText(randomSeed_), &dialog);
    seed->setObjectName("NudgeSeed");
    layout->addRow("&Patch:", target);
    layout->addRow(fromCollection);
    layout->addRow("&Amount:", amount);
    layout->addRow(toward);
    layout->addRow(away);
    layout->addRow("&Seed:", seed);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return;
    // An unreadable seed falls back to the running one. After a nudge from seed 41 the next
    // command starts at 42, even when 41 was typed in by hand.
    const std::uint64_t s = SeedOf(seed->text()).value_or(randomSeed_);
    randomSeed_ = s + 1;
    const BankDocument& bank = bank_.Document();
    const bool collected = fromCollection->isChecked() && chosen;
    const PatchRecord after =
        explore::Nudged(bank[*n], collected ? *chosen : bank[target->value()], Locks(), amount->value() / 100.0,
                        away->isChecked() ? explore::Direction::Away : explore::Direction::Toward, s);
    // last_ is left alone: RandomiseAgain sees from the index and the bytes that the patch has
    // changed since its draw.
    bank_.Document().SetPatch(*n, after, ChangeSource::Explore, "Nudge");
    LogLine("Nudge: patch " + std::to_string(*n) + (away->isChecked() ? " away from " : " toward ") +
            (collected ? "the collection's patch" : "patch " + std::to_string(target->value())) + ", seed " +
            std::to_string(s));
}

void Exploration::OpenMorph() {
    if (const std::optional<int> n = editor_.CurrentPatch()) Morph->Begin(*n, Locks());
}

void Exploration::OpenClimb() {
    // The window counts on from this seed in its own field, so randomSeed_ moves by one however
    // many generations are bred.
    if (const std::optional<int> n = editor_.CurrentPatch()) Climb->Begin(*n, Locks(), randomSeed_++);
}

}  // namespace tw::app
