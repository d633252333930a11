#pragma once
// The application object: its title, the message loop, termination, and the
// default display of exceptions that escape an event handler (a message box
// with an error icon, captioned with the title; the program goes on).
#include <QApplication>
#include <QString>
#include <QWidget>

namespace tw::forms {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // Catches what escapes an event handler that does not go through Raise.
    bool notify(QObject* receiver, QEvent* event) override;

    // The statics work with whichever QApplication exists, so that tests
    // sharing a plain one use the same title, loop and display.
    static const QString& Title();
    static void SetTitle(const QString& title);

    // Shows the main window, then runs the message loop until Terminate.
    static void Run(QWidget& mainWindow);
    // Ends the message loop and every modal display running inside it.
    static void Terminate();
    // True from Terminate until Run returns.
    static bool Terminated();

    static void ShowException(const QString& message);
};

}  // namespace tw::forms
