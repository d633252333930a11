// The commands that send to the unit. The reads and writes are transfers
// that hear the unit's answer (DeviceTransfers); the others only send.
#include <cstdint>
#include <optional>

#include "app/device/DeviceTransfers.h"
#include "app/main/Main.h"
#include "app/windows/Report.h"
#include "common/Log.h"
#include "midi/SysExOut.h"
#include "sysex/SysEx.h"

using tw::forms::Button;

namespace {

// The patch in the patch number box; a box that holds no patch number sends
// nothing rather than a request or dump for a program the bank lacks.
std::optional<std::uint8_t> SelectedPatch(const TMainForm& form) {
    const std::optional<int> n = form.Editor->CurrentPatch();
    if (!n) {
        tw::LogLine("Nothing sent: the patch number box holds no patch number");
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*n);
}

void ReportEditCommand(int result) {
    if (result != 0) ReportSendFailure(result, "sending SYSEX edit command to Midi output device");
}

}  // namespace

void TMainForm::ConnectMidiCommands() {
    struct Command {
        Button* TMainForm::*control;
        void (TMainForm::*handler)(QObject*);
    };
    static const Command kCommands[] = {
        {&TMainForm::QuadPatchRead, &TMainForm::QuadPatchReadClick},
        {&TMainForm::QuadPatchWrite, &TMainForm::QuadPatchWriteClick},
        {&TMainForm::QuadPatchAudition, &TMainForm::QuadPatchAuditionClick},
        {&TMainForm::QuadBankRead, &TMainForm::QuadBankReadClick},
        {&TMainForm::QuadBankWrite, &TMainForm::QuadBankWriteClick},
        {&TMainForm::QuadProgWrite, &TMainForm::QuadProgWriteClick},
        {&TMainForm::QuadMidiWrite, &TMainForm::QuadMidiWriteClick},
    };
    for (const Command& c : kCommands)
        (this->*c.control)->OnClick = [this, handler = c.handler](QObject* sender) { (this->*handler)(sender); };
    Open->OnClick = [this](QObject* sender) { DeviceOpenClick(sender); };
    Close->OnClick = [this](QObject* sender) { DeviceCloseClick(sender); };
}

void TMainForm::QuadPatchReadClick(QObject*) {
    if (const std::optional<std::uint8_t> n = SelectedPatch(*this)) Transfers->PatchRead(*n);
}

void TMainForm::QuadPatchWriteClick(QObject*) {
    if (const std::optional<std::uint8_t> n = SelectedPatch(*this)) Transfers->PatchWrite(*n);
}

// To the unit's edit buffer, so that the patch is heard without storing it.
void TMainForm::QuadPatchAuditionClick(QObject*) {
    const std::optional<std::uint8_t> n = SelectedPatch(*this);
    if (!n) return;
    if (const int result = tw::SendPatch(Bank[*n], tw::PROG_EDIT_BUFFER))
        ReportSendFailure(result, "sending SYSEX program dump to Midi output device");
}

void TMainForm::QuadBankReadClick(QObject*) {
    if (MayPutBankAside()) Transfers->BankRead();
}

void TMainForm::QuadBankWriteClick(QObject*) { Transfers->BankWrite(); }

void TMainForm::QuadProgWriteClick(QObject*) { ReportEditCommand(tw::SendEditCommand(0, 0)); }

void TMainForm::QuadMidiWriteClick(QObject*) { ReportEditCommand(tw::SendEditCommand(1, 0)); }
