#include "app/windows/Error.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>


namespace tw::app {

using namespace tw::forms;

TFormError* FormError = nullptr;

namespace {

// The design's room for the message (the longest take two lines in the
// desktop's font), and where the button stands below it.
constexpr int kLabelHeight = 72;
constexpr int kButtonTop = 104;

}  // namespace

// Each blank and each separator ends a piece; the pieces fill each line in
// turn. Only a piece wider than a whole line is cut inside.
QStringList ErrorLabel::LinesAt(int width) const {
    QStringList pieces(QString{});
    for (const QChar c : Caption()) {
        pieces.last() += c;
        if (c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('\\')) pieces << QString();
    }
    const QFontMetrics metrics = fontMetrics();
    const auto fits = [&](const QString& text) {
        qsizetype end = text.size();
        while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;  // a blank at the end takes no room
        return metrics.horizontalAdvance(text.left(end)) <= width;
    };
    QStringList lines;
    QString line;
    for (QString piece : pieces) {
        if (fits(line + piece)) {
            line += piece;
            continue;
        }
        if (!line.isEmpty()) lines << line;
        line.clear();
        while (!fits(piece)) {
            qsizetype n = 1;
            while (n < piece.size() && fits(piece.left(n + 1))) ++n;
            lines << piece.left(n);
            piece.remove(0, n);
        }
        line = piece;
    }
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines;
}

int ErrorLabel::heightForWidth(int width) const {
    return static_cast<int>(LinesAt(width).size()) * fontMetrics().lineSpacing();
}

void ErrorLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    int top = 0;
    for (const QString& line : Lines()) {
        painter.drawText(QRect(0, top, width(), fontMetrics().lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter, line);
        top += fontMetrics().lineSpacing();
    }
}

TFormError::TFormError() : Form("FormError") {
    SetCaption("Tonewright Error");
    LabelError = new ErrorLabel(Client(), "LabelError", "LabelError");
    LabelError->setGeometry(48, 24, 299, kLabelHeight);
    ButtonOk = new Button(Client(), "ButtonOk", "&Ok");
    ButtonOk->setGeometry(144, kButtonTop, 75, 25);
    // The window's only button: Enter and Escape both dismiss it.
    ButtonOk->SetDefault();
    ButtonOk->SetCancel();
    ButtonOk->OnClick = [this](QObject* sender) { ButtonOkClick(sender); };
    OnHide = [this](QObject* sender) { FormHide(sender); };
    // Once shown its frame is known, and it goes over the window it belongs to.
    OnShow = [this](QObject*) {
        const QSize frame = frameGeometry().size();
        if (owner_) move(owner_->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    };
    SetBounds(226, 283, 363, 198);
    designHeight_ = height();
}

TFormError& ErrorWindow() {
    if (!FormError) FormError = new TFormError;
    return *FormError;
}

void TFormError::ShowError(int code, const QString& text) {
    LabelError->SetCaption(QStringLiteral("Error [%1] ").arg(code) + text);
    // A message longer than the design's lines makes the window taller.
    const int extra = std::max(0, LabelError->heightForWidth(LabelError->width()) - kLabelHeight);
    LabelError->resize(LabelError->width(), kLabelHeight + extra);
    ButtonOk->move(ButtonOk->x(), kButtonTop + extra);
    resize(width(), designHeight_ + extra);
    owner_ = Owner();
    ShowModal();
}

// The window the user is in; just after a dialog has gone, when none is
// active yet, the largest one shown (the main window).
QWidget* TFormError::Owner() const {
    if (QWidget* active = QApplication::activeWindow(); active && active != this) return active;
    QWidget* largest = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible() || window->windowType() != Qt::Window) continue;
        if (!largest || window->width() * window->height() > largest->width() * largest->height()) largest = window;
    }
    return largest;
}

void TFormError::ButtonOkClick(QObject* sender) { FormHide(sender); }

// Runs however the window is hidden, so every way of closing it ends the
// modal display.
void TFormError::FormHide(QObject*) { SetModalResult(kModalOk); }

}  // namespace tw::app
