#include "forms/OpenDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace tw::forms {

OpenDialog::OpenDialog(QWidget* owner, const char* name) : QObject(owner), owner_(owner) {
    setObjectName(name);
}

QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));  // every file, dotted or not
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters;
}

bool OpenDialog::Execute() {
    QFileDialog dialog(owner_, title_);
    dialog.setObjectName(objectName());
    // Ours, not the desktop's, so that it behaves alike everywhere and tests can drive it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(NameFilters(filter_));
    // A wildcard name only repeats the filter; a real name is offered as typed.
    if (!fileName_.contains(QLatin1Char('*')) && !fileName_.contains(QLatin1Char('?')))
        dialog.selectFile(fileName_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    fileName_ = QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
    QDir::setCurrent(QFileInfo(fileName_).absolutePath());
    return true;
}

}  // namespace tw::forms
