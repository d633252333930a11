#include "app/device/Device.h"

#include <algorithm>

#include "midi/Midi.h"

using namespace tw::forms;

TFormDevice* FormDevice = nullptr;

TFormDevice::TFormDevice(tw::DeviceSession& device) : Form("FormDevice"), device_(device) {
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
    device_.Open(index >= 0 ? ComboBoxInDevs->itemText(index).toStdString() : std::string());
}

// The same result as Open: nothing is opened or closed.
void TFormDevice::ButtonMidiDevCancelClick(QObject*) { SetModalResult(kModalOk); }

void TFormDevice::Ask() {
    QStringList items;
    for (const std::string& name : tw::ListDevices()) items << QString::fromStdString(name);
    ComboBoxInDevs->SetItems(items);
    ComboBoxInDevs->SetItemIndex(
        std::max(0, static_cast<int>(items.indexOf(QString::fromStdString(device_.LastOpened())))));
    ShowModal();
}
