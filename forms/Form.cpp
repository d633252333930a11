#include "forms/Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHideEvent>
#include <QShowEvent>
#include <stdexcept>

#include "forms/Application.h"

namespace tw::forms {

Form::Form(const char* name) : QMainWindow(nullptr) {
    setObjectName(name);
    setCentralWidget(new QWidget(this));
}

void Form::SetBounds(int left, int top, int outerWidth, int outerHeight) {
    // The desktop's frame, once known, counts in the outer size.
    resize(outerWidth - (frameGeometry().width() - width()),
           outerHeight - (frameGeometry().height() - height()));
    move(left, top);
}

void Form::Show() {
    show();
    BringToFront();
}

void Form::BringToFront() {
    raise();
    activateWindow();
}

int Form::ShowModal() {
    if (isVisible()) throw std::logic_error("Cannot make a visible window modal");
    QEventLoop loop;
    modalResult_ = 0;
    modalLoop_ = &loop;
    setWindowModality(Qt::ApplicationModal);
    Show();
    while (modalResult_ == 0) {
        if (Application::Terminated()) {
            modalResult_ = kModalCancel;
            break;
        }
        loop.exec();  // ends when the result is set or the application terminates
    }
    modalLoop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void Form::SetModalResult(int result) {
    modalResult_ = result;
    if (result != 0 && modalLoop_) modalLoop_->quit();
}

void Form::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) Raise(OnShow, this);
}

void Form::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (event->spontaneous()) return;  // minimised, not hidden
    // A modal form hidden by other means than its result must not leave its
    // loop waiting for a window nobody can see.
    if (modalLoop_ && modalResult_ == 0) SetModalResult(kModalCancel);
    Raise(OnHide, this);
}

void Form::closeEvent(QCloseEvent* event) {
    if (modalLoop_) {
        SetModalResult(kModalCancel);
        event->ignore();  // the modal display hides the form as it ends
        return;
    }
    Raise(OnClose, this);
    event->accept();
}

}  // namespace tw::forms
