#include "editor/QuadEditor.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <string>

#include "common/Log.h"
#include "editor/BoxNumbers.h"
#include "editor/FormTables.h"

namespace tw::editor {
namespace {

// A number typed in the patch number box and not confirmed goes as soon as
// the user acts anywhere else in the window, even where the focus stays
// (a wheel turned over a bar, an arrow clicked): the box then shows the
// patch on screen again, as Escape does.
class PatchNumberWatch : public QObject {
public:
    PatchNumberWatch(QWidget* box, QWidget* upDown, std::function<void()> restore)
        : box_(box), upDown_(upDown), restore_(std::move(restore)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::Wheel) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != box_->window()) return false;
        if (widget == box_ || widget == upDown_ || upDown_->isAncestorOf(widget)) return false;
        restore_();
        return false;
    }

private:
    QWidget* box_;
    QWidget* upDown_;
    std::function<void()> restore_;
};

}  // namespace

QuadEditor::QuadEditor(QWidget* panel, BankDocument& bank) : panel_(panel), bank_(bank), controls_(panel) {
    BindEvents();
    bank_.Listen([this](const BankChange& change) { Heard(change); });
    numberWatch_ = std::make_unique<PatchNumberWatch>(QuadPatchNum, UpDownQuadPatch, [this] { RestorePatchNumber(); });
}

QuadEditor::~QuadEditor() = default;

void QuadEditor::Heard(const BankChange& change) {
    const std::optional<int> current = ShownPatch();
    if (!current || change.source == ChangeSource::Editor || change.source == ChangeSource::Display) return;
    const int n = *current;
    const bool touched = std::any_of(change.changed.begin(), change.changed.end(),
                                     [n](const SlotChange& s) { return s.slot == n; }) ||
                         std::find(change.given.begin(), change.given.end(), n) != change.given.end();
    if (touched) ShowPatch(n);
}

// Bound once every control exists and holds its first text, so that building
// the form raises nothing.
void QuadEditor::BindEvents() {
    const forms::NotifyEvent paramChange = [this](QObject* sender) { QuadParamChange(sender); };
    const forms::NotifyEvent barChange = [this](QObject* sender) { BarChange(sender); };

    for (const BoundBar& b : controls_.Bars()) {
        if (b.row->event == BarEvent::QuadParamChange) b.bar->OnChange = paramChange;
        if (b.row->event == BarEvent::BarChange) b.bar->OnChange = barChange;
    }
    for (const BoundRadioGroup& g : controls_.RadioGroups()) {
        if (g.row->event == RadioEvent::QuadParamChange) g.group->OnClick = paramChange;
        if (g.row->event == RadioEvent::DelayModeClick) g.group->OnClick = [this](QObject* s) { DelayModeClick(s); };
    }
    for (const BoundCheckBox& c : controls_.CheckBoxes()) c.box->OnClick = paramChange;
    for (forms::EditBox* box : std::initializer_list<forms::EditBox*>{EditQuadPatchName, ModNumber, ModSource})
        box->OnChange = paramChange;
    for (forms::RadioButton* type : {MixModNone, MixModTrem, MixModPan}) type->OnClick = paramChange;
    ModTarget->OnChange = paramChange;
    // Another tap number changes what the tap bars show and stores nothing, so it bypasses
    // QuadParamChange.
    TapNumber->OnChange = [this](QObject* s) { TapNumberChange(s); };

    QuadPatchNum->OnKeyDown = [this](QObject* s, int key) { QuadPatchNumKeyDown(s, key); };
    QuadPatchNum->OnExit = [this](QObject* s) { QuadPatchNumExit(s); };
    UpDownQuadPatch->OnClick = [this](QObject* s) { UpDownQuadPatchClick(s); };
    ResUpDown->OnClick = [this](QObject* s) { UpDownQuadPatchClick(s); };
    ResNumber->OnKeyDown = [this](QObject* s, int key) { ResNumberKeyDown(s, key); };
    ResNumber->OnExit = [this](QObject* s) { ResNumberExit(s); };
}

void QuadEditor::FillModTargets() {
    QStringList names;
    // An item's place in this list is the byte stored in ModTarget, so the order of the names must
    // hold: choosing the third name stores 2.
    for (const char* name : ModTargetNames()) names << QString::fromLatin1(name);
    ModTarget->SetItems(names);
}

std::optional<int> QuadEditor::CurrentPatch() const {
    const std::optional<int> n = BoxNumber(QuadPatchNum);
    // The handlers index the bank with this result unchecked, so a number outside 0 to kBankSize -
    // 1 has to end here, just as an empty box does.
    if (!n || *n < 0 || *n >= kBankSize) return std::nullopt;
    return n;
}

void QuadEditor::RestorePatchNumber() {
    if (shown_) QuadPatchNum->SetText(QString::number(*shown_));
}

// A tap number beyond the taps picks none: the tap controls stay as they
// are. A modulation slot number of 0 or 9 stays inside the slots.
std::optional<int> QuadEditor::ElementOf(Element element) const {
    if (element == Element::None) return 0;
    const std::optional<int> number = BoxNumber(element == Element::Tap ? TapNumber : ModNumber);
    if (!number) return std::nullopt;
    if (element == Element::Tap && (*number < 1 || *number > kSlots)) return std::nullopt;
    return SlotIndex(*number);
}

// PageUp and PageDown step the patch as the up-down's arrows do.
void QuadEditor::QuadPatchNumKeyDown(QObject* sender, int key) {
    if (key == forms::kKeyEnter) QuadPatchNumExit(sender);
    if (key == forms::kKeyEscape) RestorePatchNumber();
    if (key == forms::kKeyPageUp) UpDownQuadPatch->Click(true);
    if (key == forms::kKeyPageDown) UpDownQuadPatch->Click(false);
}

void QuadEditor::QuadPatchNumExit(QObject*) {
    const std::string text = QuadPatchNum->Text().toStdString();
    LogLine("Quad Patch [" + text + "] selected");
    const std::optional<int> n = CurrentPatch();
    // The controls keep showing the previous patch, but edits are dropped as well until the box
    // names a patch again.
    if (!n) {
        LogLine("No patch shown: the patch number box holds no patch number");
        return;
    }
    ShowPatch(*n);
}

// The up-down has already stepped the box's number, wrapping round at the
// ends; the resonator's up-down leaves it, so the same patch is shown again.
void QuadEditor::UpDownQuadPatchClick(QObject* sender) { QuadPatchNumExit(sender); }

}  // namespace tw::editor
