// The application's style reads the menu bar's extension icon and a text
// box's clear icon when they are first drawn: made, a menu bar and a find
// box load no image format plugin; drawn, the icons are the base style's
// own pictures. It installs the application's style, so it runs in a test
// process of its own.
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>

#include "forms/Application.h"
#include "forms/DeferredIconStyle.h"

namespace {

using tw::forms::DeferredIconStyle;

int g_argc = 1;
char g_name[] = "tonewright-test";
char* g_argv[] = {g_name, nullptr};

bool ImagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

}  // namespace

TEST(DeferredIconStyleTest, IconsAreReadWhenDrawnAndAreTheBaseStylesOwn) {
    tw::forms::Application app(g_argc, g_argv);
    DeferredIconStyle::Install();
    QStyle* const style = QApplication::style();
    ASSERT_NE(dynamic_cast<DeferredIconStyle*>(style), nullptr);
    DeferredIconStyle::Install();
    EXPECT_EQ(QApplication::style(), style);  // once

    QMainWindow window;
    window.setMenuBar(new QMenuBar(&window));
    auto* find = new QLineEdit(&window);
    find->setClearButtonEnabled(true);
    window.show();
    EXPECT_FALSE(ImagePluginLoaded());

    const std::unique_ptr<QStyle> base(QStyleFactory::create(tw::forms::ApplicationStyleName()));
    ASSERT_NE(base, nullptr);
    for (const QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_LineEditClearButton}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            const QIcon deferred = style->standardIcon(which, &option, find);
            const QIcon own = base->standardIcon(which, &option, find);
            ASSERT_FALSE(own.isNull()) << which;
            EXPECT_FALSE(deferred.isNull()) << which;
            EXPECT_EQ(deferred.availableSizes(), own.availableSizes()) << which;
            for (const int size : {8, 16, 32}) {
                EXPECT_EQ(deferred.actualSize(QSize(size, size)), own.actualSize(QSize(size, size))) << which;
                EXPECT_EQ(deferred.pixmap(size).toImage(), own.pixmap(size).toImage()) << which << " " << size;
                EXPECT_EQ(deferred.pixmap(size, QIcon::Disabled).toImage(), own.pixmap(size, QIcon::Disabled).toImage())
                    << which << " " << size;
            }
        }
    }
}
