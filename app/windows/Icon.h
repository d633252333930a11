#pragma once
// The program's icon, 128 x 128 in 24-bit colour: shown by the About window,
// set on every window and installed for the desktop.
#include <QImage>

QImage ProgramIcon();
