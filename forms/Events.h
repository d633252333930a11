#pragma once
// Event handlers of the form layer: each receives the control that raised the
// event, so that shared handlers tell their controls apart by comparing it.
#include <functional>

class QObject;

namespace tw::forms {

using NotifyEvent = std::function<void(QObject* sender)>;
using KeyEvent = std::function<void(QObject* sender, int key)>;

// Key codes the handlers compare with.
constexpr int kKeyEnter = 13;

// Calls a handler if one is bound.
inline void Raise(const NotifyEvent& handler, QObject* sender) {
    if (handler) handler(sender);
}

}  // namespace tw::forms
