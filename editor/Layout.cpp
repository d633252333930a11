// The configuration layout: before a section shows its values, its step
// shows the boxes and controls that the patch's configuration uses and hides
// the others, moves the delay box and relabels the controls whose meaning
// the configuration or the delay mode changes.
#include <QString>
#include <string>

#include "common/Log.h"
#include "editor/ConfigLayout.h"
#include "editor/QuadEditor.h"
#include "forms/Containers.h"
#include "forms/Zoom.h"

namespace tw::editor {
namespace {

const QString kMultitap = QStringLiteral("Multitap");

}  // namespace

ConfigLayout QuadEditor::LayoutOfPatch(int n) const { return LayoutOf(Shown(n).QuadConfig); }

void QuadEditor::SetVisible(std::initializer_list<const char*> names, bool visible) const {
    for (const char* name : names) Control(name)->setVisible(visible);
}

void QuadEditor::LayoutReverb(int n) {
    const ReverbLayout reverb = LayoutOfPatch(n).reverb;
    if (reverb == ReverbLayout::Keep) return;
    SetVisible({"QuadReverb"}, reverb != ReverbLayout::Hidden);
    if (reverb == ReverbLayout::Hidden) return;
    // The captions beside the in-mix bar stay.
    SetVisible({"ReverbInput1", "ReverbInMix", "ReverbInMixVal"}, reverb == ReverbLayout::AllControls);
}

// The multitap mode belongs to the one configuration that offers it (the
// display's rules have made any other patch's multitap mode mono). A mode
// beyond the list shows both channels' delays, as the record holds them.
void QuadEditor::LayoutDelay(int n) {
    const ConfigLayout layout = LayoutOfPatch(n);
    QWidget* delay = Control("PanelQuadDelay");
    if (!layout.delay) {
        delay->hide();
        return;
    }
    delay->show();
    forms::MoveInDesign(delay, {layout.delayLeft, forms::DesignPlace(delay).y()});  // at the panel's zoom

    const PatchRecord& patch = Shown(n);
    const int found = DelayMode->IndexOfItem(kMultitap);
    if (layout.multitap) {
        if (found < 0) DelayMode->AddItem(kMultitap);
        LogLine("Add multitap: " + std::to_string(found));
    } else {
        if (found >= 0) DelayMode->DeleteItem(found);
        LogLine("Hide multitap: " + std::to_string(found));
    }

    const auto right = {"DelayRight", "DelayRightVal", "DelayRightLabel",
                        "DelayRighFBack", "DelayRightFBackVal", "DelayRightFBackLabel"};
    auto* leftLabel = Control<forms::Label>("DelayLeftLabel");
    auto* leftFBackLabel = Control<forms::Label>("DelayLeftFBackLabel");
    switch (patch.DelayMode) {
        case 0:  // mono
        case 2:  // ping pong
            SetVisible({"DelayTap"}, false);
            SetVisible({"DelayNonTap"}, true);
            SetVisible(right, false);
            leftLabel->SetCaption(QStringLiteral("Delay"));
            leftFBackLabel->SetCaption(QStringLiteral("FBack"));
            break;
        default:  // stereo, or none of the modes
            SetVisible({"DelayTap"}, false);
            SetVisible({"DelayNonTap"}, true);
            SetVisible(right, true);
            leftLabel->SetCaption(QStringLiteral("L.Delay"));
            leftFBackLabel->SetCaption(QStringLiteral("L.FB"));
            break;
        case kMultitapMode:
            SetVisible({"DelayTap"}, true);
            SetVisible({"DelayNonTap"}, false);
            break;
    }
}

void QuadEditor::LayoutPitchArea(int n) {
    const PitchArea area = LayoutOfPatch(n).pitchArea;
    if (area == PitchArea::Keep) return;
    SetVisible({"QuadPitch"}, area == PitchArea::Pitch);
    SetVisible({"QuadLeslie"}, area == PitchArea::Leslie);
    SetVisible({"QuadRingMod"}, area == PitchArea::RingMod);
    SetVisible({"QuadChorus"}, area == PitchArea::Chorus);
}

void QuadEditor::LogPitchArea(int n) {
    if (const char* line = LayoutOfPatch(n).pitchLine) LogLine(line);
}

void QuadEditor::LayoutEq(int n) {
    const ConfigLayout& layout = LayoutOfPatch(n);
    SetVisible({"PanelQuadEq3"}, layout.eq3);
    if (layout.eq3) Eq3Mode->setVisible(layout.eq3Mode);
    SetVisible({"QuadEq5"}, layout.eq5);
    SetVisible({"QuadGraphEq"}, layout.graphicEq);
}

void QuadEditor::LayoutMix(int n) {
    const ConfigLayout& layout = LayoutOfPatch(n);
    SetVisible({"Master", "MixMaster", "MixMasterVal"}, layout.master);
    SetVisible({"Pitch", "MixPitch", "MixPitchVal"}, layout.mixPitch);
    if (layout.misc) Control<forms::Label>("LeslieRingModReson")->SetCaption(QString::fromLatin1(layout.misc));
    SetVisible({"MixLeslieRingModReson", "LeslieRingModReson", "MixLeslieRingModResonVal"}, layout.misc != nullptr);
}

// Only 0 is pre: the unit reads any other value as post.
void QuadEditor::LayoutPreampEqMix(int n) {
    SetVisible({"MixPreampEq", "PreAmpEq"}, true);
    Control<forms::Label>("PreAmpEq")->SetCaption(Shown(n).PrePostEq == 0 ? QStringLiteral("Preamp")
                                                                           : QStringLiteral("Eq"));
}

void QuadEditor::LayoutPreamp(int n) {
    SetVisible({"PreOutLevel", "PreOutVal", "PreOutLabel"}, LayoutOfPatch(n).preampOut);
}

void QuadEditor::LayoutResonator(int n) {
    const PatchRecord& patch = Shown(n);
    const ConfigLayout layout = LayoutOf(patch.QuadConfig);
    QWidget* box = Control("QuadResonator");
    const bool shown = layout.resonator == ResonatorLayout::Shown ||
                       (layout.resonator == ResonatorLayout::WithEqResonators && patch.EqMode == 1);
    box->setVisible(shown);
    if (!shown) return;
    const Rect& at = layout.resonatorPlace;
    forms::PlaceInDesign(box, {at.left, at.top, at.width, at.height});  // at the panel's zoom
}

}  // namespace tw::editor
