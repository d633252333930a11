#pragma once
// The program's windows, made and started as the program entry does it, for
// the benchmarks that measure them: the log window shown, start-up run with
// the device dialog answered at once, the main window shown.

namespace tw::bench {

// As soon as the device dialog shows, from inside its message loop, a user
// chooses the device of that name and presses Open; with no name, or when
// the list lacks it, presses Cancel.
void AnswerDeviceDialogAtOnce(const char* device = nullptr);

// Start-up, the device dialog answered at once, and every window's first
// events handled.
void StartProgramWindows(const char* device = nullptr);
void EndProgramWindows();

// The bench bank (BenchBank) loaded into the main window's bank, as a file
// load stores a bank.
void LoadBenchBank();

// Handles every pending event: layouts, and the repaint of what changed.
void ProcessAllEvents();

// The main window's panel at this View > Zoom step (100 to 200 percent),
// reached with Zoom In and Zoom Out as a user does.
void ZoomMainWindow(int percent);

}  // namespace tw::bench
