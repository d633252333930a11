/*
 * Reads and writes single values, each call through a QSettings object of its own, so a status
 * seen in one call is not kept here for the next. A read checks the status before the lookup, a
 * write after it; trouble ends in a log line, not an exception.
 */
#include "app/settings/Settings.h"

#include <QSettings>

#include "common/Log.h"

namespace tw::app {

namespace {

// What went wrong, as the log line says it.
QString Problem(const QSettings& settings) {
    switch (settings.status()) {
    case QSettings::NoError:
        return {};
    case QSettings::AccessError:
        return QStringLiteral("cannot be read or written");
    case QSettings::FormatError:
        return QStringLiteral("is not a settings file");
    }
    return QStringLiteral("failed");
}

void LogProblem(const QSettings& settings, const char* what) {
    // One arg() call fills all three places at once, so a "%2" within the file name stays as it
    // is.
    tw::LogLine(QStringLiteral("Settings %1: %2 %3")
                    .arg(QString::fromLatin1(what), settings.fileName(), Problem(settings))
                    .toLatin1()
                    .toStdString());  // the log shows one character a byte
}

// QSettings cannot be copied or moved: returning the temporary directly builds it in the caller's
// variable.
QSettings UserSettings() { return QSettings(QStringLiteral("Tonewright"), QStringLiteral("Tonewright")); }

}  // namespace

QVariant SettingValue(const QString& key, const QVariant& fallback) {
    const QSettings settings = UserSettings();
    if (settings.status() != QSettings::NoError) {
        LogProblem(settings, "ignored");
        return fallback;
    }
    return settings.value(key, fallback);
}

void SetSettingValue(const QString& key, const QVariant& value) {
    QSettings settings = UserSettings();
    settings.setValue(key, value);
    // Writes now, so that the status below tells of this write.
    settings.sync();
    if (settings.status() != QSettings::NoError) LogProblem(settings, "not saved");
}

}  // namespace tw::app
