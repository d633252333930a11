#pragma once
// Pictures of the main window showing a patch of each configuration, to
// compare the window before and after a change to how it is drawn.

namespace tw::bench {

// Shows a patch of each configuration in turn (0 to 7, then 0 again after
// 7) and writes into dir, for configuration c: config-c-shown.png, what
// the window's repaint left on the screen, and config-c-drawn.png, the
// window drawn anew whole; then the first patch at each zoom step,
// zoom-P-shown.png and zoom-P-screen.png (the whole screen) at P percent, and
// screen.png, the screen as the program started. False when a file could not
// be written.
bool WriteScreenshots(const char* dir);

}  // namespace tw::bench
