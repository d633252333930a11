#include "forms/OpenDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

namespace tw::forms {

namespace {

// Icons and types from the names alone. Qt's own provider asks the MIME
// database, which opens a file whose name says nothing and reads its first
// bytes: in a folder of special files (/proc/kmsg) that read never returns,
// and the dialog's window thread waits on it for good.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    // Both overloads, so that neither hides the other.
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override {
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return QFileIconProvider::type(info);
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
};

}  // namespace

OpenDialog::OpenDialog(QWidget* owner, const char* name) : OpenDialog(owner, name, false) {}

OpenDialog::OpenDialog(QWidget* owner, const char* name, bool save) : QObject(owner), owner_(owner), save_(save) {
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
    Raise(OnShow, this);
    NameOnlyIconProvider icons;  // outlives the dialog that uses it
    QFileDialog dialog(owner_, title_, initialDir_);
    dialog.setObjectName(objectName());
    // Ours, not the desktop's, so that it behaves alike everywhere and tests can drive it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(save_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setNameFilters(NameFilters(filter_));
    dialog.setDefaultSuffix(defaultExt_);
    // A wildcard name only repeats the filter; a real name is offered as typed;
    // no name offers none.
    if (!fileName_.isEmpty() && !fileName_.contains(QLatin1Char('*')) && !fileName_.contains(QLatin1Char('?')))
        dialog.selectFile(fileName_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    fileName_ = QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
    initialDir_ = QFileInfo(fileName_).absolutePath();
    QDir::setCurrent(initialDir_);
    Raise(OnChoose, this);
    return true;
}

}  // namespace tw::forms
