#include "forms/Form.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QEventLoop>
#include <QHideEvent>
#include <QMoveEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <stdexcept>

#include "forms/Application.h"
#include "forms/Font.h"
#include "forms/Screen.h"
#include "forms/Zoom.h"

namespace tw::forms {

Form::Form(const char* name) : QMainWindow(nullptr), client_(new QWidget) {
    setObjectName(name);
    setFont(DesignFont(kWindowFontPixels));
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);  // a larger window gives the client more room
    scroll->setWidget(client_);
    setCentralWidget(scroll);
}

void Form::SetBounds(int left, int top, int outerWidth, int outerHeight) {
    // A status bar comes below the design, which keeps its room.
    const auto* status = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    const int statusHeight = status ? status->sizeHint().height() : 0;
    const int docks = DockedWidth();
    designSize_ = QSize(outerWidth + docks, outerHeight + statusHeight);
    // The desktop's frame, once known, counts in the outer size.
    const QSize frame = frameGeometry().size() - size();
    resize(designSize_.width() - frame.width(), designSize_.height() - frame.height());
    move(left, top);
    // Below the design size the client area scrolls rather than being cut.
    const int menu = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    client_->setMinimumSize(width() - docks, height() - menu - statusHeight);
}

// Docks at the left or right come beside the design, which keeps its room.
int Form::DockedWidth() const {
    int width = 0;
    for (QDockWidget* dock : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        const Qt::DockWidgetArea area = dockWidgetArea(dock);
        if (dock->isHidden() || dock->isFloating() || (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea))
            continue;
        width += dock->sizeHint().width() + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    }
    return width;
}

void Form::CentreOnScreen() {
    centred_ = true;
    const QRect place = FitOnScreen(designSize_.isValid() ? designSize_ : frameGeometry().size(), AvailableArea());
    const QSize frame = frameGeometry().size() - size();
    resize(place.size() - frame);
    move(place.topLeft());
}

bool Form::RestorePlace(const QByteArray& place) {
    if (place.isEmpty() || !restoreGeometry(place)) return false;
    centred_ = false;
    KeepInSight();
    return true;
}

void Form::SetClientZoom(double factor) {
    const QSize before = client_->minimumSize();
    SetZoom(client_, factor);
    if (designSize_.isValid()) designSize_ += client_->minimumSize() - before;
    if (!isVisible() || isMaximized() || isFullScreen()) return;
    // What lies around the client area (frame, menu, status bar, docks) stays.
    const QSize around = frameGeometry().size() - static_cast<QScrollArea*>(centralWidget())->viewport()->size();
    PlaceOnScreen(QRect(frameGeometry().topLeft(), around + client_->minimumSize()));
}

void Form::PlaceOnScreen(const QRect& outer) {
    const QRect place = KeepOnScreen(outer, AvailableArea());
    const QSize frame = frameGeometry().size() - size();
    resize(place.size() - frame);
    move(place.topLeft());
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
    if (centred_ && !event->spontaneous()) CentreOnScreen();
    if (!event->spontaneous()) Raise(OnShow, this);
}

// The desktop puts its frame around a window only after the window is shown,
// and may move it as it does: the window is then placed again with its
// frame, once the desktop is done, so that the frame does not push its
// bottom (the status bar) off the screen.
void Form::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    const QSize frame = frameGeometry().size() - size();
    if (frame == frame_) return;
    frame_ = frame;
    if (!isVisible()) return;
    QTimer::singleShot(0, this, [this] {
        if (centred_ && !AvailableArea().contains(frameGeometry()))
            CentreOnScreen();
        else
            KeepInSight();
    });
}

// A place the user chose stays, partly off the screen at a side or not; but
// a window larger than the screen is made to fit, and one whose bottom, where
// the status bar is, lies below the screen is moved up.
void Form::KeepInSight() {
    if (isMaximized() || isFullScreen()) return;
    const QRect area = AvailableArea();
    const QRect outer = frameGeometry();
    if (outer.width() > area.width() || outer.height() > area.height())
        PlaceOnScreen(outer);
    else if (outer.bottom() > area.bottom())
        move(outer.left(), area.bottom() + 1 - outer.height());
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
    if (OnCloseQuery && !OnCloseQuery(this)) {
        event->ignore();
        return;
    }
    Raise(OnClose, this);
    event->accept();
}

}  // namespace tw::forms
