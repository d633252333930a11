#pragma once
// The patch editor on the main window's panel: every editor control, the
// display of a patch from the bank, the choice of the current patch and the
// editing handlers. The record is the only store: the current patch is the
// number in the patch number box, read whenever it is needed.
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "forms/Buttons.h"
#include "forms/ComboBox.h"
#include "forms/Containers.h"
#include "forms/EditBox.h"
#include "forms/RadioGroup.h"
#include "forms/TrackBar.h"
#include "forms/UpDown.h"

namespace tw {
struct PatchRecord;
}

namespace tw::editor {

// One sender of QuadParamChange and what it changes in patch n, t being the
// element of the tap that the tap number box names.
struct ParamAction {
    using Run = std::function<void(int n, int t)>;
    QObject* sender;
    Run run;
    bool userOnly = false;  // bound to the user's own edits: showing a patch sets it too
};

class QuadEditor {
public:
    explicit QuadEditor(QWidget* panel);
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

    // Puts the modulation target names into their list, once at start-up.
    void FillModTargets();

    // The patch in the patch number box, or nothing when it holds no number.
    std::optional<int> CurrentPatch() const;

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

private:
    template <typename T>
    T* Control(const char* name) const {
        auto* control = dynamic_cast<T*>(panel_->findChild<QWidget*>(QLatin1String(name)));
        if (!control) qFatal("The editor has no control %s", name);
        return control;
    }
    bool Build();
    void BindEvents();
    void BindUserEdits();
    std::vector<ParamAction> ParamActions();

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
    const bool built_ = Build();  // before the controls below are looked up

public:
    // Above the sections
    forms::Label* const LabelQuadPatch = Control<forms::Label>("LabelQuadPatch");
    forms::MaskEdit* const QuadPatchNum = Control<forms::MaskEdit>("QuadPatchNum");
    forms::UpDown* const UpDownQuadPatch = Control<forms::UpDown>("UpDownQuadPatch");
    forms::EditBox* const EditQuadPatchName = Control<forms::EditBox>("EditQuadPatchName");
    forms::RadioGroup* const QuadConfig = Control<forms::RadioGroup>("QuadConfig");

    // Sections
    forms::GroupBox* const PanelQuadPreamp = Control<forms::GroupBox>("PanelQuadPreamp");
    forms::GroupBox* const PanelQuadMod = Control<forms::GroupBox>("PanelQuadMod");
    forms::GroupBox* const PanelQuadMix = Control<forms::GroupBox>("PanelQuadMix");
    forms::GroupBox* const PanelQuadDelay = Control<forms::GroupBox>("PanelQuadDelay");
    forms::GroupBox* const QuadResonator = Control<forms::GroupBox>("QuadResonator");
    forms::GroupBox* const QuadPitch = Control<forms::GroupBox>("QuadPitch");
    forms::GroupBox* const QuadLeslie = Control<forms::GroupBox>("QuadLeslie");
    forms::GroupBox* const QuadRingMod = Control<forms::GroupBox>("QuadRingMod");
    forms::GroupBox* const QuadChorus = Control<forms::GroupBox>("QuadChorus");
    forms::GroupBox* const QuadReverb = Control<forms::GroupBox>("QuadReverb");
    forms::GroupBox* const QuadGraphEq = Control<forms::GroupBox>("QuadGraphEq");
    forms::GroupBox* const QuadEq5 = Control<forms::GroupBox>("QuadEq5");
    forms::GroupBox* const PanelQuadEq3 = Control<forms::GroupBox>("PanelQuadEq3");

    // Preamp
    forms::TrackBar* const PreComp = Control<forms::TrackBar>("PreComp");
    forms::TrackBar* const PreOd = Control<forms::TrackBar>("PreOd");
    forms::TrackBar* const PreDist = Control<forms::TrackBar>("PreDist");
    forms::TrackBar* const PreGate = Control<forms::TrackBar>("PreGate");
    forms::TrackBar* const PreOutLevel = Control<forms::TrackBar>("PreOutLevel");
    forms::EditBox* const PreCompVal = Control<forms::EditBox>("PreCompVal");
    forms::EditBox* const PreOdVal = Control<forms::EditBox>("PreOdVal");
    forms::EditBox* const PreDistVal = Control<forms::EditBox>("PreDistVal");
    forms::EditBox* const PreGateVal = Control<forms::EditBox>("PreGateVal");
    forms::EditBox* const PreOutVal = Control<forms::EditBox>("PreOutVal");
    forms::Label* const PreOutLabel = Control<forms::Label>("PreOutLabel");
    forms::RadioGroup* const PreTone = Control<forms::RadioGroup>("PreTone");
    forms::RadioGroup* const CabSim = Control<forms::RadioGroup>("CabSim");
    forms::GroupBox* const Bass = Control<forms::GroupBox>("Bass");
    forms::CheckBox* const BassBoost = Control<forms::CheckBox>("BassBoost");
    forms::GroupBox* const EffectLoop = Control<forms::GroupBox>("EffectLoop");
    forms::CheckBox* const EffectLoopIn = Control<forms::CheckBox>("EffectLoopIn");

    // Modulation slots
    forms::MaskEdit* const ModNumber = Control<forms::MaskEdit>("ModNumber");
    forms::UpDown* const UpDown1 = Control<forms::UpDown>("UpDown1");
    forms::MaskEdit* const ModSource = Control<forms::MaskEdit>("ModSource");
    forms::UpDown* const UpDownModSource = Control<forms::UpDown>("UpDownModSource");
    forms::ComboBox* const ModTarget = Control<forms::ComboBox>("ModTarget");
    forms::TrackBar* const ModAmp = Control<forms::TrackBar>("ModAmp");
    forms::EditBox* const ModAmpVal = Control<forms::EditBox>("ModAmpVal");

    // Mix
    forms::TrackBar* const MixDirect = Control<forms::TrackBar>("MixDirect");
    forms::TrackBar* const MixMaster = Control<forms::TrackBar>("MixMaster");
    forms::TrackBar* const MixPreampEq = Control<forms::TrackBar>("MixPreampEq");
    forms::TrackBar* const MixPitch = Control<forms::TrackBar>("MixPitch");
    forms::TrackBar* const MixDelay = Control<forms::TrackBar>("MixDelay");
    forms::TrackBar* const MixReverb = Control<forms::TrackBar>("MixReverb");
    forms::TrackBar* const MixLeslieRingModReson = Control<forms::TrackBar>("MixLeslieRingModReson");
    forms::EditBox* const MixDirectVal = Control<forms::EditBox>("MixDirectVal");
    forms::EditBox* const MixMasterVal = Control<forms::EditBox>("MixMasterVal");
    forms::EditBox* const MixPreampEqVal = Control<forms::EditBox>("MixPreampEqVal");
    forms::EditBox* const MixPitchVal = Control<forms::EditBox>("MixPitchVal");
    forms::EditBox* const MixDelayVal = Control<forms::EditBox>("MixDelayVal");
    forms::EditBox* const MixReverbVal = Control<forms::EditBox>("MixReverbVal");
    forms::EditBox* const MixLeslieRingModResonVal = Control<forms::EditBox>("MixLeslieRingModResonVal");
    forms::Label* const Direct = Control<forms::Label>("Direct");
    forms::Label* const Master = Control<forms::Label>("Master");
    forms::Label* const PreAmpEq = Control<forms::Label>("PreAmpEq");
    forms::Label* const Pitch = Control<forms::Label>("Pitch");
    forms::Label* const Delay = Control<forms::Label>("Delay");
    forms::Label* const Reverb = Control<forms::Label>("Reverb");
    forms::Label* const LeslieRingModReson = Control<forms::Label>("LeslieRingModReson");
    forms::RadioGroup* const PrePostEq = Control<forms::RadioGroup>("PrePostEq");
    forms::Panel* const Panel1 = Control<forms::Panel>("Panel1");
    forms::RadioButton* const MixModNone = Control<forms::RadioButton>("MixModNone");
    forms::RadioButton* const MixModTrem = Control<forms::RadioButton>("MixModTrem");
    forms::RadioButton* const MixModPan = Control<forms::RadioButton>("MixModPan");
    forms::TrackBar* const ModDepth = Control<forms::TrackBar>("ModDepth");
    forms::TrackBar* const ModSpeed = Control<forms::TrackBar>("ModSpeed");
    forms::EditBox* const ModDepthVal = Control<forms::EditBox>("ModDepthVal");
    forms::EditBox* const ModSpeedVal = Control<forms::EditBox>("ModSpeedVal");
    forms::Label* const Depth = Control<forms::Label>("Depth");
    forms::Label* const Speed = Control<forms::Label>("Speed");

    // Delay
    forms::RadioGroup* const DelayMode = Control<forms::RadioGroup>("DelayMode");
    forms::RadioGroup* const DelayInput = Control<forms::RadioGroup>("DelayInput");
    forms::TrackBar* const DelayInMix = Control<forms::TrackBar>("DelayInMix");
    forms::EditBox* const DelayInMixVal = Control<forms::EditBox>("DelayInMixVal");
    forms::GroupBox* const DelayNonTap = Control<forms::GroupBox>("DelayNonTap");
    forms::TrackBar* const DelayLeft = Control<forms::TrackBar>("DelayLeft");
    forms::TrackBar* const DelayRight = Control<forms::TrackBar>("DelayRight");
    forms::TrackBar* const DelayLeftFBack = Control<forms::TrackBar>("DelayLeftFBack");
    forms::TrackBar* const DelayRighFBack = Control<forms::TrackBar>("DelayRighFBack");
    forms::EditBox* const DelayLeftVal = Control<forms::EditBox>("DelayLeftVal");
    forms::EditBox* const DelayRightVal = Control<forms::EditBox>("DelayRightVal");
    forms::EditBox* const DelayLeftFBackVal = Control<forms::EditBox>("DelayLeftFBackVal");
    forms::EditBox* const DelayRightFBackVal = Control<forms::EditBox>("DelayRightFBackVal");
    forms::Label* const DelayLeftLabel = Control<forms::Label>("DelayLeftLabel");
    forms::Label* const DelayRightLabel = Control<forms::Label>("DelayRightLabel");
    forms::Label* const DelayLeftFBackLabel = Control<forms::Label>("DelayLeftFBackLabel");
    forms::Label* const DelayRightFBackLabel = Control<forms::Label>("DelayRightFBackLabel");
    forms::GroupBox* const DelayTap = Control<forms::GroupBox>("DelayTap");
    forms::MaskEdit* const TapNumber = Control<forms::MaskEdit>("TapNumber");
    forms::UpDown* const UpDown2 = Control<forms::UpDown>("UpDown2");
    forms::TrackBar* const TapDelay = Control<forms::TrackBar>("TapDelay");
    forms::TrackBar* const TapVol = Control<forms::TrackBar>("TapVol");
    forms::TrackBar* const TapPan = Control<forms::TrackBar>("TapPan");
    forms::TrackBar* const TapFeedback = Control<forms::TrackBar>("TapFeedback");
    forms::EditBox* const TapDelayVal = Control<forms::EditBox>("TapDelayVal");
    forms::EditBox* const TapVolVal = Control<forms::EditBox>("TapVolVal");
    forms::EditBox* const TapPanVal = Control<forms::EditBox>("TapPanVal");
    forms::EditBox* const TapFeedbackVal = Control<forms::EditBox>("TapFeedbackVal");

    // Resonator
    forms::MaskEdit* const ResNumber = Control<forms::MaskEdit>("ResNumber");
    forms::UpDown* const ResUpDown = Control<forms::UpDown>("ResUpDown");
    forms::TrackBar* const ResTune = Control<forms::TrackBar>("ResTune");
    forms::TrackBar* const ResDecay = Control<forms::TrackBar>("ResDecay");
    forms::TrackBar* const ResAmp = Control<forms::TrackBar>("ResAmp");
    forms::EditBox* const ResTuneVal = Control<forms::EditBox>("ResTuneVal");
    forms::EditBox* const ResDecayVal = Control<forms::EditBox>("ResDecayVal");
    forms::EditBox* const ResAmpVal = Control<forms::EditBox>("ResAmpVal");

    // Pitch
    forms::RadioGroup* const PitchMode = Control<forms::RadioGroup>("PitchMode");
    forms::RadioGroup* const PitchInput = Control<forms::RadioGroup>("PitchInput");
    forms::RadioGroup* const PitchWave = Control<forms::RadioGroup>("PitchWave");
    forms::TrackBar* const PitchSpeed = Control<forms::TrackBar>("PitchSpeed");
    forms::TrackBar* const PitchDepth = Control<forms::TrackBar>("PitchDepth");
    forms::TrackBar* const PitchFeedback = Control<forms::TrackBar>("PitchFeedback");
    forms::EditBox* const PitchSpeedVal = Control<forms::EditBox>("PitchSpeedVal");
    forms::EditBox* const PitchDepthVal = Control<forms::EditBox>("PitchDepthVal");
    forms::EditBox* const PitchFeedbackVal = Control<forms::EditBox>("PitchFeedbackVal");

    // Leslie
    forms::RadioGroup* const LeslieWave = Control<forms::RadioGroup>("LeslieWave");
    forms::TrackBar* const LeslieSpeed = Control<forms::TrackBar>("LeslieSpeed");
    forms::TrackBar* const LeslieDepth = Control<forms::TrackBar>("LeslieDepth");

    // Ring modulator
    forms::TrackBar* const RingModSS = Control<forms::TrackBar>("RingModSS");
    forms::TrackBar* const RingModOutMix = Control<forms::TrackBar>("RingModOutMix");
    forms::TrackBar* const RingModInMix = Control<forms::TrackBar>("RingModInMix");
    forms::EditBox* const RingModSSVal = Control<forms::EditBox>("RingModSSVal");
    forms::EditBox* const RingModOutMixVal = Control<forms::EditBox>("RingModOutMixVal");
    forms::EditBox* const RingModInMixVal = Control<forms::EditBox>("RingModInMixVal");

    // Reverb chorus
    forms::RadioGroup* const ChorusOnOff = Control<forms::RadioGroup>("ChorusOnOff");
    forms::RadioGroup* const ChorusWave = Control<forms::RadioGroup>("ChorusWave");
    forms::TrackBar* const ChorusSpeed = Control<forms::TrackBar>("ChorusSpeed");
    forms::TrackBar* const ChorusDepth = Control<forms::TrackBar>("ChorusDepth");
    forms::EditBox* const ChorusSpeedVal = Control<forms::EditBox>("ChorusSpeedVal");
    forms::EditBox* const ChorusDepthVal = Control<forms::EditBox>("ChorusDepthVal");

    // Reverb
    forms::RadioGroup* const ReverbType = Control<forms::RadioGroup>("ReverbType");
    forms::RadioGroup* const ReverbInput1 = Control<forms::RadioGroup>("ReverbInput1");
    forms::RadioGroup* const ReverbInput2 = Control<forms::RadioGroup>("ReverbInput2");
    forms::TrackBar* const ReverbInMix = Control<forms::TrackBar>("ReverbInMix");
    forms::TrackBar* const ReverbPreMix = Control<forms::TrackBar>("ReverbPreMix");
    forms::EditBox* const ReverbInMixVal = Control<forms::EditBox>("ReverbInMixVal");
    forms::EditBox* const ReverbPreMixVal = Control<forms::EditBox>("ReverbPreMixVal");
    forms::TrackBar* const ReverbPreDelay = Control<forms::TrackBar>("ReverbPreDelay");
    forms::TrackBar* const ReverbDecay = Control<forms::TrackBar>("ReverbDecay");
    forms::TrackBar* const ReverbLowDecay = Control<forms::TrackBar>("ReverbLowDecay");
    forms::TrackBar* const ReverbHighDecay = Control<forms::TrackBar>("ReverbHighDecay");
    forms::TrackBar* const ReverbDiffusion = Control<forms::TrackBar>("ReverbDiffusion");
    forms::TrackBar* const ReverbDensity = Control<forms::TrackBar>("ReverbDensity");
    forms::EditBox* const ReverbPreDelayVal = Control<forms::EditBox>("ReverbPreDelayVal");
    forms::EditBox* const ReverbDecayVal = Control<forms::EditBox>("ReverbDecayVal");
    forms::EditBox* const ReverbLowDecayVal = Control<forms::EditBox>("ReverbLowDecayVal");
    forms::EditBox* const ReverbHighDecayVal = Control<forms::EditBox>("ReverbHighDecayVal");
    forms::EditBox* const ReverbDiffusionVal = Control<forms::EditBox>("ReverbDiffusionVal");
    forms::EditBox* const ReverbDensityVal = Control<forms::EditBox>("ReverbDensityVal");
    forms::GroupBox* const ReverbGate = Control<forms::GroupBox>("ReverbGate");
    forms::CheckBox* const ReverbGateOn = Control<forms::CheckBox>("ReverbGateOn");
    forms::TrackBar* const ReverbGateHold = Control<forms::TrackBar>("ReverbGateHold");
    forms::TrackBar* const ReverbGateRelease = Control<forms::TrackBar>("ReverbGateRelease");
    forms::TrackBar* const ReverbGateLevel = Control<forms::TrackBar>("ReverbGateLevel");
    forms::EditBox* const ReverbGateHoldVal = Control<forms::EditBox>("ReverbGateHoldVal");
    forms::EditBox* const ReverbGateReleaseVal = Control<forms::EditBox>("ReverbGateReleaseVal");
    forms::EditBox* const ReverbGateLevelVal = Control<forms::EditBox>("ReverbGateLevelVal");

    // Graphic EQ
    forms::RadioGroup* const GEQPreset = Control<forms::RadioGroup>("GEQPreset");
    forms::TrackBar* const GEQ_16Hz = Control<forms::TrackBar>("GEQ_16Hz");
    forms::TrackBar* const GEQ_32Hz = Control<forms::TrackBar>("GEQ_32Hz");
    forms::TrackBar* const GEQ_62Hz = Control<forms::TrackBar>("GEQ_62Hz");
    forms::TrackBar* const GEQ_126Hz = Control<forms::TrackBar>("GEQ_126Hz");
    forms::TrackBar* const GEQ_250Hz = Control<forms::TrackBar>("GEQ_250Hz");
    forms::TrackBar* const GEQ_500Hz = Control<forms::TrackBar>("GEQ_500Hz");
    forms::TrackBar* const GEQ_1KHz = Control<forms::TrackBar>("GEQ_1KHz");
    forms::TrackBar* const GEQ_2KHz = Control<forms::TrackBar>("GEQ_2KHz");
    forms::TrackBar* const GEQ_4KHz = Control<forms::TrackBar>("GEQ_4KHz");
    forms::TrackBar* const GEQ_8KHz = Control<forms::TrackBar>("GEQ_8KHz");
    forms::TrackBar* const GEQ_16KHz = Control<forms::TrackBar>("GEQ_16KHz");

    // 5-band EQ
    forms::RadioGroup* const Eq5Mode = Control<forms::RadioGroup>("Eq5Mode");
    forms::TrackBar* const Eq5Freq1 = Control<forms::TrackBar>("Eq5Freq1");
    forms::TrackBar* const Eq5Freq2 = Control<forms::TrackBar>("Eq5Freq2");
    forms::TrackBar* const Eq5Freq3 = Control<forms::TrackBar>("Eq5Freq3");
    forms::TrackBar* const Eq5Freq4 = Control<forms::TrackBar>("Eq5Freq4");
    forms::TrackBar* const Eq5Freq5 = Control<forms::TrackBar>("Eq5Freq5");
    forms::TrackBar* const Eq5Amp1 = Control<forms::TrackBar>("Eq5Amp1");
    forms::TrackBar* const Eq5Amp2 = Control<forms::TrackBar>("Eq5Amp2");
    forms::TrackBar* const Eq5Amp3 = Control<forms::TrackBar>("Eq5Amp3");
    forms::TrackBar* const Eq5Amp4 = Control<forms::TrackBar>("Eq5Amp4");
    forms::TrackBar* const Eq5Amp5 = Control<forms::TrackBar>("Eq5Amp5");
    forms::TrackBar* const Eq5Q2 = Control<forms::TrackBar>("Eq5Q2");
    forms::TrackBar* const Eq5Q3 = Control<forms::TrackBar>("Eq5Q3");
    forms::TrackBar* const Eq5Q4 = Control<forms::TrackBar>("Eq5Q4");
    forms::EditBox* const Eq5Freq1Val = Control<forms::EditBox>("Eq5Freq1Val");
    forms::EditBox* const Eq5Freq2Val = Control<forms::EditBox>("Eq5Freq2Val");
    forms::EditBox* const Eq5Freq3Val = Control<forms::EditBox>("Eq5Freq3Val");
    forms::EditBox* const Eq5Freq4Val = Control<forms::EditBox>("Eq5Freq4Val");
    forms::EditBox* const Eq5Freq5Val = Control<forms::EditBox>("Eq5Freq5Val");
    forms::EditBox* const Eq5Amp1Val = Control<forms::EditBox>("Eq5Amp1Val");
    forms::EditBox* const Eq5Amp2Val = Control<forms::EditBox>("Eq5Amp2Val");
    forms::EditBox* const Eq5Amp3Val = Control<forms::EditBox>("Eq5Amp3Val");
    forms::EditBox* const Eq5Amp4Val = Control<forms::EditBox>("Eq5Amp4Val");
    forms::EditBox* const Eq5Amp5Val = Control<forms::EditBox>("Eq5Amp5Val");
    forms::EditBox* const Eq5Q2Val = Control<forms::EditBox>("Eq5Q2Val");
    forms::EditBox* const Eq5Q3Val = Control<forms::EditBox>("Eq5Q3Val");
    forms::EditBox* const Eq5Q4Val = Control<forms::EditBox>("Eq5Q4Val");

    // 3-band EQ
    forms::RadioGroup* const Eq3Mode = Control<forms::RadioGroup>("Eq3Mode");
    forms::TrackBar* const EqFreq1 = Control<forms::TrackBar>("EqFreq1");
    forms::TrackBar* const EqFreq2 = Control<forms::TrackBar>("EqFreq2");
    forms::TrackBar* const EqFreq3 = Control<forms::TrackBar>("EqFreq3");
    forms::TrackBar* const EqAmp1 = Control<forms::TrackBar>("EqAmp1");
    forms::TrackBar* const EqAmp2 = Control<forms::TrackBar>("EqAmp2");
    forms::TrackBar* const EqAmp3 = Control<forms::TrackBar>("EqAmp3");
    forms::TrackBar* const EqQ2 = Control<forms::TrackBar>("EqQ2");
    forms::EditBox* const EqFreq1Val = Control<forms::EditBox>("EqFreq1Val");
    forms::EditBox* const EqFreq2Val = Control<forms::EditBox>("EqFreq2Val");
    forms::EditBox* const EqFreq3Val = Control<forms::EditBox>("EqFreq3Val");
    forms::EditBox* const Eq3Amp1Val = Control<forms::EditBox>("Eq3Amp1Val");
    forms::EditBox* const Eq3Amp2Val = Control<forms::EditBox>("Eq3Amp2Val");
    forms::EditBox* const Eq3Amp3Val = Control<forms::EditBox>("Eq3Amp3Val");
    forms::EditBox* const EqQ2Val = Control<forms::EditBox>("EqQ2Val");

private:
    const std::vector<ParamAction> paramActions_ = ParamActions();  // after the controls it names
};

}  // namespace tw::editor
