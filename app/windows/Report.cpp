/*
 * Logs a failure at once, then shows it as soon as no error window is up.
 */
#include "app/windows/Report.h"

#include <QTimer>

#include "app/windows/Error.h"
#include "common/Display.h"
#include "common/Log.h"
#include "midi/SendSysEx.h"

namespace tw::app {

namespace {

constexpr int kRetryMs = 100;

void ShowWhenFree(int code, const std::string& text) {
    if (FormError && FormError->Visible()) {
        // With FormError as the timer's context, the retry is dropped if that window is destroyed
        // first.
        QTimer::singleShot(kRetryMs, FormError, [code, text] { ShowWhenFree(code, text); });
        return;
    }
    tw::ShowError(code, text);
}

}  // namespace

void ReportError(int code, const std::string& text) {
    // TextKind recognises errors by the start of this prefix, so the log's error filter depends on
    // it.
    tw::LogLine("***ERROR: " + text);
    ShowWhenFree(code, text);
}

void ReportError(const tw::Result& result, const std::string& subject) {
    ReportError(result.code, tw::Describe(result, subject));
}

void ReportSendFailure(int code, const std::string& what) {
    ReportError(tw::Result{.step = what, .code = code, .reason = tw::SendFailureReason(code)});
}

}  // namespace tw::app
