#pragma once
// The MIDI device dialog: the names that are both an output and an input
// device, one of which the user opens as the pair the program talks to.
#include <string>

#include "forms/Buttons.h"
#include "forms/ComboBox.h"
#include "forms/Containers.h"
#include "forms/Form.h"

class TFormDevice : public tw::forms::Form {
public:
    TFormDevice();

    tw::forms::Label* LabelInDevName;
    tw::forms::ComboBox* ComboBoxInDevs;
    tw::forms::Label* LabelMidiDevError;
    tw::forms::Button* ButtonMidiDevOpen;
    tw::forms::Button* ButtonMidiDevCancel;

    void ButtonMidiDevOpenClick(QObject* sender);
    void ButtonMidiDevCancelClick(QObject* sender);
};

extern TFormDevice* FormDevice;

// Lists the devices afresh into the combo box, the pair opened last selected
// when it is listed, else the first.
void FillDeviceList(tw::forms::ComboBox* comboBox);

// Opens the pair of that name as the device dialog's Open does: the device
// commands enabled and the name remembered, or the error shown. True when
// it opened.
bool OpenDevicePair(const std::string& name);
// The pair opened last, as remembered; "" before any.
std::string LastOpenedDevice();
