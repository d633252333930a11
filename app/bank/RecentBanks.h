#pragma once
// The banks loaded or saved last, newest first, as the items of a menu and
// in the settings between runs.
#include <QString>
#include <QStringList>
#include <functional>

namespace tw::forms {
class Menu;
}

namespace tw::app {

class RecentBanks {
public:
    static constexpr int kMax = 8;

    // open(path) runs when the user chooses an item.
    RecentBanks(tw::forms::Menu* menu, std::function<void(const QString& path)> open);

    const QStringList& Files() const { return files_; }
    // The file goes first, once.
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    // Into the settings and the menu.
    void Keep();
    void FillMenu();

    tw::forms::Menu* menu_;
    std::function<void(const QString&)> open_;
    QStringList files_;
};

}  // namespace tw::app
