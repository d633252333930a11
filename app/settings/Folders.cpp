#include "app/settings/Folders.h"

#include <QDir>
#include <QFileInfo>

#include "app/settings/SettingKeys.h"
#include "forms/OpenDialog.h"

namespace tw::app {

using tw::forms::OpenDialog;

void RememberFolder(OpenDialog* dialog) { RememberFolder(dialog, settings::FolderOf(dialog->objectName()), {}); }

void RememberFolder(OpenDialog* dialog, const settings::Setting<QString>& folder,
                    std::function<QString()> preferred) {
    // Read as the dialog opens, so that its log line, if any, has a log.
    dialog->OnShow = [folder, preferred](QObject* sender) {
        auto* shown = static_cast<OpenDialog*>(sender);
        QString last = preferred ? preferred() : QString();
        if (last.isEmpty()) last = folder.Get();
        if (last.isEmpty()) last = shown->InitialDir();
        // Never the program's own folder: before any choice, or when the
        // folder has gone, the dialog starts at home.
        shown->SetInitialDir(!last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath());
    };
    dialog->OnChoose = [folder](QObject* sender) { folder.Set(static_cast<OpenDialog*>(sender)->InitialDir()); };
}

}  // namespace tw::app
