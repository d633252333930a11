#pragma once
// The MIDI device dialog: the names that are both an output and an input
// device, one of which the user opens as the pair the program talks to.
#include <string>

#include "app/device/DeviceSession.h"
#include "forms/Buttons.h"
#include "forms/ComboBox.h"
#include "forms/Containers.h"
#include "forms/Form.h"

class TFormDevice : public tw::forms::Form {
public:
    explicit TFormDevice(tw::DeviceSession& device);

    tw::forms::Label* LabelInDevName;
    tw::forms::ComboBox* ComboBoxInDevs;
    tw::forms::Label* LabelMidiDevError;
    tw::forms::Button* ButtonMidiDevOpen;
    tw::forms::Button* ButtonMidiDevCancel;

    void ButtonMidiDevOpenClick(QObject* sender);
    void ButtonMidiDevCancelClick(QObject* sender);

    // Lists the devices afresh, the pair opened last selected when it is
    // listed, else the first, and asks.
    void Ask();

private:
    tw::DeviceSession& device_;
};

extern TFormDevice* FormDevice;
