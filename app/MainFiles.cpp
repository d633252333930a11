// The bank file commands of the main window: each asks for a file in its
// dialog, hands the path to the file logic and shows what that reports.
#include <QFile>
#include <optional>
#include <string>

#include "app/Main.h"
#include "common/Display.h"
#include "files/NativeBankFile.h"
#include "files/QuadGtBankFile.h"
#include "files/SysExBankFile.h"
#include "patch/PatchBank.h"

namespace {

// The chosen file's full path, in the file system's encoding.
std::string ChosenPath(const tw::forms::OpenDialog* dialog) {
    return QFile::encodeName(dialog->FileName()).toStdString();
}

// Shows a failure in the error window. Returns false when the file could not
// be opened: the command then stops and the display stays as it was.
bool Report(const tw::FileResult& result) {
    if (!result.Ok()) tw::ShowError(result.code, result.error);
    return result.opened;
}

void ShowCurrentPatch(tw::editor::QuadEditor& editor) {
    if (const std::optional<int> n = editor.CurrentPatch()) editor.ShowPatch(*n);
}

}  // namespace

void TMainForm::ConnectFileCommands() {
    QuadBankSave->OnClick = [this](QObject* sender) { QuadBankSaveClick(sender); };
    QuadBankLoad->OnClick = [this](QObject* sender) { QuadBankLoadClick(sender); };
    SysexBankLoad->OnClick = [this](QObject* sender) { SysexBankLoadClick(sender); };
    RawQuadGtBankLoad->OnClick = [this](QObject* sender) { QuadGtBankLoadClick(sender); };
}

void TMainForm::QuadBankSaveClick(QObject*) {
    if (!InternalOpenDialog->Execute()) return;
    Report(tw::SaveBankFile(tw::PatchBank, ChosenPath(InternalOpenDialog)));
}

void TMainForm::QuadBankLoadClick(QObject*) {
    if (!InternalOpenDialog->Execute()) return;
    if (Report(tw::LoadBankFile(tw::PatchBank, ChosenPath(InternalOpenDialog)))) ShowCurrentPatch(*Editor);
}

// The processing shows the patch it decoded, which puts its number in the
// patch number box; showing the box's patch again then changes nothing.
void TMainForm::SysexBankLoadClick(QObject*) {
    if (!SysexOpenDialog->Execute()) return;
    if (Report(tw::LoadSysExFile(tw::PatchBank, ChosenPath(SysexOpenDialog)))) ShowCurrentPatch(*Editor);
}

void TMainForm::QuadGtBankLoadClick(QObject*) {
    if (!QuadGtOpenDialog->Execute()) return;
    if (Report(tw::LoadQuadGtFile(tw::PatchBank, ChosenPath(QuadGtOpenDialog)))) Editor->ShowPatch(0);
}
