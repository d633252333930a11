#pragma once
// The main window's status bar StatusMain: the open device pair, or "No
// device" ("No device (lost <name>)" while a pair that went away is waited
// for); the transfer running with its elapsed time (and, while it keeps
// the bank to itself, why the bank cannot be changed), or the latest
// outcome: how the last transfer ended, or what was said since (a save, a
// program received unasked), until the next transfer or device change; the
// message counters the log window shows.
#include <QTimer>
#include <string>

#include "app/device/DeviceSession.h"
#include "app/device/Transfer.h"
#include "forms/Containers.h"

class QMainWindow;
class QStatusBar;

namespace tw::app {

class StatusMain {
public:
    StatusMain(QMainWindow& window, const DeviceSession& device, const Transfer& transfer);

    tw::forms::Label* StatusDevice;
    tw::forms::Label* StatusTransfer;
    tw::forms::Label* StatusCounts;

    // Shows the state as it now is.
    void Refresh();
    // The latest outcome is text.
    void Say(const QString& text);

private:
    std::string Device() const;

    const DeviceSession& device_;
    const Transfer& transfer_;
    QStatusBar& bar_;
    QTimer tick_;  // the elapsed time and the counters move on their own
    QString outcome_;
    bool running_ = false;  // as the transfer was when last shown
    std::string shownDevice_;  // the pair shown, or the one lost
};

}  // namespace tw::app
