#pragma once
// What the core asks of the windows: show a patch of the bank, report an
// error. The application installs its windows at start-up; without a display
// (the command-line tools, most tests) both requests do nothing.
#include <string_view>

namespace tw {

class Display {
public:
    virtual ~Display() = default;
    // Shows patch n of the bank, setting the patch number box first.
    virtual void ShowPatch(int n) = 0;
    // Shows "Error [code] text" and returns when the user has dismissed it.
    virtual void ShowError(int code, std::string_view text) = 0;
};

// Installs the display the core reports to; nullptr removes it.
void SetDisplay(Display* display);
Display* CurrentDisplay();

void ShowPatch(int n);
void ShowError(int code, std::string_view text);

}  // namespace tw
