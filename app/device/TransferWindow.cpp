/*
 * Shows how far a transfer has come and lets the user end it: the Stop button and closing the
 * window both reach ButtonTransferStopClick, which calls OnStop. Begin is to come before Progress
 * for each transfer, since it sets the bar's range and clears the text left by the last one.
 */
#include "app/device/TransferWindow.h"

namespace tw::app {

using namespace tw::forms;

TFormTransfer::TFormTransfer() : Form("FormTransfer") {
    LabelTransfer = new Label(Client(), "LabelTransfer", "");
    LabelTransfer->setGeometry(16, 16, 300, 17);
    ProgressTransfer = new QProgressBar(Client());
    ProgressTransfer->setObjectName("ProgressTransfer");
    ProgressTransfer->setGeometry(16, 40, 300, 20);
    ButtonTransferStop = new Button(Client(), "ButtonTransferStop", "&Stop", "Send no more to the unit");
    ButtonTransferStop->setGeometry(128, 72, 75, 25);
    ButtonTransferStop->SetCancel();
    ButtonTransferStop->OnClick = [this](QObject* sender) { ButtonTransferStopClick(sender); };
    OnClose = [this](QObject* sender) { FormClose(sender); };
    SetBounds(330, 290, 340, 140);
}

void TFormTransfer::Begin(const QString& caption, int steps) {
    SetCaption(caption);
    ProgressTransfer->setRange(0, steps);
    ProgressTransfer->setValue(0);
    LabelTransfer->SetCaption(QString());
    Show();
}

void TFormTransfer::Progress(int step, const QString& text) {
    ProgressTransfer->setValue(step);
    LabelTransfer->SetCaption(text);
}

void TFormTransfer::ButtonTransferStopClick(QObject*) {
    // Calling an empty std::function throws, so a window with no OnStop set ignores the click.
    if (OnStop) OnStop();
}

// Closed while the transfer runs: the same as Stop.
void TFormTransfer::FormClose(QObject* sender) { ButtonTransferStopClick(sender); }

}  // namespace tw::app
