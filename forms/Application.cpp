#include "forms/Application.h"

#include <QFontDatabase>
#include <QMessageBox>
#include <exception>

#include "forms/Events.h"

namespace tw::forms {

namespace {
QString g_title;
bool g_terminated = false;
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

const QString& Application::Title() { return g_title; }
void Application::SetTitle(const QString& title) { g_title = title; }

void Application::Run(QWidget& mainWindow) {
    // Only Terminate ends the loop; closing the last window does not.
    QApplication::setQuitOnLastWindowClosed(false);
    mainWindow.show();
    mainWindow.raise();
    mainWindow.activateWindow();
    if (!g_terminated) QApplication::exec();
    g_terminated = false;
}

void Application::Terminate() {
    g_terminated = true;
    QCoreApplication::exit(0);
}

bool Application::Terminated() { return g_terminated; }

void Application::ShowException(const QString& message) {
    QMessageBox box(QMessageBox::Critical, g_title, message, QMessageBox::Ok);
    // A window of no form's: the desktop's font, whole, not filled in from
    // the application's.
    QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    desktop.setResolveMask(QFont::AllPropertiesResolved);
    box.setFont(desktop);
    box.exec();
}

void ShowCurrentException() {
    try {
        // Rethrows the exception being handled to learn its type. Called outside a catch block,
        // this would end the program.
        throw;
    } catch (const std::exception& e) {
        Application::ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Application::ShowException(QStringLiteral("Unknown exception"));
    }
}

}  // namespace tw::forms
