// Showing a patch of the bank on the editor. Setting a bar from here raises
// no event; selecting a radio item, ticking a box or changing a text raises
// its event when the value changes, and the handlers then act on the patch
// named by the patch number box, which is therefore set first.
#include <QString>

#include "editor/BoxNumbers.h"
#include "editor/PatchName.h"
#include "editor/QuadEditor.h"
#include "editor/ValueControls.h"
#include "patch/PatchBank.h"

namespace tw::editor {
namespace {

constexpr int kSampling = 7;  // the configuration without master or preamp output level

bool Visible(const QWidget* widget) { return !widget->isHidden(); }

}  // namespace

void QuadEditor::ShowPatch(int n) {
    if (n < 0 || n >= kBankSize) return;  // no such patch in the bank
    const PatchRecord& patch = PatchBank[n];
    QuadPatchNum->SetText(QString::number(n));
    EditQuadPatchName->SetText(PatchNameText(patch.Name));
    QuadConfig->SetItemIndex(patch.QuadConfig);
    ShowReverbSection(n);
    ShowDelaySection(n);
    ShowPitchSection(n);
    ShowEqSection(n);
    ShowMixSection(n);
    ShowModSection(n);
    ShowPreampSection(n);
    ShowResonatorSection(n);
}

void QuadEditor::ShowReverbSection(int n) {
    LayoutReverb(n);
    if (!Visible(QuadReverb)) return;
    const PatchRecord& p = PatchBank[n];
    ReverbType->SetItemIndex(p.ReverbType);
    ReverbInput1->SetItemIndex(p.ReverbInput1);
    ReverbInput2->SetItemIndex(p.ReverbInput2);
    ShowBarInverted(ReverbPreDelay, ReverbPreDelayVal, p.ReverbPreDelay, 1);
    ShowBarSigned(ReverbInMix, ReverbInMixVal, p.ReverbInMix);
    ShowBarSigned(ReverbPreMix, ReverbPreMixVal, p.ReverbPreMix);
    ShowBarInverted(ReverbLowDecay, ReverbLowDecayVal, p.ReverbLowDecay, 0);
    ShowBarInverted(ReverbHighDecay, ReverbHighDecayVal, p.ReverbHighDecay, 0);
    ShowBarInverted(ReverbDecay, ReverbDecayVal, p.ReverbDecay, 0);
    ShowBarInverted(ReverbDiffusion, ReverbDiffusionVal, p.ReverbDiffusion, 0);
    ShowBarInverted(ReverbDensity, ReverbDensityVal, p.ReverbDensity, 0);
    ReverbGateOn->SetChecked(p.ReverbGateOn == 1);
    ShowBarInverted(ReverbGateHold, ReverbGateHoldVal, p.ReverbGateHold, 0);
    ShowBarInverted(ReverbGateRelease, ReverbGateReleaseVal, p.ReverbGateRelease, 0);
    ShowBarInverted(ReverbGateLevel, ReverbGateLevelVal, p.ReverbGateLevel, 0);
}

// Bars that the delay mode does not use keep what they showed.
void QuadEditor::ShowDelaySection(int n) {
    LayoutDelay(n);  // may reset the record's delay mode
    if (!Visible(PanelQuadDelay)) return;
    const PatchRecord& p = PatchBank[n];
    const int mode = p.DelayMode;
    DelayMode->SetItemIndex(mode);
    DelayInput->SetItemIndex(p.DelayInput);
    ShowBarSignedVert(DelayInMix, DelayInMixVal, p.DelayInMix);
    if (mode <= 2) {
        ShowBarInverted16(DelayLeft, DelayLeftVal, p.DelayLeft);
        ShowBarInverted(DelayLeftFBack, DelayLeftFBackVal, p.DelayLeftFBack, 0);
    }
    if (mode == 1) {
        ShowBarInverted16(DelayRight, DelayRightVal, p.DelayRight);
        ShowBarInverted(DelayRighFBack, DelayRightFBackVal, p.DelayRightFBack, 0);
    }
    if (mode == 3) ShowTap(n);
}

// The tap that the tap number box names.
void QuadEditor::ShowTap(int n) {
    const std::optional<int> tap = BoxNumber(TapNumber);
    if (!tap) return;
    const PatchRecord& p = PatchBank[n];
    const int t = SlotIndex(*tap);
    ShowBarInverted(TapDelay, TapDelayVal, p.TapDelay[t], 0);
    ShowBarInverted(TapPan, TapPanVal, p.TapPan[t], 0);
    ShowBarInverted(TapVol, TapVolVal, p.TapVol[t], 0);
    ShowBarInverted(TapFeedback, TapFeedbackVal, p.TapFeedback[t], 0);
}

// The pitch area's values fall on either side of its log line: the pitch
// selectors, the chorus and the ring modulator before it, the pitch bars
// after it.
void QuadEditor::ShowPitchSection(int n) {
    LayoutPitchArea(n);
    const PatchRecord& p = PatchBank[n];
    const int c = p.QuadConfig;
    const bool pitch = c == 0 || c == 3;
    if (pitch) {
        PitchMode->SetItemIndex(p.PitchMode);
        PitchInput->SetItemIndex(p.PitchInput);
        PitchWave->SetItemIndex(p.PitchWave);
    }
    if (c == 4) {  // the reverb chorus keeps its speed and depth in the pitch fields
        ShowBarInverted(ChorusSpeed, ChorusSpeedVal, p.PitchSpeed, 1);
        ShowBarInverted(ChorusDepth, ChorusDepthVal, p.PitchDepth, 1);
    }
    if (c == 5) {
        ShowBarInverted16(RingModSS, RingModSSVal, p.RingModSS);
        ShowBarSignedVert(RingModInMix, RingModInMixVal, p.RingModInMix);
        ShowBarSignedVert(RingModOutMix, RingModOutMixVal, p.RingModOutMix);
    }
    LogPitchArea(n);
    if (pitch) {
        ShowBarInverted(PitchSpeed, PitchSpeedVal, p.PitchSpeed, 0);
        ShowBarInverted(PitchDepth, PitchDepthVal, p.PitchDepth, 0);
        ShowBarInverted(PitchFeedback, PitchFeedbackVal, p.PitchFeedback, 0);
    }
}

// One set of fields serves both parametric EQs: the 3-band EQ is bands 1, 3
// and 5 of the 5-band EQ. The EQ mode groups are not set from the record.
void QuadEditor::ShowEqSection(int n) {
    LayoutEq(n);
    const PatchRecord& p = PatchBank[n];
    const int c = p.QuadConfig;
    if (c == 0 || c == 4) {
        SetBar(EqFreq1, EqFreq1Val, BarKind::Direct16, p.EqFreq1);
        SetBar(EqAmp1, Eq3Amp1Val, BarKind::EqGain, p.EqAmp1);
        SetBar(EqFreq2, EqFreq2Val, BarKind::Direct16, p.EqFreq2);
        SetBar(EqAmp2, Eq3Amp2Val, BarKind::EqGain, p.EqAmp2);
        SetBar(EqQ2, EqQ2Val, BarKind::Direct, p.EqQ2);
        SetBar(EqFreq3, EqFreq3Val, BarKind::Direct16, p.EqFreq3);
        SetBar(EqAmp3, Eq3Amp3Val, BarKind::EqGain, p.EqAmp3);
    }
    if (c == 3) {
        SetBar(Eq5Freq1, Eq5Freq1Val, BarKind::Direct16, p.EqFreq1);
        SetBar(Eq5Amp1, Eq5Amp1Val, BarKind::EqGain, p.EqAmp1);
        SetBar(Eq5Freq2, Eq5Freq2Val, BarKind::Direct16, p.Eq5Freq2);
        SetBar(Eq5Amp2, Eq5Amp2Val, BarKind::EqGain, p.Eq5Amp2);
        SetBar(Eq5Q2, Eq5Q2Val, BarKind::Direct, p.Eq5Q2);
        SetBar(Eq5Freq3, Eq5Freq3Val, BarKind::Direct16, p.EqFreq2);
        SetBar(Eq5Amp3, Eq5Amp3Val, BarKind::EqGain, p.EqAmp2);
        SetBar(Eq5Q3, Eq5Q3Val, BarKind::Direct, p.EqQ2);
        SetBar(Eq5Freq4, Eq5Freq4Val, BarKind::Direct16, p.Eq5Freq4);
        SetBar(Eq5Amp4, Eq5Amp4Val, BarKind::EqGain, p.Eq5Amp4);
        SetBar(Eq5Q4, Eq5Q4Val, BarKind::Direct, p.Eq5Q4);
        SetBar(Eq5Freq5, Eq5Freq5Val, BarKind::Direct16, p.EqFreq3);
        SetBar(Eq5Amp5, Eq5Amp5Val, BarKind::EqGain, p.EqAmp3);
    }
    if (c == 2) {
        GEQPreset->SetItemIndex(p.GEQPreset);
        const std::pair<forms::TrackBar*, std::int8_t> bands[] = {
            {GEQ_16Hz, p.GEQ_16Hz}, {GEQ_32Hz, p.GEQ_32Hz}, {GEQ_62Hz, p.GEQ_62Hz},
            {GEQ_126Hz, p.GEQ_126Hz}, {GEQ_250Hz, p.GEQ_250Hz}, {GEQ_500Hz, p.GEQ_500Hz},
            {GEQ_1KHz, p.GEQ_1KHz}, {GEQ_2KHz, p.GEQ_2KHz}, {GEQ_4KHz, p.GEQ_4KHz},
            {GEQ_8KHz, p.GEQ_8KHz}, {GEQ_16KHz, p.GEQ_16KHz},
        };
        for (const auto& [bar, level] : bands) SetBar(bar, nullptr, BarKind::GraphicBand, level);
    }
}

void QuadEditor::ShowMixSection(int n) {
    LayoutMix(n);
    const PatchRecord& p = PatchBank[n];
    const int c = p.QuadConfig;
    SetBar(MixDirect, MixDirectVal, BarKind::Inverted, p.MixDirect);
    if (c != kSampling) SetBar(MixMaster, MixMasterVal, BarKind::Inverted, p.MixMaster);
    PrePostEq->SetItemIndex(p.PrePostEq);
    ShowPreampEqMix(n);
    if (c == 0 || c == 3) SetBar(MixPitch, MixPitchVal, BarKind::Inverted, p.MixPitch);
    SetBar(MixDelay, MixDelayVal, BarKind::Inverted, p.MixDelay);
    SetBar(MixReverb, MixReverbVal, BarKind::Inverted, p.MixReverb);
    ShowModType(p);
    SetBar(ModDepth, ModDepthVal, BarKind::Inverted, p.ModDepth);
    SetBar(ModSpeed, ModSpeedVal, BarKind::Inverted, p.ModSpeed);
    // The MISC bar is the level of the configuration's own effect.
    if (c == 1) SetBar(MixLeslieRingModReson, MixLeslieRingModResonVal, BarKind::Inverted, p.MixLeslie);
    if (c == 5) SetBar(MixLeslieRingModReson, MixLeslieRingModResonVal, BarKind::Inverted, p.MixRingMod);
    if (c == 6) SetBar(MixLeslieRingModReson, MixLeslieRingModResonVal, BarKind::Inverted, p.MixPitch);
}

// A type above 2 selects no button and leaves the six controls as they were.
void QuadEditor::ShowModType(const PatchRecord& p) {
    const int type = p.MixModType;
    if (type == 0) {
        MixModNone->SetChecked(true);
        EnableDepthAndSpeed(false);
    } else {
        MixModNone->SetChecked(false);
    }
    if (type == 1) {
        MixModTrem->SetChecked(true);
        EnableDepthAndSpeed(true);
    } else {
        MixModTrem->SetChecked(false);
    }
    if (type == 2) {
        MixModPan->SetChecked(true);
        EnableDepthAndSpeed(true);
    } else {
        MixModPan->SetChecked(false);
    }
}

void QuadEditor::EnableDepthAndSpeed(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{ModDepth, ModDepthVal, Depth, ModSpeed, ModSpeedVal, Speed}) {
        control->setEnabled(enabled);
    }
}

// Follows the selected item of PrePostEq, which the mix section has just set.
void QuadEditor::ShowPreampEqMix(int n) {
    LayoutPreampEqMix(n);
    const PatchRecord& p = PatchBank[n];
    SetBar(MixPreampEq, MixPreampEqVal, BarKind::Inverted, PrePostEq->ItemIndex() == 0 ? p.MixPreEq : p.MixPostEq);
}

// Sampling leaves the modulation controls as they were.
void QuadEditor::ShowModSection(int n) {
    const PatchRecord& p = PatchBank[n];
    const std::optional<int> slot = BoxNumber(ModNumber);
    if (p.QuadConfig == kSampling || !slot) return;
    const int s = SlotIndex(*slot);
    ModSource->SetText(QString::number(p.ModSource[s]));
    ModTarget->SetItemIndex(p.ModTarget[s]);
    ShowBarSigned(ModAmp, ModAmpVal, p.ModAmp[s]);
}

void QuadEditor::ShowPreampSection(int n) {
    LayoutPreamp(n);
    const PatchRecord& p = PatchBank[n];
    SetBar(PreComp, PreCompVal, BarKind::Inverted, p.PreComp);
    SetBar(PreOd, PreOdVal, BarKind::Inverted, p.PreOd);
    SetBar(PreDist, PreDistVal, BarKind::Inverted, p.PreDist);
    PreTone->SetItemIndex(p.PreTone);
    BassBoost->SetChecked(p.BassBoost == 1);
    CabSim->SetItemIndex(p.CabSim);
    EffectLoopIn->SetChecked(p.EffectLoopIn == 1);
    SetBar(PreGate, PreGateVal, BarKind::Inverted, p.PreGate);
    // Follows the configuration group, which ShowPatch has set from the record.
    if (QuadConfig->ItemIndex() != kSampling) SetBar(PreOutLevel, PreOutVal, BarKind::Inverted, p.PreOutLevel);
}

// The resonator controls show no stored value; only the layout applies.
void QuadEditor::ShowResonatorSection(int n) { LayoutResonator(n); }

}  // namespace tw::editor
