#pragma once
// Drives a modal window from inside its own message loop, as a user would:
// once a modal window is up, the action runs on it. Destroying the driver
// stops it, so an action never outlives its test.
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QFileDialog;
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

// Chooses path in the file dialog and presses Save or Open. The name box is
// filled in as well: QFileDialog::selectFile leaves it alone once it has the
// focus, which the dialog gives it as soon as it is active, so selecting
// alone races the window's activation.
void ChooseFile(QFileDialog* dialog, const QString& path);
// Presses the file dialog's Save or Open with what its name box holds.
void AcceptFileDialog(QFileDialog* dialog);

}  // namespace tw::testing
