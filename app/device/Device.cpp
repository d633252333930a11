#include "app/device/Device.h"

#include <algorithm>

#include "app/main/Main.h"
#include "app/windows/Report.h"
#include "app/settings/Settings.h"
#include "common/Log.h"
#include "midi/Midi.h"

using namespace tw::forms;

TFormDevice* FormDevice = nullptr;

namespace {
// The device pair opened last, preselected while it is present.
const QString kLastDeviceKey = QStringLiteral("Device/LastOpened");
}  // namespace

TFormDevice::TFormDevice() : Form("FormDevice") {
    SetCaption("MIDI Device");
    LabelInDevName = new Label(Client(), "LabelInDevName", "MIDI Input Device");
    LabelInDevName->setGeometry(16, 19, 87, 13);
    ComboBoxInDevs = new ComboBox(Client(), "ComboBoxInDevs");
    ComboBoxInDevs->setGeometry(112, 15, 137, 21);
    // A list to choose from: only the list's entries are devices.
    ComboBoxInDevs->setPlaceholderText("No MIDI devices found");
    // Empty until there is an error to show.
    LabelMidiDevError = new Label(Client(), "LabelMidiDevError", "");
    LabelMidiDevError->setGeometry(8, 48, 237, 34);
    ButtonMidiDevOpen = new Button(Client(), "ButtonMidiDevOpen", "&Open");
    ButtonMidiDevOpen->setGeometry(8, 96, 75, 25);
    ButtonMidiDevOpen->SetDefault();
    ButtonMidiDevOpen->OnClick = [this](QObject* sender) { ButtonMidiDevOpenClick(sender); };
    ButtonMidiDevCancel = new Button(Client(), "ButtonMidiDevCancel", "&Cancel");
    ButtonMidiDevCancel->setGeometry(168, 96, 75, 25);
    ButtonMidiDevCancel->SetCancel();
    ButtonMidiDevCancel->OnClick = [this](QObject* sender) { ButtonMidiDevCancelClick(sender); };
    SetBounds(305, 295, 265, 165);
}

void TFormDevice::ButtonMidiDevOpenClick(QObject*) {
    SetModalResult(kModalOk);
    const int index = ComboBoxInDevs->ItemIndex();
    OpenDevicePair(index >= 0 ? ComboBoxInDevs->itemText(index).toStdString() : std::string());
}

bool OpenDevicePair(const std::string& name) {
    const int result = tw::MidiOpen(name) & 0xFF;
    if (result != 0) {
        ReportError(result, "opening Midi device: " + tw::MidiOpenFailure() + (name.empty() ? "" : ": " + name));
        MainForm->DisableDeviceCommands();
        return false;
    }
    tw::LogLine("Midi devices succesfully opened");
    SetSettingValue(kLastDeviceKey, QString::fromStdString(name));
    MainForm->EnableDeviceCommands();
    return true;
}

std::string LastOpenedDevice() { return SettingValue(kLastDeviceKey).toString().toStdString(); }

// The same result as Open: nothing is opened or closed.
void TFormDevice::ButtonMidiDevCancelClick(QObject*) { SetModalResult(kModalOk); }

void FillDeviceList(ComboBox* comboBox) {
    QStringList items;
    for (const std::string& name : tw::ListDevices()) items << QString::fromStdString(name);
    comboBox->SetItems(items);
    comboBox->SetItemIndex(std::max(0, static_cast<int>(items.indexOf(SettingValue(kLastDeviceKey).toString()))));
}
