#include "testing/ModalDriver.h"

#include <QApplication>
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

MessageBoxReader::MessageBoxReader()
    : driver_([this](QWidget* modal) {
          auto* box = qobject_cast<QMessageBox*>(modal);
          if (!box) return;  // the test's expectations on the texts then fail
          title = box->windowTitle();
          text = box->text();
          icon = box->icon();
          box->button(QMessageBox::Ok)->click();
      }) {}

}  // namespace tw::testing
