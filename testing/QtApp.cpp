/*
 * Creates one QApplication on the first call and returns that same object ever after.
 */
#include "testing/QtApp.h"

#include <QApplication>

namespace tw::testing {

QApplication& EnsureQtApp() {
    // Qt keeps references to argc and argv, so they must outlive the call.
    static int argc = 1;
    static char name[] = "tonewright-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace tw::testing
