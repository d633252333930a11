#pragma once
// An open-file dialog with its initial file name, filter, title and folder.
// Execute raises OnShow, then shows it modally, starting in InitialDir (the
// current directory when none is set); when the user chooses a file it
// returns true, FileName becomes the file's full path, the file's folder
// becomes InitialDir and the process's current directory, and OnChoose is
// raised. The user may type the name of a file that does not exist.
// Cancelling returns false and changes nothing. A save dialog is the same,
// asking before it overwrites a file.
#include <QObject>
#include <QString>
#include <QStringList>

#include "forms/Events.h"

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
    // Added to a typed name that has none ("tnw", without the dot).
    void SetDefaultExt(const QString& ext) { defaultExt_ = ext; }
    const QString& InitialDir() const { return initialDir_; }
    void SetInitialDir(const QString& folder) { initialDir_ = folder; }

    bool Execute();

    NotifyEvent OnShow;
    NotifyEvent OnChoose;

protected:
    OpenDialog(QWidget* owner, const char* name, bool save);

private:
    QWidget* owner_;
    bool save_;
    QString fileName_;
    QString filter_;
    QString title_;
    QString initialDir_;
    QString defaultExt_;
};

class SaveDialog : public OpenDialog {
public:
    SaveDialog(QWidget* owner, const char* name) : OpenDialog(owner, name, true) {}
};

// The dialog's name filters for a filter of description|pattern pairs.
QStringList NameFilters(const QString& filter);

}  // namespace tw::forms
