#pragma once
// Drives a modal window from inside its own message loop, as a user would:
// once a modal window is up, the action runs on it. Destroying the driver
// stops it, so an action never outlives its test.
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QWidget;

namespace tw::testing {

class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget* modal)> action);
    // True once the action has run.
    bool Done() const { return done_; }

private:
    std::function<void(QWidget*)> action_;
    QTimer poll_;
    bool done_ = false;
};

// Answers each modal window that comes up, one after another, until it is
// destroyed: a question, then an error window, say.
class ModalUser {
public:
    explicit ModalUser(std::function<void(QWidget* modal)> answer);
    int Answered() const { return answered_; }

private:
    void Poll();

    std::function<void(QWidget*)> answer_;
    QObject context_;  // the polls to come go with it
    QPointer<QWidget> last_;  // answered already while it stays up
    int answered_ = 0;
};

// Reads the message box that comes up and presses its Ok button.
class MessageBoxReader {
public:
    MessageBoxReader();
    bool Done() const { return driver_.Done(); }

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

private:
    ModalDriver driver_;
};

}  // namespace tw::testing
