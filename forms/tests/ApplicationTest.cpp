// The application object's own display of an exception that escapes an
// event handler outside Raise. It needs the program's QApplication, so it
// runs in a test process of its own.
#include <gtest/gtest.h>

#include <QEvent>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <stdexcept>

#include "forms/Application.h"
#include "forms/Font.h"
#include "testing/ModalDriver.h"

namespace {

class FaultyWidget : public QWidget {
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("Access violation");
        return QWidget::event(e);
    }
};

int g_argc = 1;
char g_name[] = "tonewright-test";
char* g_argv[] = {g_name, nullptr};

}  // namespace

TEST(ApplicationTest, ExceptionEscapingAnEventIsShownAndDeliveryGoesOn) {
    tw::forms::Application app(g_argc, g_argv);
    tw::forms::Application::SetTitle("Tonewrighter");
    // The program's own font for the application: the box, a window of no
    // form's, keeps the desktop's.
    QGuiApplication::setFont(tw::forms::DesignFont(tw::forms::kWindowFontPixels));
    FaultyWidget widget;
    QString title, text;
    QFont font;
    tw::testing::ModalDriver user([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        font = box->font();
        box->button(QMessageBox::Ok)->click();
    });
    QEvent fault(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&widget, &fault));
    EXPECT_EQ(title, "Tonewrighter");
    EXPECT_EQ(text, "Access violation");
    EXPECT_EQ(font, QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    // Later events reach the widget as usual.
    QEvent polish(QEvent::Polish);
    EXPECT_TRUE(QCoreApplication::sendEvent(&widget, &polish));
}
