#pragma once
// The main window's status bar StatusMain: the open device pair, or "No
// device"; the transfer running with its elapsed time, or how the last one
// ended; the message counters the log window shows.
#include <QTimer>

#include "app/device/DeviceSession.h"
#include "app/device/Transfer.h"
#include "forms/Containers.h"

class QMainWindow;

class StatusMain {
public:
    StatusMain(QMainWindow& window, const tw::DeviceSession& device, const tw::Transfer& transfer);

    tw::forms::Label* StatusDevice;
    tw::forms::Label* StatusTransfer;
    tw::forms::Label* StatusCounts;

    // Shows the state as it now is.
    void Refresh();

private:
    const tw::DeviceSession& device_;
    const tw::Transfer& transfer_;
    QTimer tick_;  // the elapsed time and the counters move on their own
};
