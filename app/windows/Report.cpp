#include "app/windows/Report.h"

#include <QTimer>

#include "app/windows/Error.h"
#include "common/Display.h"
#include "common/Log.h"
#include "midi/MidiCodes.h"

namespace {

using namespace tw::midi;

struct Reason {
    int code;
    const char* text;
};

const Reason kSendReasons[] = {
    {MMSYSERR_ERROR, "the MIDI service failed to send it"},
    {MMSYSERR_INVALHANDLE, "no MIDI output device is open"},
    {MMSYSERR_NODRIVER, "no MIDI service is running"},
    {MMSYSERR_NOMEM, "no memory left to send it"},
    {MMSYSERR_INVALPARAM, "the output device does not take a message of this length"},
    {MIDIERR_STILLPLAYING, "the output device did not finish sending it"},
    {MIDIERR_NOTREADY, "the output device is still busy with the message before"},
};

constexpr int kRetryMs = 100;

void ShowWhenFree(int code, const std::string& text) {
    if (FormError && FormError->Visible()) {
        QTimer::singleShot(kRetryMs, FormError, [code, text] { ShowWhenFree(code, text); });
        return;
    }
    tw::ShowError(code, text);
}

}  // namespace

void ReportError(int code, const std::string& text) {
    tw::LogLine("***ERROR: " + text);
    ShowWhenFree(code, text);
}

std::string SendFailureReason(int code) {
    for (const Reason& r : kSendReasons)
        if (r.code == code) return r.text;
    return "the MIDI service gave code " + std::to_string(code);
}

void ReportSendFailure(int code, const std::string& what) { ReportError(code, what + ": " + SendFailureReason(code)); }
