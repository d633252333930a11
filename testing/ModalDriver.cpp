#include "testing/ModalDriver.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace tw::testing {

ModalDriver::ModalDriver(std::function<void(QWidget* modal)> action) : action_(std::move(action)) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        poll_.stop();
        done_ = true;
        action_(modal);
    });
    poll_.start();
}

ModalUser::ModalUser(std::function<void(QWidget* modal)> answer) : answer_(std::move(answer)) { Poll(); }

// The next poll is set before the answer: an answer that brings up another
// modal window (a question of a file dialog) waits in it, and the polls must
// go on meanwhile.
void ModalUser::Poll() {
    QTimer::singleShot(5, &context_, [this] { Poll(); });
    if (last_ && !last_->isVisible()) last_ = nullptr;  // a window shown again is new
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == last_) return;
    last_ = modal;
    ++answered_;
    answer_(modal);
}

MessageBoxReader::MessageBoxReader()
    : driver_([this](QWidget* modal) {
          auto* box = qobject_cast<QMessageBox*>(modal);
          if (!box) return;  // the test's expectations on the texts then fail
          title = box->windowTitle();
          text = box->text();
          icon = box->icon();
          box->button(QMessageBox::Ok)->click();
      }) {}

void ChooseFile(QFileDialog* dialog, const QString& path) {
    dialog->selectFile(path);  // the folder shown and no other file chosen in its list
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
    AcceptFileDialog(dialog);
}

void AcceptFileDialog(QFileDialog* dialog) {
    dialog->findChild<QDialogButtonBox*>()
        ->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open)
        ->click();
}

}  // namespace tw::testing
