// The main window's side of the MIDI devices: Device > Open and Close, and
// the two timers that serve the receive path and show the counters.
#include <QString>

#include "app/Debug.h"
#include "app/Device.h"
#include "app/Error.h"
#include "app/Main.h"
#include "common/Display.h"
#include "midi/Midi.h"

void TMainForm::DeviceOpenClick(QObject*) {
    FillDeviceList(FormDevice->ComboBoxInDevs);
    FormDevice->ShowModal();
}

void TMainForm::DeviceCloseClick(QObject*) {
    if (const int result = tw::MidiClose()) tw::ShowError(result, "closing Midi device");
    DisableDeviceCommands();
}

// The timers run while the error window is up: what the MIDI thread reported
// waits until it is gone, so that one error window never hides another.
void TMainForm::TimerProcessTimer(QObject*) {
    if (!FormError || !FormError->Visible()) tw::ShowMidiReports();
    tw::ProcessReceived();
}

void TMainForm::TimerMidiCountsTimer(QObject*) {
    if (FormDebug)
        FormDebug->SetCounterText(QString::fromStdString(tw::MidiCountsLine(countsTick_++, tw::GetMidiCounts())));
}
