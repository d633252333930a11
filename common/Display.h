#pragma once
// What the core asks of the windows: report an error. The application
// installs its error window at start-up; without a display (the command-line
// tools, most tests) the request does nothing.
#include <string_view>

namespace tw {

class Display {
public:
    virtual ~Display() = default;
    // Shows "Error [code] text" and returns when the user has dismissed it.
    virtual void ShowError(int code, std::string_view text) = 0;
};

// Installs the display the core reports to; nullptr removes it.
void SetDisplay(Display* display);

void ShowError(int code, std::string_view text);

}  // namespace tw
