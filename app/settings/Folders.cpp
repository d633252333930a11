#include "app/settings/Folders.h"

#include <QDir>
#include <QFileInfo>

#include "app/settings/Settings.h"
#include "forms/OpenDialog.h"

using tw::forms::OpenDialog;

void RememberFolder(OpenDialog* dialog) {
    const QString key = QStringLiteral("Folders/") + dialog->objectName();
    // Read as the dialog opens, so that its log line, if any, has a log.
    dialog->OnShow = [key](QObject* sender) {
        auto* shown = static_cast<OpenDialog*>(sender);
        const QString last = SettingValue(key, shown->InitialDir()).toString();
        // Never the program's own folder: before any choice, or when the
        // folder has gone, the dialog starts at home.
        shown->SetInitialDir(!last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath());
    };
    dialog->OnChoose = [key](QObject* sender) {
        SetSettingValue(key, static_cast<OpenDialog*>(sender)->InitialDir());
    };
}
