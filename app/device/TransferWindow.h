#pragma once
// The progress window of a long transfer (Bank Write): what is being sent,
// how far it has come, and Stop. It is no modal window: the main window stays
// usable while it is up. Stop, Escape and closing the window all stop the
// transfer.
#include <QProgressBar>
#include <functional>

#include "forms/Buttons.h"
#include "forms/Containers.h"
#include "forms/Form.h"

namespace tw::app {

class TFormTransfer : public tw::forms::Form {
public:
    TFormTransfer();

    tw::forms::Label* LabelTransfer;
    QProgressBar* ProgressTransfer;
    tw::forms::Button* ButtonTransferStop;

    // Shows the window with its caption, the progress bar running to steps.
    void Begin(const QString& caption, int steps);
    // The step now under way and what it does.
    void Progress(int step, const QString& text);

    // What Stop does.
    std::function<void()> OnStop;

    void ButtonTransferStopClick(QObject* sender);
    void FormClose(QObject* sender);
};

}  // namespace tw::app
