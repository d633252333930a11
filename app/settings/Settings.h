#pragma once
// What the program remembers between runs, in the user's configuration
// folder ($XDG_CONFIG_HOME/Tonewright). A settings file that cannot be read
// or written is ignored with a log line: the program then runs on what it
// would use without one.
#include <QString>
#include <QVariant>

namespace tw::app {

// The value kept under the key ("Folders/InternalOpenDialog"), or the
// fallback when there is none or the settings cannot be read.
QVariant SettingValue(const QString& key, const QVariant& fallback = {});

// Keeps the value under the key, written through at once.
void SetSettingValue(const QString& key, const QVariant& value);

}  // namespace tw::app
