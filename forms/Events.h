#pragma once
// Event handlers of the form layer: each receives the control that raised the
// event, so that shared handlers tell their controls apart by comparing it.
#include <functional>

class QObject;

namespace tw::forms {

using NotifyEvent = std::function<void(QObject* sender)>;
using KeyEvent = std::function<void(QObject* sender, int key)>;
using CloseQueryEvent = std::function<bool(QObject* sender)>;

// Key codes the handlers compare with.
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;

// Shows the exception being handled in the application's message box
// (Application.cpp); the program then goes on.
void ShowCurrentException();

// Calls a handler if one is bound. An exception that escapes the handler is
// shown here, before it can unwind through the window library's frames.
template <typename Handler, typename... Args>
void Raise(const Handler& handler, Args... args) {
    if (!handler) return;
    try {
        handler(args...);
    } catch (...) {
        ShowCurrentException();
    }
}

}  // namespace tw::forms
