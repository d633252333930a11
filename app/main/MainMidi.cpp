// The main window's side of the MIDI devices: Device > Open and Close, and
// the two timers that serve the receive path and show the counters.
#include <QString>
#include <string>

#include "app/windows/Debug.h"
#include "app/device/Device.h"
#include "app/device/DeviceTransfers.h"
#include "app/windows/Error.h"
#include "app/main/Main.h"
#include "app/windows/Report.h"
#include "midi/Midi.h"

void TMainForm::DeviceOpenClick(QObject*) { FormDevice->Ask(); }

void TMainForm::DeviceCloseClick(QObject*) { TheDevice.Close(); }

// The timers run while the error window is up: what the MIDI thread reported
// waits until it is gone, so that one error window never hides another.
void TMainForm::TimerProcessTimer(QObject*) {
    if (!FormError || !FormError->Visible()) tw::ShowMidiReports();
    tw::ProcessReceived([this](const std::uint8_t* bytes, std::uint32_t count) {
        if (Transfers->Offer(bytes, count)) return;  // a read-back: compared, never stored
        tw::PatchBankData bank = Bank.Bank();
        const tw::StoredDump stored = tw::ProcessSysEx(bank, bytes, count);
        StoreDump(bank, stored, tw::ChangeSource::Unit,
                  stored.kind == tw::StoredDump::Kind::Bank ? "Received Bank"
                                                            : "Received Program " + std::to_string(stored.program));
    });
}

void TMainForm::StoreDump(const tw::PatchBankData& bank, tw::StoredDump stored, tw::ChangeSource source,
                          const std::string& what) {
    using Kind = tw::StoredDump::Kind;
    if (stored.kind == Kind::Program) {
        Bank.SetPatch(stored.program, bank[stored.program], source, what, tw::BankDocument::Tell::Always);
        if (Editor->CurrentPatch() != stored.program) Editor->ShowPatch(stored.program);
    } else if (stored.kind == Kind::Bank) {
        Bank.SetBank(bank, source, what);
        if (Editor->CurrentPatch() != 0) Editor->ShowPatch(0);
    }
}

void TMainForm::TimerMidiCountsTimer(QObject*) {
    if (FormDebug)
        FormDebug->SetCounterText(QString::fromStdString(tw::MidiCountsLine(countsTick_++, tw::GetMidiCounts())));
}
