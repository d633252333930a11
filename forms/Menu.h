#pragma once
// A form's main menu: a bar of menus, each with its items. An item's click,
// by the user or through Click, raises OnClick unless it is disabled.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "forms/Events.h"

namespace tw::forms {

class Form;

class MenuItem : public QAction {
public:
    MenuItem(QObject* parent, const char* name, const QString& caption);
    // The caption as it reads, without the '&' that marks its mnemonic.
    QString Caption() const { return iconText(); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    void Click();
    NotifyEvent OnClick;
};

class Menu : public QMenu {
public:
    Menu(QMenuBar* bar, const char* name, const QString& caption);
    MenuItem* AddItem(const char* name, const QString& caption);
    // A menu that opens from an item of this one.
    Menu* AddMenu(const char* name, const QString& caption);

private:
    Menu(Menu* parent, const char* name, const QString& caption);
};

class MainMenu : public QMenuBar {
public:
    MainMenu(Form* form, const char* name);
    Menu* AddMenu(const char* name, const QString& caption);
};

}  // namespace tw::forms
