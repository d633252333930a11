#pragma once
// A window timer: raises OnTimer every Interval milliseconds while Enabled.
// It runs on the window thread, so its handler also runs while a modal
// window waits for the user.
#include <QTimer>

#include "forms/Events.h"

namespace tw::forms {

class Timer : public QTimer {
public:
    // Enabled from the moment it exists.
    Timer(QObject* parent, const char* name, int interval);

    int Interval() const { return interval(); }
    bool Enabled() const { return isActive(); }
    void SetEnabled(bool enabled);

    NotifyEvent OnTimer;
};

}  // namespace tw::forms
