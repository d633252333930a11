/*
 * Passes each timeout on to OnTimer, running from construction on.
 */
#include "forms/Timer.h"

namespace tw::forms {

Timer::Timer(QObject* parent, const char* name, int interval) : QTimer(parent) {
    setObjectName(name);
    setInterval(interval);
    connect(this, &QTimer::timeout, this, [this] { Raise(OnTimer, this); });
    start();
}

void Timer::SetEnabled(bool enabled) {
    // Calling start on a running QTimer would begin its interval again, delaying the next tick.
    if (enabled == isActive()) return;
    if (enabled)
        start();
    else
        stop();
}

}  // namespace tw::forms
