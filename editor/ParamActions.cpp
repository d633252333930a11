// What QuadParamChange does for each of its senders: one row per control,
// in the order the handler compares them with the sender.
#include <algorithm>
#include <cstdint>

#include "editor/BoxNumbers.h"
#include "editor/ItemIndex.h"
#include "editor/PatchName.h"
#include "editor/QuadEditor.h"
#include "editor/ValueControls.h"
#include "patch/PatchBank.h"

namespace tw::editor {
namespace {

using P = PatchRecord;

constexpr bool kUserOnly = true;
constexpr int kMaxModSource = 126;

// A bar read into a field of patch n: the read routine, the field, the value box.
template <typename Field>
ParamAction Bar(TrackBar* bar, void (*read)(TrackBar*, EditBox*, Field&), Field P::*field, EditBox* box) {
    return {bar, [=](int n, int) { read(bar, box, PatchBank[n].*field); }};
}

// A tap bar reads into element t of its array.
ParamAction Bar(TrackBar* bar, void (*read)(TrackBar*, EditBox*, std::uint8_t&), std::uint8_t (P::*taps)[kSlots],
                EditBox* box) {
    return {bar, [=](int n, int t) { read(bar, box, (PatchBank[n].*taps)[t]); }};
}

ParamAction Bar(TrackBar* bar, void (*read)(TrackBar*, EditBox*, std::uint8_t&, std::uint8_t), std::uint8_t P::*field,
                std::uint8_t offset, EditBox* box) {
    return {bar, [=](int n, int) { read(bar, box, PatchBank[n].*field, offset); }};
}

// A graphic band stores its level; BarChange has already set its hint.
ParamAction Band(TrackBar* bar, std::int8_t P::*field) {
    return {bar, [=](int n, int) { PatchBank[n].*field = static_cast<std::int8_t>(-bar->Position()); }, kUserOnly};
}

ParamAction Tick(forms::CheckBox* box, std::uint8_t P::*field) {
    return {box, [=](int n, int) { PatchBank[n].*field = box->Checked() ? 1 : 0; }, kUserOnly};
}

ParamAction Choose(forms::RadioGroup* group, std::uint8_t P::*field) {
    return {group, [=](int n, int) { StoreItemIndex(group, PatchBank[n].*field); }, kUserOnly};
}

}  // namespace

std::vector<ParamAction> QuadEditor::ParamActions() {
    // The modulation slot, or nothing while its box holds no number.
    const auto slot = [this] {
        const std::optional<int> s = BoxNumber(ModNumber);
        return s ? std::optional<int>(SlotIndex(*s)) : std::nullopt;
    };
    const ParamAction::Run modSource = [this, slot](int n, int) {
        const std::optional<int> s = slot();
        const std::optional<int> typed = BoxNumber(ModSource);
        if (!s || !typed) return;
        const int source = std::clamp(*typed, 0, kMaxModSource);
        PatchBank[n].ModSource[*s] = static_cast<std::uint8_t>(source);
        if (source != *typed) ModSource->SetText(QString::number(source));
    };
    // The output modulation type of a radio button.
    const auto modType = [this](std::uint8_t type) {
        return [this, type](int n, int) {
            PatchBank[n].MixModType = type;
            EnableDepthAndSpeed(type != 0);
        };
    };

    return {
        {QuadConfig, [this](int n, int) {
             PatchBank[n].QuadConfig = static_cast<std::uint8_t>(QuadConfig->ItemIndex());
             ShowPatch(n);  // lays the window out for the new configuration
         }},
        {EditQuadPatchName, [this](int n, int) { StorePatchName(PatchBank[n].Name, EditQuadPatchName->Text()); }},
        {Eq3Mode, [this](int n, int) {
             PatchBank[n].EqMode = static_cast<std::uint8_t>(Eq3Mode->ItemIndex());
             ShowEqSection(n);
             ShowResonatorSection(n);
         }},
        {Eq5Mode, [this](int n, int) {
             PatchBank[n].EqMode = static_cast<std::uint8_t>(Eq5Mode->ItemIndex());
             ShowEqSection(n);
             ShowResonatorSection(n);
         }},
        {PrePostEq, [this](int n, int) {
             StoreItemIndex(PrePostEq, PatchBank[n].PrePostEq);
             ShowPreampEqMix(n);
         }},
        {MixModNone, modType(0)},
        {MixModTrem, modType(1)},
        {MixModPan, modType(2)},
        {ModNumber, [this](int n, int) { ShowModSection(n); }},
        {MixPreampEq, [this](int n, int) {
             P& p = PatchBank[n];
             ReadBarInverted(MixPreampEq, MixPreampEqVal, p.PrePostEq == 0 ? p.MixPreEq : p.MixPostEq);
         }},
        {MixLeslieRingModReson, [this](int n, int) {
             P& p = PatchBank[n];
             std::uint8_t* level = p.QuadConfig == 1   ? &p.MixLeslie
                                   : p.QuadConfig == 5 ? &p.MixRingMod
                                   : p.QuadConfig == 6 ? &p.MixPitch
                                                       : nullptr;
             if (level) ReadBarInverted(MixLeslieRingModReson, MixLeslieRingModResonVal, *level);
         }},
        {ModAmp, [this, slot](int n, int) {
             if (const std::optional<int> s = slot()) ReadBarSigned(ModAmp, ModAmpVal, PatchBank[n].ModAmp[*s]);
         }},

        // The bars: each reads its position into its field and its value box.
        Bar(PreComp, ReadBarInverted, &P::PreComp, PreCompVal),
        Bar(PreOd, ReadBarInverted, &P::PreOd, PreOdVal),
        Bar(PreDist, ReadBarInverted, &P::PreDist, PreDistVal),
        Bar(PreGate, ReadBarInverted, &P::PreGate, PreGateVal),
        Bar(PreOutLevel, ReadBarInverted, &P::PreOutLevel, PreOutVal),
        Bar(EqAmp1, ReadBarEqGain, &P::EqAmp1, Eq3Amp1Val),
        Bar(EqAmp2, ReadBarEqGain, &P::EqAmp2, Eq3Amp2Val),
        Bar(EqAmp3, ReadBarEqGain, &P::EqAmp3, Eq3Amp3Val),
        Bar(EqFreq1, ReadBarDirect16, &P::EqFreq1, EqFreq1Val),
        Bar(EqFreq2, ReadBarDirect16, &P::EqFreq2, EqFreq2Val),
        Bar(EqFreq3, ReadBarDirect16, &P::EqFreq3, EqFreq3Val),
        Bar(EqQ2, ReadBarDirect, &P::EqQ2, EqQ2Val),
        // Bands 1, 3 and 5 of the 5-band EQ are the three bands of the 3-band EQ.
        Bar(Eq5Amp1, ReadBarEqGain, &P::EqAmp1, Eq5Amp1Val),
        Bar(Eq5Amp2, ReadBarEqGain, &P::Eq5Amp2, Eq5Amp2Val),
        Bar(Eq5Amp3, ReadBarEqGain, &P::EqAmp2, Eq5Amp3Val),
        Bar(Eq5Amp4, ReadBarEqGain, &P::Eq5Amp4, Eq5Amp4Val),
        Bar(Eq5Amp5, ReadBarEqGain, &P::EqAmp3, Eq5Amp5Val),
        Bar(Eq5Freq1, ReadBarDirect16, &P::EqFreq1, Eq5Freq1Val),
        Bar(Eq5Freq2, ReadBarDirect16, &P::Eq5Freq2, Eq5Freq2Val),
        Bar(Eq5Freq3, ReadBarDirect16, &P::EqFreq2, Eq5Freq3Val),
        Bar(Eq5Freq4, ReadBarDirect16, &P::Eq5Freq4, Eq5Freq4Val),
        Bar(Eq5Freq5, ReadBarDirect16, &P::EqFreq3, Eq5Freq5Val),
        Bar(Eq5Q2, ReadBarDirect, &P::Eq5Q2, Eq5Q2Val),
        Bar(Eq5Q3, ReadBarDirect, &P::EqQ2, Eq5Q3Val),
        Bar(Eq5Q4, ReadBarDirect, &P::Eq5Q4, Eq5Q4Val),
        Bar(MixDirect, ReadBarInverted, &P::MixDirect, MixDirectVal),
        Bar(MixMaster, ReadBarInverted, &P::MixMaster, MixMasterVal),
        Bar(MixPitch, ReadBarInverted, &P::MixPitch, MixPitchVal),
        Bar(MixDelay, ReadBarInverted, &P::MixDelay, MixDelayVal),
        Bar(MixReverb, ReadBarInverted, &P::MixReverb, MixReverbVal),
        Bar(ModSpeed, ReadBarInverted, &P::ModSpeed, ModSpeedVal),
        Bar(ModDepth, ReadBarInverted, &P::ModDepth, ModDepthVal),
        Bar(PitchSpeed, ReadBarInverted, &P::PitchSpeed, PitchSpeedVal),
        Bar(PitchDepth, ReadBarInverted, &P::PitchDepth, PitchDepthVal),
        Bar(PitchFeedback, ReadBarInverted, &P::PitchFeedback, PitchFeedbackVal),
        // The reverb chorus keeps its speed and depth in the pitch fields.
        Bar(ChorusSpeed, ReadBarInvertedOffset, &P::PitchSpeed, 1, ChorusSpeedVal),
        Bar(ChorusDepth, ReadBarInvertedOffset, &P::PitchDepth, 1, ChorusDepthVal),
        Bar(ReverbPreDelay, ReadBarInvertedOffset, &P::ReverbPreDelay, 1, ReverbPreDelayVal),
        Bar(ReverbDecay, ReadBarInverted, &P::ReverbDecay, ReverbDecayVal),
        Bar(ReverbLowDecay, ReadBarInverted, &P::ReverbLowDecay, ReverbLowDecayVal),
        Bar(ReverbHighDecay, ReadBarInverted, &P::ReverbHighDecay, ReverbHighDecayVal),
        Bar(ReverbDensity, ReadBarInverted, &P::ReverbDensity, ReverbDensityVal),
        Bar(ReverbDiffusion, ReadBarInverted, &P::ReverbDiffusion, ReverbDiffusionVal),
        Bar(ReverbGateHold, ReadBarInverted, &P::ReverbGateHold, ReverbGateHoldVal),
        Bar(ReverbGateRelease, ReadBarInverted, &P::ReverbGateRelease, ReverbGateReleaseVal),
        Bar(ReverbGateLevel, ReadBarInverted, &P::ReverbGateLevel, ReverbGateLevelVal),
        Bar(ReverbInMix, ReadBarSigned, &P::ReverbInMix, ReverbInMixVal),
        Bar(ReverbPreMix, ReadBarSigned, &P::ReverbPreMix, ReverbPreMixVal),
        Bar(TapDelay, ReadBarInverted, &P::TapDelay, TapDelayVal),
        Bar(TapPan, ReadBarInverted, &P::TapPan, TapPanVal),
        Bar(TapVol, ReadBarInverted, &P::TapVol, TapVolVal),
        Bar(TapFeedback, ReadBarInverted, &P::TapFeedback, TapFeedbackVal),
        Bar(DelayInMix, ReadBarNegated, &P::DelayInMix, DelayInMixVal),
        Bar(DelayLeft, ReadBarInverted16, &P::DelayLeft, DelayLeftVal),
        Bar(DelayRight, ReadBarInverted16, &P::DelayRight, DelayRightVal),
        Bar(DelayLeftFBack, ReadBarInverted, &P::DelayLeftFBack, DelayLeftFBackVal),
        Bar(DelayRighFBack, ReadBarInverted, &P::DelayRightFBack, DelayRightFBackVal),
        Bar(RingModSS, ReadBarInverted16, &P::RingModSS, RingModSSVal),
        Bar(RingModInMix, ReadBarNegated, &P::RingModInMix, RingModInMixVal),
        Bar(RingModOutMix, ReadBarNegated, &P::RingModOutMix, RingModOutMixVal),

        // Controls that showing a patch sets as well: they store the user's
        // own edits only, so that showing a patch leaves it as it was.
        Choose(PreTone, &P::PreTone),
        Choose(CabSim, &P::CabSim),
        Choose(PitchMode, &P::PitchMode),
        Choose(PitchInput, &P::PitchInput),
        Choose(PitchWave, &P::PitchWave),
        Choose(ReverbType, &P::ReverbType),
        Choose(ReverbInput1, &P::ReverbInput1),
        Choose(ReverbInput2, &P::ReverbInput2),
        Choose(DelayInput, &P::DelayInput),
        Choose(GEQPreset, &P::GEQPreset),
        Tick(BassBoost, &P::BassBoost),
        Tick(EffectLoopIn, &P::EffectLoopIn),
        Tick(ReverbGateOn, &P::ReverbGateOn),
        {ModSource, modSource, kUserOnly},
        {UpDownModSource, modSource, kUserOnly},
        {ModTarget, [this, slot](int n, int) {
             if (const std::optional<int> s = slot()) PatchBank[n].ModTarget[*s] = static_cast<std::uint8_t>(ModTarget->ItemIndex());
         }, kUserOnly},
        Band(GEQ_16Hz, &P::GEQ_16Hz),
        Band(GEQ_32Hz, &P::GEQ_32Hz),
        Band(GEQ_62Hz, &P::GEQ_62Hz),
        Band(GEQ_126Hz, &P::GEQ_126Hz),
        Band(GEQ_250Hz, &P::GEQ_250Hz),
        Band(GEQ_500Hz, &P::GEQ_500Hz),
        Band(GEQ_1KHz, &P::GEQ_1KHz),
        Band(GEQ_2KHz, &P::GEQ_2KHz),
        Band(GEQ_4KHz, &P::GEQ_4KHz),
        Band(GEQ_8KHz, &P::GEQ_8KHz),
        Band(GEQ_16KHz, &P::GEQ_16KHz),
    };
}

}  // namespace tw::editor
