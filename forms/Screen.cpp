#include "forms/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace tw::forms {

int ScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width(); }
int ScreenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }

}  // namespace tw::forms
