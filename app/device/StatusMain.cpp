/*
 * Draws the status bar from the present state of the session, the transfer and the message
 * counters. A timer calls Refresh, which compares what it reads with what it showed last: another
 * device clears the outcome, and a transfer seen running before but not now supplies a new one.
 * Say sets the outcome directly and refreshes at once.
 */
#include "app/device/StatusMain.h"

#include <QMainWindow>
#include <QStatusBar>

#include "midi/Midi.h"

namespace tw::app {

using tw::forms::Label;

namespace {

// Five refreshes a second, enough to keep the elapsed tenths moving.
constexpr int kTickMs = 200;
constexpr int kSaidMs = 5000;

// Gives, for example, "Test Connection: waiting for the unit, 0.2 s". Once the request is out the
// wait replaces the message count, which would no longer change.
QString RunningText(const Transfer& transfer) {
    const double seconds = std::chrono::duration<double>(transfer.Elapsed()).count();
    const QString doing = transfer.Awaiting()
                              ? QStringLiteral("waiting for the unit")
                              : QStringLiteral("sent %1 of %2").arg(transfer.Sent()).arg(transfer.Steps());
    const QString text = QStringLiteral("%1: %2, %3 s")
                             .arg(QString::fromStdString(transfer.Name()), doing)
                             .arg(seconds, 0, 'f', 1);
    return transfer.LocksBank() ? text + QStringLiteral("; the bank cannot be changed until it ends") : text;
}

}  // namespace

StatusMain::StatusMain(QMainWindow& window, const DeviceSession& device, const Transfer& transfer)
    : device_(device), transfer_(transfer), bar_(*window.statusBar()) {
    QStatusBar* bar = &bar_;
    bar->setObjectName("StatusMain");
    bar->setSizeGripEnabled(false);
    StatusDevice = new Label(bar, "StatusDevice", "");
    StatusTransfer = new Label(bar, "StatusTransfer", "");
    StatusCounts = new Label(bar, "StatusCounts", "");
    bar->addWidget(StatusDevice);
    // The stretch of 1 gives this label the spare width, as its text is the longest and varies
    // most.
    bar->addWidget(StatusTransfer, 1);
    bar->addPermanentWidget(StatusCounts);
    QObject::connect(&tick_, &QTimer::timeout, [this] { Refresh(); });
    tick_.start(kTickMs);
    Refresh();
}

// The pair open, else the one lost: what a transfer that ended with the
// loss says belongs to the device that went away.
std::string StatusMain::Device() const {
    const std::string open = device_.Name();
    return open.empty() ? device_.LostName() : open;
}

// Said during a transfer, it shows over the transfer's progress for a while.
void StatusMain::Say(const QString& text) {
    // Brought up to date first; otherwise Refresh could take a device change it had not yet seen
    // as a reason to clear the text just said.
    shownDevice_ = Device();
    outcome_ = text;
    if (transfer_.Running()) bar_.showMessage(text, kSaidMs);
    Refresh();
}

// An outcome belongs to the device it came from.
void StatusMain::Refresh() {
    const std::string device = Device();
    // A lost pair keeps its name in Device(), so the outcome of a transfer that broke off with the
    // loss stays on show.
    if (device != shownDevice_) outcome_.clear();
    shownDevice_ = device;
    const QString name = QString::fromStdString(device);
    StatusDevice->SetCaption(device.empty()          ? QStringLiteral("No device")
                             : device_.Name().empty() ? QStringLiteral("No device (lost %1)").arg(name)
                                                      : name);
    // Comes after the clearing above, so that an outcome just gained is not wiped. It also
    // replaces a text said while the transfer ran.
    if (running_ && !transfer_.Running()) outcome_ = QString::fromStdString(transfer_.Outcome());
    running_ = transfer_.Running();
    StatusTransfer->SetCaption(running_ ? RunningText(transfer_) : outcome_);
    const tw::MidiCounts counts = tw::GetMidiCounts();
    StatusCounts->SetCaption(QStringLiteral("Msg Count: %1  Sysex Count: %2  Other Count: %3")
                                 .arg(counts.msg)
                                 .arg(counts.sysex)
                                 .arg(counts.other));
}

}  // namespace tw::app
