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

namespace tw::app {

void TMainForm::DeviceOpenClick(QObject*) { FormDevice->Ask(); }

void TMainForm::DeviceCloseClick(QObject*) { TheDevice.Close(); }

// The timers run while the error window is up: what the MIDI thread reported
// waits until it is gone, so that one error window never hides another.
void TMainForm::TimerProcessTimer(QObject*) {
    if (!FormError || !FormError->Visible()) tw::ShowMidiReports();
    tw::ProcessReceived([this](const std::uint8_t* bytes, std::uint32_t count) {
        const Heard heard = Transfers->Offer(bytes, count);
        if (heard == Heard::Checked) return;  // a read-back: compared, never stored
        tw::PatchBankData bank = Bank.Bank();
        const tw::StoredDump stored = tw::ProcessSysEx(bank, bytes, count);
        StoreDump(bank, stored, tw::ChangeSource::Unit,
                  stored.kind == tw::StoredDump::Kind::Bank ? "Received Bank"
                                                            : "Received Program " + std::to_string(stored.program),
                  heard == Heard::Answer ? View::Follow : View::Stay);
    });
}

// A dump that answers no request waiting for it (a late answer, or one the
// unit sent on its own) never moves the view; the editor shows again the
// patch on screen when the dump replaced it.
void TMainForm::StoreDump(const tw::PatchBankData& bank, tw::StoredDump stored, tw::ChangeSource source,
                          const std::string& what, View view) {
    using Kind = tw::StoredDump::Kind;
    // Said before it is stored, so that what the storing says of the
    // values (RangeReport) comes after it.
    if (stored.kind == Kind::Program) {
        if (view == View::Stay) {
            Librarian->Received(stored.program);
            Transfers->Say(QStringLiteral("%1 from the unit: stored in slot %2")
                               .arg(QString::fromStdString(what))
                               .arg(stored.program));
        }
        Bank.SetPatch(stored.program, bank[stored.program], source, what, tw::BankDocument::Tell::Always);
        if (view == View::Follow && Editor->CurrentPatch() != stored.program) Editor->ShowPatch(stored.program);
    } else if (stored.kind == Kind::Bank) {
        if (view == View::Stay)
            Transfers->Say(QStringLiteral("%1 from the unit: stored in every slot").arg(QString::fromStdString(what)));
        Bank.SetBank(bank, source, what);
        if (view == View::Follow && Editor->CurrentPatch() != 0) Editor->ShowPatch(0);
    }
}

void TMainForm::TimerMidiCountsTimer(QObject*) {
    if (FormDebug)
        FormDebug->SetCounterText(QString::fromStdString(tw::MidiCountsLine(countsTick_++, tw::GetMidiCounts())));
}

}  // namespace tw::app
