#pragma once
// A top-level window. Controls go on its client area (Client()), below the
// main menu if it has one; a window made smaller than its design scrolls its
// client area. Shown normally with Show, or modally with
// ShowModal, which runs a nested message loop until the modal result becomes
// nonzero. Closing a modal form (the title bar's close button, Close) sets
// the result to kModalCancel; the form is then hidden, which raises OnHide.
#include <QMainWindow>
#include <QString>

#include "forms/Events.h"

class QEventLoop;

namespace tw::forms {

constexpr int kModalOk = 1;
constexpr int kModalCancel = 2;

class Form : public QMainWindow {
public:
    explicit Form(const char* name);

    QWidget* Client() const { return client_; }

    // The caption as the title bar shows it: Qt's modified mark "[*]" as "*"
    // while the window is modified, otherwise as nothing.
    QString Caption() const {
        QString title = windowTitle();
        return title.replace(QStringLiteral("[*]"), isWindowModified() ? QStringLiteral("*") : QString());
    }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // Outer position and size (the desktop's frame included once it has one).
    // SetBounds gives the size of the design; a status bar the form already
    // has adds its height below it, and its docks at the left or right their
    // width beside it.
    int Left() const { return frameGeometry().left(); }
    int Top() const { return frameGeometry().top(); }
    int Width() const { return frameGeometry().width(); }
    int Height() const { return frameGeometry().height(); }
    void SetBounds(int left, int top, int outerWidth, int outerHeight);
    void SetPosition(int left, int top) { move(left, top); }
    // Centres the window on the screen's available area, no larger than the
    // area; again once shown, when the desktop's frame is known.
    void CentreOnScreen();
    // Puts the window where saveGeometry found it, instead of centring it,
    // made to fit the screen's available area if it is larger, and moved up
    // if its bottom lies below the area;
    // false, changing nothing, for a place that does not restore.
    bool RestorePlace(const QByteArray& place);
    // Zooms the client area (SetZoom) and makes the window as large as the
    // zoomed design needs, no larger than the screen's available area and
    // on it, its frame, menu and status bar in sight; past that the client
    // area scrolls.
    void SetClientZoom(double factor);

    bool Visible() const { return isVisible(); }
    void Show();
    void Hide() { hide(); }
    void Close() { close(); }
    void BringToFront();

    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);

    NotifyEvent OnShow;
    NotifyEvent OnHide;
    NotifyEvent OnClose;
    // Asked before the window closes by its close button: false keeps it open.
    CloseQueryEvent OnCloseQuery;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    int DockedWidth() const;
    // Moves and sizes the window to the outer rectangle, kept on the screen.
    void PlaceOnScreen(const QRect& outer);
    void KeepInSight();

    QWidget* client_;
    QSize designSize_;          // the outer size SetBounds gave
    QSize frame_;               // the desktop's frame around the window, as last seen
    bool centred_ = false;
    int modalResult_ = 0;
    QEventLoop* modalLoop_ = nullptr;
};

}  // namespace tw::forms
