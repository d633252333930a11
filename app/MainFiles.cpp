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

// What a load read, stored as one change when the whole file was read.
void StoreLoaded(tw::BankDocument& document, const tw::FileResult& result, const tw::PatchBankData& bank,
                 const char* what) {
    if (result.Ok()) document.SetBank(bank, tw::ChangeSource::File, what);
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

// Each load reads into a copy of the bank, which replaces the bank as one
// change when the file was read whole.
void TMainForm::QuadBankSaveClick(QObject*) {
    if (!InternalOpenDialog->Execute()) return;
    const std::string path = ChosenPath(InternalOpenDialog);
    const tw::FileResult result = tw::SaveBankFile(Bank.Bank(), path);
    if (result.Ok()) BankIsFile(path);
    Report(result);
}

void TMainForm::QuadBankLoadClick(QObject*) {
    if (!InternalOpenDialog->Execute()) return;
    tw::PatchBankData bank = Bank.Bank();
    const std::string path = ChosenPath(InternalOpenDialog);
    const tw::FileResult result = tw::LoadBankFile(bank, path);
    StoreLoaded(Bank, result, bank, "Bank Load");
    if (result.Ok()) BankIsFile(path);
    if (Report(result)) ShowCurrentPatch(*Editor);
}

// The patch the dump carried is shown, which puts its number in the patch
// number box; showing the box's patch again then changes nothing.
void TMainForm::SysexBankLoadClick(QObject*) {
    if (!SysexOpenDialog->Execute()) return;
    tw::PatchBankData bank = Bank.Bank();
    tw::StoredDump stored;
    const tw::FileResult result = tw::LoadSysExFile(bank, ChosenPath(SysexOpenDialog), stored);
    StoreDump(bank, stored, tw::ChangeSource::File, "Sysex Bank Load");
    if (Report(result)) ShowCurrentPatch(*Editor);
}

void TMainForm::QuadGtBankLoadClick(QObject*) {
    if (!QuadGtOpenDialog->Execute()) return;
    tw::PatchBankData bank = Bank.Bank();
    const tw::FileResult result = tw::LoadQuadGtFile(bank, ChosenPath(QuadGtOpenDialog));
    StoreLoaded(Bank, result, bank, "QuadGT Bank Load");
    if (Report(result)) Editor->ShowPatch(0);
}
