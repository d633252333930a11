#include "app/device/Device.h"

#include <algorithm>
#include <vector>

#include "midi/Midi.h"
#include "midi/PortNames.h"

namespace tw::app {

using namespace tw::forms;

TFormDevice* FormDevice = nullptr;

namespace {

QStringList Names(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) list << QString::fromStdString(name);
    return list;
}

std::vector<std::string> Names(const ComboBox& box) {
    std::vector<std::string> names;
    for (int i = 0; i < box.count(); ++i) names.push_back(box.itemText(i).toStdString());
    return names;
}

std::string Selected(const ComboBox& box) {
    return box.ItemIndex() >= 0 ? box.itemText(box.ItemIndex()).toStdString() : std::string();
}

}  // namespace

TFormDevice::TFormDevice(DeviceSession& device) : Form("FormDevice"), device_(device) {
    SetCaption("MIDI Device");
    LabelInDevName = new Label(Client(), "LabelInDevName", "MIDI Input Device");
    LabelInDevName->setGeometry(16, 19, 95, 13);
    // Wide enough for the whole of the usual ALSA names.
    ComboBoxInDevs = new DeviceNameBox(Client(), "ComboBoxInDevs");
    ComboBoxInDevs->setGeometry(112, 15, 297, 21);
    // A list to choose from: only the list's entries are devices.
    ComboBoxInDevs->setPlaceholderText("No MIDI devices found");
    // Whoever selects the input, the output follows.
    QObject::connect(ComboBoxInDevs, &QComboBox::currentIndexChanged, this,
                     [this] { ComboBoxInDevsChange(ComboBoxInDevs); });
    LabelOutDevName = new Label(Client(), "LabelOutDevName", "MIDI Output Device");
    LabelOutDevName->setGeometry(16, 48, 95, 13);
    ComboBoxOutDevs = new DeviceNameBox(Client(), "ComboBoxOutDevs");
    ComboBoxOutDevs->setGeometry(112, 44, 297, 21);
    ComboBoxOutDevs->setPlaceholderText("No MIDI devices found");
    // Empty until there is an error to show.
    LabelMidiDevError = new Label(Client(), "LabelMidiDevError", "");
    LabelMidiDevError->setGeometry(8, 77, 397, 34);
    ButtonMidiDevOpen = new Button(Client(), "ButtonMidiDevOpen", "&Open");
    ButtonMidiDevOpen->setGeometry(8, 125, 75, 25);
    ButtonMidiDevOpen->SetDefault();
    ButtonMidiDevOpen->OnClick = [this](QObject* sender) { ButtonMidiDevOpenClick(sender); };
    ButtonMidiDevCancel = new Button(Client(), "ButtonMidiDevCancel", "&Cancel");
    ButtonMidiDevCancel->setGeometry(328, 125, 75, 25);
    ButtonMidiDevCancel->SetCancel();
    ButtonMidiDevCancel->OnClick = [this](QObject* sender) { ButtonMidiDevCancelClick(sender); };
    SetBounds(305, 295, 425, 194);
    device_.Listen([this](DeviceEvent event) {
        if (event == DeviceEvent::PortsChanged && Visible())
            Fill(Selected(*ComboBoxInDevs), Selected(*ComboBoxOutDevs));
    });
}

// The output follows to the one of the input's name; without one it stays.
void TFormDevice::ComboBoxInDevsChange(QObject*) {
    const int out = tw::midi::FindPort(Names(*ComboBoxOutDevs), Selected(*ComboBoxInDevs));
    if (out >= 0) ComboBoxOutDevs->Select(out);
}

void TFormDevice::ButtonMidiDevOpenClick(QObject*) {
    SetModalResult(kModalOk);
    device_.Open(Selected(*ComboBoxInDevs), Selected(*ComboBoxOutDevs));
}

// The same result as Open: nothing is opened or closed.
void TFormDevice::ButtonMidiDevCancelClick(QObject*) { SetModalResult(kModalOk); }

void TFormDevice::Ask() {
    tw::ListDevices();
    Fill(device_.LastOpened(), device_.LastOpenedOutput());
    ShowModal();
}

// The pairs first, then the inputs that no output shares a name with.
void TFormDevice::Fill(const std::string& lastIn, const std::string& lastOut) {
    const std::vector<std::string>& outs = tw::MidiOutNames();
    std::vector<std::string> ins = tw::PairedDevices();
    for (const std::string& in : tw::MidiInNames())
        if (std::none_of(outs.begin(), outs.end(),
                         [&in](const std::string& out) { return tw::midi::SameName(in, out); }))
            ins.push_back(in);
    const tw::midi::PortChoice chosen = tw::midi::ChoosePorts(ins, outs, lastIn, lastOut);
    ComboBoxInDevs->SetNames(Names(ins), chosen.in);
    ComboBoxOutDevs->SetNames(Names(outs), chosen.out);
}

}  // namespace tw::app
