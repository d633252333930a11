/*
 * Builds a form's menu bar, menus and items as a tree of Qt children, so each parent deletes what
 * was added below it. An item turns its triggered signal into OnClick, so the user's choice and
 * Click arrive at the same handler.
 */
#include "forms/Menu.h"

#include "forms/Form.h"

namespace tw::forms {

MenuItem::MenuItem(QObject* parent, const char* name, const QString& caption) : QAction(caption, parent) {
    setObjectName(name);
    connect(this, &QAction::triggered, this, [this] { Raise(OnClick, this); });
}

void MenuItem::Click() {
    if (isEnabled()) trigger();
}

Menu::Menu(QMenuBar* bar, const char* name, const QString& caption) : QMenu(caption, bar) {
    setObjectName(name);
    bar->addMenu(this);
}

Menu::Menu(Menu* parent, const char* name, const QString& caption) : QMenu(caption, parent) {
    setObjectName(name);
    parent->addMenu(this);
}

Menu* Menu::AddMenu(const char* name, const QString& caption) { return new Menu(this, name, caption); }

MenuItem* Menu::AddItem(const char* name, const QString& caption) {
    auto* item = new MenuItem(this, name, caption);
    // Being the item's parent does not list it in the menu; addAction does.
    addAction(item);
    return item;
}

MainMenu::MainMenu(Form* form, const char* name) : QMenuBar(form) {
    setObjectName(name);
    form->setMenuBar(this);
}

Menu* MainMenu::AddMenu(const char* name, const QString& caption) { return new Menu(this, name, caption); }

}  // namespace tw::forms
