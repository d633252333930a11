#pragma once
// The patch editor on the main window's panel: every editor control, the
// display of a patch from the bank, the choice of the current patch and the
// editing handlers. The bank is the only store, changed only through its one
// path. The current patch is the one on screen: every edit goes there, and a
// number typed in the patch number box chooses a patch only once confirmed.
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/ConfigLayout.h"
#include "editor/ControlIndex.h"
#include "forms/Buttons.h"
#include "forms/ComboBox.h"
#include "forms/Containers.h"
#include "forms/EditBox.h"
#include "forms/RadioGroup.h"
#include "forms/TrackBar.h"
#include "forms/UpDown.h"

#include "patch/BankDocument.h"

namespace tw::editor {

// A sender of QuadParamChange with a rule of its own, and what it does to
// patch n.
struct ParamAction {
    QObject* sender;
    std::function<void(int n)> run;
};

class QuadEditor {
public:
    QuadEditor(QWidget* panel, BankDocument& bank);
    ~QuadEditor();
    QuadEditor(const QuadEditor&) = delete;
    QuadEditor& operator=(const QuadEditor&) = delete;

    // Patch display: the patch number box first, then the name, the
    // configuration and the sections in this order.
    void ShowPatch(int n);
    void ShowReverbSection(int n);
    void ShowDelaySection(int n);
    void ShowPitchSection(int n);
    void ShowEqSection(int n);
    void ShowMixSection(int n);
    void ShowPreampEqMix(int n);
    void ShowModSection(int n);
    void ShowPreampSection(int n);
    void ShowResonatorSection(int n);
    void ShowTap(int n);
    // The name box's text before any patch is shown.
    void ShowNoPatchName();
    // Listeners hear at the end of ShowPatch(n), whoever asked for it, in
    // the order they were added; they stay for the editor's life.
    void ListenShown(std::function<void(int n)> listener) { shownListeners_.push_back(std::move(listener)); }
    // Listeners hear what showing a patch stored on purpose, as a sentence
    // ("Patch 4: Multitap is not available in ..."), once it is stored.
    void ListenStoredOnShowing(std::function<void(const std::string& text)> listener) {
        storedListeners_.push_back(std::move(listener));
    }

    // Shows record as patch n in place of the bank's record, storing nothing:
    // the editing controls are disabled and no edit is taken until
    // EndShowInstead, or until another patch is shown. Showing patch n again
    // meanwhile shows record.
    void ShowInstead(int n, const PatchRecord& record);
    // The editing controls back, showing nothing again.
    void EndShowInstead();
    bool ShowsInstead() const { return instead_.has_value(); }
    // While read-only, the editing controls are disabled and no edit is
    // taken; patches can still be chosen and shown.
    void SetReadOnly(bool readOnly);

    // Puts the modulation target names into their list, once at start-up.
    void FillModTargets();

    // The patch in the patch number box, or nothing when it holds no number.
    std::optional<int> CurrentPatch() const;
    // The patch on screen, where every edit goes; nothing before the first.
    std::optional<int> ShownPatch() const { return shown_; }
    // Puts the shown patch's number back in the patch number box, in place of
    // a number typed and not confirmed.
    void RestorePatchNumber();

    // Patch selection
    void QuadPatchNumKeyDown(QObject* sender, int key);
    void QuadPatchNumExit(QObject* sender);
    void UpDownQuadPatchClick(QObject* sender);

    // Parameter editing
    void QuadParamChange(QObject* sender);
    void BarChange(QObject* sender);
    void DelayModeClick(QObject* sender);
    void ResNumberKeyDown(QObject* sender, int key);
    void ResNumberExit(QObject* sender);
    void TapNumberChange(QObject* sender);

    // The caption the user reads for the control of that name ("Comp" for
    // the bar PreComp); the name itself for a control without one.
    QString CaptionOf(std::string_view name) const;

    // Any editor control, by its name.
    template <typename T = QWidget>
    T* Control(std::string_view name) const {
        return controls_.Find<T>(name);
    }

private:
    // Raised while the display sets the controls: the controls that show a
    // field store only what the user sets, never what the display sets.
    class ShowingPatch {
    public:
        explicit ShowingPatch(int& depth) : depth_(depth) { ++depth_; }
        ~ShowingPatch() { --depth_; }
        ShowingPatch(const ShowingPatch&) = delete;
        ShowingPatch& operator=(const ShowingPatch&) = delete;

    private:
        int& depth_;
    };

    void BindEvents();
    std::vector<ParamAction> ParamActions();

    // The user's edit of patch n: change works on a copy of its record,
    // which then takes the bank's one path named by the control. Nothing is
    // stored while the display sets the controls or shows a record instead.
    template <typename Change>
    void Edit(int n, const QObject* control, Change change) {
        if (showing_ || instead_ || readOnly_) return;
        PatchRecord record = bank_[n];
        change(record);
        bank_.SetPatch(n, record, ChangeSource::Editor, control->objectName().toStdString());
    }
    ConfigLayout LayoutOfPatch(int n) const;
    // What showing or editing stored on purpose, to the log and the listeners.
    void Announce(const std::string& text) const;
    // The record the display shows as patch n: the bank's, or the one
    // shown instead.
    const PatchRecord& Shown(int n) const { return instead_ && instead_->slot == n ? instead_->record : bank_[n]; }
    void EnableEditing(bool enabled) const;

    // The table-driven controls of a section: bars, radio groups, check boxes.
    void ShowControls(Section section, int n);
    // A radio group's field: its item, or no item and a mark with the value
    // when the value is none of its items.
    static void ShowItem(forms::RadioGroup* group, int value);
    // Enabled, or disabled with the hint that says why, as the unit keeps the
    // shown record's byte at offset or not (carried: CarriedBytes of it).
    static void ShowKept(QWidget* control, QWidget* box, std::size_t offset, const QString& hint,
                         const std::array<bool, kPatchRecordSize>& carried);
    // The array element that the field's number box picks; 0 for a plain
    // field, nothing while the box holds no number.
    std::optional<int> ElementOf(Element element) const;
    void SetVisible(std::initializer_list<const char*> names, bool visible) const;

    // The configuration layout, one step per section. The pitch area's line
    // goes into the log between the values it comes before and after.
    void LayoutReverb(int n);
    void LayoutDelay(int n);
    void LayoutPitchArea(int n);
    void LogPitchArea(int n);
    void LayoutEq(int n);
    void LayoutMix(int n);
    void LayoutPreampEqMix(int n);
    void LayoutPreamp(int n);
    void LayoutResonator(int n);

    // The mix section's output modulation: the radio buttons and the six
    // depth and speed controls they enable.
    void ShowModType(const PatchRecord& patch);
    void EnableDepthAndSpeed(bool enabled);

    QWidget* const panel_;
    BankDocument& bank_;
    const ControlIndex controls_;
    int showing_ = 0;
    bool readOnly_ = false;
    struct Instead {
        int slot;
        PatchRecord record;
    };
    std::optional<Instead> instead_;
    std::optional<int> shown_;  // the patch on screen
    std::vector<std::function<void(int n)>> shownListeners_;
    std::vector<std::function<void(const std::string&)>> storedListeners_;
    std::unique_ptr<QObject> numberWatch_;  // puts back an unconfirmed patch number

    // A change from elsewhere than the controls to the current patch shows
    // it again: whoever stores never has to.
    void Heard(const BankChange& change);

public:
    // The controls with rules of their own, which the code names.
    forms::MaskEdit* const QuadPatchNum = Control<forms::MaskEdit>("QuadPatchNum");
    forms::UpDown* const UpDownQuadPatch = Control<forms::UpDown>("UpDownQuadPatch");
    forms::EditBox* const EditQuadPatchName = Control<forms::EditBox>("EditQuadPatchName");
    forms::RadioGroup* const QuadConfig = Control<forms::RadioGroup>("QuadConfig");
    forms::RadioGroup* const PrePostEq = Control<forms::RadioGroup>("PrePostEq");
    forms::TrackBar* const MixPreampEq = Control<forms::TrackBar>("MixPreampEq");
    forms::EditBox* const MixPreampEqVal = Control<forms::EditBox>("MixPreampEqVal");
    forms::TrackBar* const MixLeslieRingModReson = Control<forms::TrackBar>("MixLeslieRingModReson");
    forms::EditBox* const MixLeslieRingModResonVal = Control<forms::EditBox>("MixLeslieRingModResonVal");
    forms::RadioButton* const MixModNone = Control<forms::RadioButton>("MixModNone");
    forms::RadioButton* const MixModTrem = Control<forms::RadioButton>("MixModTrem");
    forms::RadioButton* const MixModPan = Control<forms::RadioButton>("MixModPan");
    forms::MaskEdit* const ModNumber = Control<forms::MaskEdit>("ModNumber");
    forms::MaskEdit* const ModSource = Control<forms::MaskEdit>("ModSource");
    forms::UpDown* const UpDownModSource = Control<forms::UpDown>("UpDownModSource");
    forms::ComboBox* const ModTarget = Control<forms::ComboBox>("ModTarget");
    forms::RadioGroup* const DelayMode = Control<forms::RadioGroup>("DelayMode");
    forms::MaskEdit* const TapNumber = Control<forms::MaskEdit>("TapNumber");
    forms::Label* const MixModTypeMark = Control<forms::Label>("MixModTypeMark");
    forms::RadioGroup* const Eq3Mode = Control<forms::RadioGroup>("Eq3Mode");
    forms::RadioGroup* const Eq5Mode = Control<forms::RadioGroup>("Eq5Mode");
    forms::MaskEdit* const ResNumber = Control<forms::MaskEdit>("ResNumber");
    forms::UpDown* const ResUpDown = Control<forms::UpDown>("ResUpDown");

private:
    const std::vector<ParamAction> paramActions_ = ParamActions();  // after the controls it names
};

}  // namespace tw::editor
