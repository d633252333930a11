#pragma once
// An open-file dialog with its initial file name, filter and title. Execute
// shows it modally; when the user chooses a file it returns true, FileName
// becomes the file's full path and the file's folder becomes the process's
// current directory. The user may type the name of a file that does not
// exist. Cancelling returns false and changes nothing.
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace tw::forms {

class OpenDialog : public QObject {
public:
    OpenDialog(QWidget* owner, const char* name);

    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    // Pairs of description and pattern, all joined by '|':
    // "Bank files|*.tnw|All files|*.*".
    const QString& Filter() const { return filter_; }
    void SetFilter(const QString& filter) { filter_ = filter; }
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    bool Execute();

private:
    QWidget* owner_;
    QString fileName_;
    QString filter_;
    QString title_;
};

// The dialog's name filters for a filter of description|pattern pairs.
QStringList NameFilters(const QString& filter);

}  // namespace tw::forms
