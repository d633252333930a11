#pragma once
// Every value the program remembers between runs, each once: its key, its
// type and what it is before the user sets it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <type_traits>

#include "app/settings/Settings.h"

namespace tw::app::settings {

template <typename T>
struct Setting {
    QString key;
    T fallback;

    T Get() const {
        if constexpr (std::is_same_v<T, std::string>)
            return SettingValue(key, QString::fromStdString(fallback)).toString().toStdString();
        else
            return SettingValue(key, fallback).template value<T>();
    }
    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, std::string>)
            SetSettingValue(key, QString::fromStdString(value));
        else
            SetSettingValue(key, value);
    }
};

// The input and the output opened last, preselected while they are present.
// A pair remembered by an older version has no output of its own: the
// input's name stands for both.
inline const Setting<std::string> LastDevice{QStringLiteral("Device/LastOpened"), {}};
inline const Setting<std::string> LastOutput{QStringLiteral("Device/LastOpenedOutput"), {}};
inline const Setting<bool> OpenAtStart{QStringLiteral("Device/OpenAtStart"), false};
// A pair that went away is opened again when its ports come back.
inline const Setting<bool> Reconnect{QStringLiteral("Device/Reconnect"), true};
inline const Setting<bool> LiveAudition{QStringLiteral("Device/LiveAudition"), false};
inline const Setting<bool> VerifyWrites{QStringLiteral("Device/VerifyWrites"), true};
// Before a Bank Write the unit's bank is read and kept in the collection.
inline const Setting<bool> BackupBeforeWrite{QStringLiteral("Device/BackupBeforeWrite"), true};
// The pause after each dump of a write, beyond its wire time: the unit
// stores a program before it takes the next.
inline const Setting<int> WriteGapMs{QStringLiteral("Device/WriteGapMs"), 100};
// The parts the exploration tools keep as they are, by their names in
// explore/Locks.h: the configuration until the user frees it.
inline const Setting<QStringList> ExploreLocks{QStringLiteral("Explore/Locks"), {QStringLiteral("Configuration")}};
// The share of each range Randomise draws from, in percent.
inline const Setting<int> RandomAmount{QStringLiteral("Explore/RandomAmount"), 50};
// Where the main window was when the program last ended.
inline const Setting<QByteArray> MainWindowPlace{QStringLiteral("MainWindow/Place"), {}};
// The zoom of the main window's panel, in percent.
inline const Setting<int> PanelZoom{QStringLiteral("MainWindow/Zoom"), 100};
// The banks loaded or saved last, newest first.
inline const Setting<QStringList> RecentBanks{QStringLiteral("RecentBanks"), {}};
// Whether the log window was open when the program last ended.
inline const Setting<bool> LogWindowShown{QStringLiteral("LogWindow/Shown"), true};
// The folder the bank file dialogs, all of them, chose a file in last.
inline const Setting<QString> BankFolder{QStringLiteral("Folders/Banks"), {}};
// The folder a file dialog (by its object name) showed last.
inline Setting<QString> FolderOf(const QString& dialog) { return {QStringLiteral("Folders/") + dialog, {}}; }

}  // namespace tw::app::settings
