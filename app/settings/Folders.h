#pragma once
// The folder each file dialog starts in: where the user last chose a file
// with it, kept in the settings between runs; the home folder before that.
#include <QString>
#include <functional>

#include "app/settings/SettingKeys.h"

namespace tw::forms {
class OpenDialog;
}

namespace tw::app {

void RememberFolder(tw::forms::OpenDialog* dialog);

// The same for dialogs that share their last folder, except that while
// preferred() names a folder they start there.
void RememberFolder(tw::forms::OpenDialog* dialog, const settings::Setting<QString>& folder,
                    std::function<QString()> preferred);

}  // namespace tw::app
