#include "testing/ModalDriver.h"

#include <QApplication>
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

}  // namespace tw::testing
