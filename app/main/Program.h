#pragma once

namespace tw::app {
// The program entry's steps that tests share with main(): the application
// settings and the creation of the windows in their order.

// Title, product name and version, and the icon of every window.
void SetupApplication();

// Main window, log window, device dialog: the first is the application's
// main window. The About and error windows are made when first shown, and
// the log's lines that tell of their making come after the log window's, as
// ever. The error window becomes the core's display.
void CreateForms();
// Destroys the windows in the reverse order and clears their pointers.
void FreeForms();

}  // namespace tw::app
