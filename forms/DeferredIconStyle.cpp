#include "forms/DeferredIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <optional>

namespace tw::forms {
namespace {

// The base style's icon, asked for when it is first needed.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(QStyle* base, QStyle::StandardPixmap which, const QStyleOption* option, const QWidget* widget)
        : base_(base), which_(which), hasOption_(option), widget_(const_cast<QWidget*>(widget)) {
        if (option) option_.direction = option->direction;  // all the style reads of it for these icons
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& Icon() {
        if (!icon_) icon_ = base_ ? base_->standardIcon(which_, hasOption_ ? &option_ : nullptr, widget_) : QIcon();
        return *icon_;
    }

    QPointer<QStyle> base_;
    QStyle::StandardPixmap which_;
    QStyleOption option_;
    bool hasOption_;
    QPointer<QWidget> widget_;
    std::optional<QIcon> icon_;
};

}  // namespace

void DeferredIconStyle::Install() {
    if (dynamic_cast<const DeferredIconStyle*>(QApplication::style())) return;  // installed already
    QApplication::setStyle(new DeferredIconStyle(QStyleFactory::create(ApplicationStyleName())));
}

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_LineEditClearButton)
        return QIcon(new DeferredIcon(baseStyle(), icon, option, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}

QString ApplicationStyleName() {
    const QStyle* style = QApplication::style();
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    return style->name();
}

}  // namespace tw::forms
