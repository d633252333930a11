// The configuration layout: before a section shows its values, its step
// shows the boxes and controls that the patch's configuration uses and hides
// the others, moves the delay box and relabels the controls whose meaning
// the configuration or the delay mode changes.
#include <QString>
#include <initializer_list>
#include <string>

#include "common/Log.h"
#include "editor/ConfigLayout.h"
#include "editor/QuadEditor.h"
#include "patch/PatchBank.h"

namespace tw::editor {
namespace {

const QString kMultitap = QStringLiteral("Multitap");
constexpr std::uint8_t kMultitapMode = 3;

void SetVisible(std::initializer_list<QWidget*> widgets, bool visible) {
    for (QWidget* widget : widgets) widget->setVisible(visible);
}

const ConfigLayout& LayoutOfPatch(int n) { return LayoutOf(PatchBank[n].QuadConfig); }

}  // namespace

void QuadEditor::LayoutReverb(int n) {
    const ReverbLayout reverb = LayoutOfPatch(n).reverb;
    if (reverb == ReverbLayout::Keep) return;
    QuadReverb->setVisible(reverb != ReverbLayout::Hidden);
    if (reverb == ReverbLayout::Hidden) return;
    // The captions beside the in-mix bar stay.
    SetVisible({ReverbInput1, ReverbInMix, ReverbInMixVal}, reverb == ReverbLayout::AllControls);
}

// The multitap mode belongs to the one configuration that offers it: shown
// in any other, the patch falls back to mono (the 3-band EQ reverb has no
// delay at all and keeps its mode).
void QuadEditor::LayoutDelay(int n) {
    const ConfigLayout& layout = LayoutOfPatch(n);
    if (layout.delayLeft == 0) {
        PanelQuadDelay->hide();
        return;
    }
    PanelQuadDelay->show();
    PanelQuadDelay->move(layout.delayLeft, PanelQuadDelay->y());

    PatchRecord& patch = PatchBank[n];
    const int found = DelayMode->IndexOfItem(kMultitap);
    if (layout.multitap) {
        if (found < 0) DelayMode->AddItem(kMultitap);
        LogLine("Add multitap: " + std::to_string(found));
    } else {
        if (found >= 0) DelayMode->DeleteItem(found);
        LogLine("Hide multitap: " + std::to_string(found));
        if (patch.DelayMode == kMultitapMode) patch.DelayMode = 0;
    }

    const std::initializer_list<QWidget*> right = {DelayRight, DelayRightVal, DelayRightLabel,
                                                   DelayRighFBack, DelayRightFBackVal, DelayRightFBackLabel};
    switch (patch.DelayMode) {
        case 0:  // mono
        case 2:  // ping pong
            DelayTap->hide();
            DelayNonTap->show();
            SetVisible(right, false);
            DelayLeftLabel->SetCaption(QStringLiteral("Delay"));
            DelayLeftFBackLabel->SetCaption(QStringLiteral("FBack"));
            break;
        case 1:  // stereo
            DelayTap->hide();
            DelayNonTap->show();
            SetVisible(right, true);
            DelayLeftLabel->SetCaption(QStringLiteral("L.Delay"));
            DelayLeftFBackLabel->SetCaption(QStringLiteral("L.FB"));
            break;
        case kMultitapMode:
            DelayTap->show();
            DelayNonTap->hide();
            break;
        default:
            break;
    }
}

void QuadEditor::LayoutPitchArea(int n) {
    const PitchArea area = LayoutOfPatch(n).pitchArea;
    if (area == PitchArea::Keep) return;
    QuadPitch->setVisible(area == PitchArea::Pitch);
    QuadLeslie->setVisible(area == PitchArea::Leslie);
    QuadRingMod->setVisible(area == PitchArea::RingMod);
    QuadChorus->setVisible(area == PitchArea::Chorus);
}

void QuadEditor::LogPitchArea(int n) {
    if (const char* line = LayoutOfPatch(n).pitchLine) LogLine(line);
}

void QuadEditor::LayoutEq(int n) {
    const ConfigLayout& layout = LayoutOfPatch(n);
    PanelQuadEq3->setVisible(layout.eq3);
    if (layout.eq3) Eq3Mode->setVisible(layout.eq3Mode);
    QuadEq5->setVisible(layout.eq5);
    QuadGraphEq->setVisible(layout.graphicEq);
}

void QuadEditor::LayoutMix(int n) {
    const ConfigLayout& layout = LayoutOfPatch(n);
    SetVisible({Master, MixMaster, MixMasterVal}, layout.master);
    SetVisible({Pitch, MixPitch, MixPitchVal}, layout.mixPitch);
    if (layout.misc) LeslieRingModReson->SetCaption(QString::fromLatin1(layout.misc));
    SetVisible({MixLeslieRingModReson, LeslieRingModReson, MixLeslieRingModResonVal}, layout.misc != nullptr);
}

// Follows the selected item of PrePostEq, which the mix section has just set.
void QuadEditor::LayoutPreampEqMix(int) {
    SetVisible({MixPreampEq, PreAmpEq}, true);
    PreAmpEq->SetCaption(PrePostEq->ItemIndex() == 0 ? QStringLiteral("Preamp") : QStringLiteral("Eq"));
}

// Follows the configuration group, which ShowPatch has set from the record:
// a configuration beyond the last item shows as the last.
void QuadEditor::LayoutPreamp(int) {
    SetVisible({PreOutLevel, PreOutVal, PreOutLabel}, LayoutOf(QuadConfig->ItemIndex()).preampOut);
}

void QuadEditor::LayoutResonator(int n) {
    const PatchRecord& patch = PatchBank[n];
    const ResonatorLayout resonator = LayoutOf(patch.QuadConfig).resonator;
    QuadResonator->setVisible(resonator == ResonatorLayout::Shown ||
                              (resonator == ResonatorLayout::WithEqResonators && patch.EqMode == 1));
}

}  // namespace tw::editor
