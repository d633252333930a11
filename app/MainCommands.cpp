// The commands that send to the unit. None waits for an answer: answers
// come back through the receive path.
#include <cstdint>
#include <optional>

#include "app/Main.h"
#include "common/Display.h"
#include "common/Log.h"
#include "patch/PatchImage.h"
#include "sysex/SysEx.h"
#include "sysex/SysExOut.h"
#include "sysex/SysExPacking.h"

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

// Slot n's image, packed into a buffer of capacity bytes, as a program dump
// to program. The image starts cleared, as encoding writes only the bytes
// the patch's layout uses. Nothing is sent when packing fails.
void SendPatch(std::uint8_t n, std::size_t capacity, std::uint8_t program) {
    std::uint8_t image[tw::kPatchImageSize] = {};
    if (tw::EncodePatchImage(n, image) != 0) return;
    std::uint8_t packed[200] = {};
    const std::size_t count = tw::EncodeToSysEx(image, sizeof image, packed, capacity);
    if (count == 0) return;
    tw::SendProgramDump(program, packed, count);  // the result is not reported
}

void ReportEditCommand(int result) {
    if (result != 0) tw::ShowError(result, "sending SYSEX edit command to Midi output device");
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
        {&TMainForm::QuadProgWrite, &TMainForm::QuadProgWriteClick},
        {&TMainForm::QuadMidiWrite, &TMainForm::QuadMidiWriteClick},
    };
    for (const Command& c : kCommands)
        (this->*c.control)->OnClick = [this, handler = c.handler](QObject* sender) { (this->*handler)(sender); };
    Open->OnClick = [this](QObject* sender) { DeviceOpenClick(sender); };
    Close->OnClick = [this](QObject* sender) { DeviceCloseClick(sender); };
}

void TMainForm::QuadPatchReadClick(QObject*) {
    const std::optional<std::uint8_t> n = SelectedPatch(*this);
    if (!n) return;
    if (const int result = tw::SendDataRequest(*n))
        tw::ShowError(result, "sending SYSEX to Midi output device");
}

void TMainForm::QuadPatchWriteClick(QObject*) {
    if (const std::optional<std::uint8_t> n = SelectedPatch(*this)) SendPatch(*n, tw::kPackedImageSize, *n);
}

// To the unit's edit buffer, so that the patch is heard without storing it.
void TMainForm::QuadPatchAuditionClick(QObject*) {
    if (const std::optional<std::uint8_t> n = SelectedPatch(*this)) SendPatch(*n, 200, tw::PROG_EDIT_BUFFER);
}

void TMainForm::QuadBankReadClick(QObject*) {
    // Only the low 8 bits of the code are shown.
    if (const int result = tw::SendDataRequest(tw::PROG_ALL) & 0xFF)
        tw::ShowError(result, "sending SYSEX data request to Midi output device");
}

void TMainForm::QuadProgWriteClick(QObject*) { ReportEditCommand(tw::SendEditCommand(0, 0)); }

void TMainForm::QuadMidiWriteClick(QObject*) { ReportEditCommand(tw::SendEditCommand(1, 0)); }
