/*
 * Keeps a list of bank paths in step with the settings and a menu. Add and Remove change the list,
 * then Keep stores it and rebuilds every menu item; choosing an item passes its path to the
 * callback.
 */
#include "app/bank/RecentBanks.h"

#include <QAction>
#include <QDir>

#include "app/settings/SettingKeys.h"
#include "forms/Menu.h"

namespace tw::app {

RecentBanks::RecentBanks(tw::forms::Menu* menu, std::function<void(const QString&)> open)
    : menu_(menu), open_(std::move(open)), files_(settings::RecentBanks.Get().mid(0, kMax)) {
    FillMenu();
}

void RecentBanks::Add(const QString& path) {
    // Taking the path out first moves a known file to the front instead of listing it twice; a
    // ninth file pushes out the last.
    files_.removeAll(path);
    files_.prepend(path);
    files_ = files_.mid(0, kMax);
    Keep();
}

void RecentBanks::Remove(const QString& path) {
    files_.removeAll(path);
    Keep();
}

void RecentBanks::Keep() {
    settings::RecentBanks.Set(files_);
    FillMenu();
}

// Numbered items, "&1 /home/me/mybank.tnw". The old items go later: the one
// chosen may be the one whose click is running.
void RecentBanks::FillMenu() {
    for (QAction* old : menu_->actions()) {
        menu_->removeAction(old);
        old->deleteLater();
    }
    for (qsizetype i = 0; i < files_.size(); ++i) {
        const QString path = files_[i];
        auto* item = menu_->AddItem(qPrintable(QStringLiteral("FileOpenRecent%1").arg(i + 1)),
                                    QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        // The path is captured by value, as files_ may change before the click.
        item->OnClick = [this, path](QObject*) { open_(path); };
    }
    menu_->setEnabled(!files_.isEmpty());
}

}  // namespace tw::app
