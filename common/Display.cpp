/*
 * Forwards errors to the one installed display, which it does not own.
 */
#include "common/Display.h"

namespace tw {

namespace {
Display* g_display = nullptr;
}

void SetDisplay(Display* display) { g_display = display; }

void ShowError(int code, std::string_view text) {
    if (g_display) g_display->ShowError(code, text);
}

}  // namespace tw
