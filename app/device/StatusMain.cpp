#include "app/device/StatusMain.h"

#include <QMainWindow>
#include <QStatusBar>

#include "midi/Midi.h"

using tw::forms::Label;

namespace {

constexpr int kTickMs = 200;

QString TransferText(const tw::Transfer& transfer) {
    if (!transfer.Running()) return QString::fromStdString(transfer.Outcome());
    const double seconds = std::chrono::duration<double>(transfer.Elapsed()).count();
    const QString doing = transfer.Awaiting()
                              ? QStringLiteral("waiting for the unit")
                              : QStringLiteral("sent %1 of %2").arg(transfer.Sent()).arg(transfer.Steps());
    return QStringLiteral("%1: %2, %3 s")
        .arg(QString::fromStdString(transfer.Name()), doing)
        .arg(seconds, 0, 'f', 1);
}

}  // namespace

StatusMain::StatusMain(QMainWindow& window, const tw::DeviceSession& device, const tw::Transfer& transfer)
    : device_(device), transfer_(transfer) {
    QStatusBar* bar = window.statusBar();
    bar->setObjectName("StatusMain");
    bar->setSizeGripEnabled(false);
    StatusDevice = new Label(bar, "StatusDevice", "");
    StatusTransfer = new Label(bar, "StatusTransfer", "");
    StatusCounts = new Label(bar, "StatusCounts", "");
    bar->addWidget(StatusDevice);
    bar->addWidget(StatusTransfer, 1);
    bar->addPermanentWidget(StatusCounts);
    QObject::connect(&tick_, &QTimer::timeout, [this] { Refresh(); });
    tick_.start(kTickMs);
    Refresh();
}

void StatusMain::Refresh() {
    const std::string device = device_.Name();
    StatusDevice->SetCaption(device.empty() ? QStringLiteral("No device") : QString::fromStdString(device));
    StatusTransfer->SetCaption(TransferText(transfer_));
    const tw::MidiCounts counts = tw::GetMidiCounts();
    StatusCounts->SetCaption(QStringLiteral("Msg Count: %1  Sysex Count: %2  Other Count: %3")
                                 .arg(counts.msg)
                                 .arg(counts.sysex)
                                 .arg(counts.other));
}
