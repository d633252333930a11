#pragma once
// The MIDI device dialog: the input and the output the program talks to.
// The inputs are listed with the names that are both an output and an input
// first; choosing an input chooses the output of its name, where there is
// one, and the output can be chosen apart (a program's virtual ports are
// named apart). While it is up, the lists follow the ports as they come and
// go, the choice kept while its ports stay.
#include <string>

#include "app/device/DeviceNameBox.h"
#include "app/device/DeviceSession.h"
#include "forms/Buttons.h"
#include "forms/Containers.h"
#include "forms/Form.h"

namespace tw::app {

class TFormDevice : public tw::forms::Form {
public:
    explicit TFormDevice(DeviceSession& device);

    tw::forms::Label* LabelInDevName;
    DeviceNameBox* ComboBoxInDevs;
    tw::forms::Label* LabelOutDevName;
    DeviceNameBox* ComboBoxOutDevs;
    tw::forms::Label* LabelMidiDevError;
    tw::forms::Button* ButtonMidiDevOpen;
    tw::forms::Button* ButtonMidiDevCancel;

    void ComboBoxInDevsChange(QObject* sender);
    void ButtonMidiDevOpenClick(QObject* sender);
    void ButtonMidiDevCancelClick(QObject* sender);

    // Lists the devices afresh, the input and the output opened last
    // selected when they are listed (as midi::ChoosePorts chooses), else the
    // first input and the output of its name, and asks.
    void Ask();

private:
    // The lists from the last listing, lastIn and lastOut selected as
    // midi::ChoosePorts chooses.
    void Fill(const std::string& lastIn, const std::string& lastOut);

    DeviceSession& device_;
};

extern TFormDevice* FormDevice;

}  // namespace tw::app
