// The bank and patch file commands of the main window: each asks for a file
// in its dialog, hands the path to the file logic and shows what that
// reports. Whatever would put unsaved changes of the bank aside asks first.
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <cerrno>
#include <optional>
#include <string>

#include "app/bank/RangeReport.h"
#include "app/device/DeviceTransfers.h"
#include "app/main/Main.h"
#include "app/windows/Report.h"
#include "common/Log.h"
#include "files/NativeBankFile.h"
#include "files/PatchFile.h"
#include "files/QuadGtBankFile.h"
#include "files/SysExBankFile.h"
#include "forms/Application.h"

namespace tw::app {

namespace {

std::string EncodedPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The chosen file's full path, in the file system's encoding.
std::string ChosenPath(const tw::forms::OpenDialog* dialog) { return EncodedPath(dialog->FileName()); }

// Shows a failure in the error window with the system's reason and the file.
// Returns whether the command succeeded: after a failure the view stays
// where it was.
bool Report(const tw::Result& result, const std::string& path) {
    if (!result.Ok()) ReportError(result.code, tw::DescribeFailure(result, path));
    return result.Ok();
}

// What a load read, stored as one change when the whole file was read.
void StoreLoaded(tw::BankDocument& document, const tw::Result& result, const tw::PatchBankData& bank,
                 const char* what) {
    if (result.Ok()) document.SetBank(bank, tw::ChangeSource::File, what);
}

// What File > New's change is called.
constexpr char kNewBank[] = "New";

// The names of the formats File > Export writes, and of MIDI files: a bank
// file under such a name would pass for one of them.
bool IsExportName(const QString& path) {
    static const QStringList kExportSuffixes = {"syx", "ssx", "bnk", "mid"};
    return kExportSuffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

void TellSaveAsRefused(QWidget* parent, const QString& path) {
    QMessageBox box(QMessageBox::Warning, tw::forms::Application::Title(),
                    QStringLiteral("A bank is saved as a Tonewright bank file (.tnw), never under the name %1.")
                        .arg(QFileInfo(path).fileName()),
                    QMessageBox::Ok, parent);
    box.setObjectName("SaveAsRefused");
    box.setInformativeText(QStringLiteral("To write a SysEx or QuadGT file, use File > Export."));
    box.exec();
}


}  // namespace

void TMainForm::ConnectFileCommands() {
    struct Command {
        tw::forms::NotifyEvent* event;
        void (TMainForm::*handler)(QObject*);
    };
    const Command commands[] = {
        {&QuadBankSave->OnClick, &TMainForm::FileSaveClick},
        {&FileNew->OnClick, &TMainForm::FileNewClick},
        {&FileOpen->OnClick, &TMainForm::QuadBankLoadClick},
        {&FileImportSysEx->OnClick, &TMainForm::SysexBankLoadClick},
        {&FileImportQuadGt->OnClick, &TMainForm::QuadGtBankLoadClick},
        {&FilePatchLoad->OnClick, &TMainForm::QuadPatchLoadClick},
        {&FilePatchSave->OnClick, &TMainForm::QuadPatchSaveClick},
        {&FileSave->OnClick, &TMainForm::FileSaveClick},
        {&FileSaveAs->OnClick, &TMainForm::FileSaveAsClick},
        {&FileExportSysEx->OnClick, &TMainForm::FileExportSysExClick},
        {&FileExportQuadGt->OnClick, &TMainForm::FileExportQuadGtClick},
        {&QuadBankLoad->OnClick, &TMainForm::QuadBankLoadClick},
        {&SysexBankLoad->OnClick, &TMainForm::SysexBankLoadClick},
        {&RawQuadGtBankLoad->OnClick, &TMainForm::QuadGtBankLoadClick},
        {&QuadPatchLoad->OnClick, &TMainForm::QuadPatchLoadClick},
        {&QuadPatchSave->OnClick, &TMainForm::QuadPatchSaveClick},
    };
    for (const Command& c : commands)
        *c.event = [this, handler = c.handler](QObject* sender) { (this->*handler)(sender); };
    // What a load or the unit brought outside the unit's ranges is taken as
    // it is, said once and marked in the bank list; a new bank brings nothing.
    Bank.Listen([this](const BankChange& change) {
        if ((change.source != ChangeSource::File && change.source != ChangeSource::Unit) || change.what == kNewBank)
            return;
        Librarian->Given(change.given);
        const std::string report =
            RangeReport(change.what, Bank, change.given, [this](std::string_view name) { return Editor->CaptionOf(name); });
        if (report.empty()) return;
        LogLine(report);
        Transfers->Say(QString::fromStdString(report));
    });
    Recent = std::make_unique<RecentBanks>(FileOpenRecent, [this](const QString& path) {
        if (MayPutBankAside()) LoadBank(path);
    });
}

bool TMainForm::MayPutBankAside() {
    if (!TheBank.Modified()) return true;
    QMessageBox box(QMessageBox::Warning, tw::forms::Application::Title(),
                    QStringLiteral("The bank has changes that are not saved."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName("BankNotSaved");
    box.setInformativeText(QStringLiteral("Save them first?"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveBank();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool TMainForm::SaveBank() {
    return TheBank.Format() == BankFormat::Native ? SaveBankTo(QFile::decodeName(TheBank.File().c_str()))
                                                       : SaveBankAs();
}

bool TMainForm::SaveBankAs() {
    // Never the name of a save before: a bank without a file offers none.
    BankSaveDialog->SetFileName(QFile::decodeName(TheBank.SaveAsName().c_str()));
    if (!BankSaveDialog->Execute()) return false;
    const QString path = BankSaveDialog->FileName();
    if (IsExportName(path)) {
        TellSaveAsRefused(this, path);
        return false;
    }
    return SaveBankTo(path);
}

bool TMainForm::SaveBankTo(const QString& path) {
    const std::string file = EncodedPath(path);
    const tw::Result result = tw::SaveBankFile(Bank.Bank(), file);
    Report(result, file);
    if (!result.Ok()) return false;
    TheBank.IsFile(file, BankFormat::Native);
    Recent->Add(path);
    Transfers->Say("Saved " + path);
    return true;
}

// An initialised bank, with no file yet and nothing to save.
void TMainForm::FileNewClick(QObject*) {
    if (!MayPutBankAside()) return;
    tw::PatchBankData bank;
    tw::InitPatchBank(bank);
    Bank.SetBank(bank, tw::ChangeSource::File, kNewBank);
    TheBank.IsFile({}, BankFormat::None);
}

void TMainForm::FileSaveClick(QObject*) { SaveBank(); }

void TMainForm::FileSaveAsClick(QObject*) { SaveBankAs(); }

// An export writes a copy in another format: the bank keeps its own file.
void TMainForm::FileExportSysExClick(QObject*) {
    if (!ExportSysExDialog->Execute()) return;
    const std::string path = ChosenPath(ExportSysExDialog);
    Report(tw::SaveSysExFile(Bank.Bank(), path), path);
}

void TMainForm::FileExportQuadGtClick(QObject*) {
    if (!ExportQuadGtDialog->Execute()) return;
    const std::string path = ChosenPath(ExportQuadGtDialog);
    Report(tw::SaveQuadGtFile(Bank.Bank(), path), path);
}

// Each load reads into a copy of the bank, which replaces the bank as one
// change when the file was read whole.
void TMainForm::QuadBankLoadClick(QObject*) {
    if (!MayPutBankAside() || !InternalOpenDialog->Execute()) return;
    LoadBank(InternalOpenDialog->FileName());
}

void TMainForm::LoadBank(const QString& path) {
    tw::PatchBankData bank = Bank.Bank();
    const std::string file = EncodedPath(path);
    const tw::Result result = tw::LoadBankFile(bank, file);
    StoreLoaded(Bank, result, bank, "Bank Load");
    if (result.Ok()) {
        TheBank.IsFile(file, BankFormat::Native);
        Recent->Add(path);
    } else if (result.errorNumber == ENOENT) {
        Recent->Remove(path);
    }
    Report(result, file);
}

// The patch the dump carried is shown, which puts its number in the patch
// number box; showing the box's patch again then changes nothing. A file
// that holds no dump changes nothing, and says so.
void TMainForm::SysexBankLoadClick(QObject*) {
    if (!MayPutBankAside() || !SysexOpenDialog->Execute()) return;
    tw::PatchBankData bank = Bank.Bank();
    tw::StoredDump stored;
    const std::string path = ChosenPath(SysexOpenDialog);
    tw::Result result = tw::LoadSysExFile(bank, path, stored);
    if (result.Ok() && stored.kind == tw::StoredDump::Kind::Nothing)
        result = {"reading SysEx file ", 0, 0, true, "the file holds no whole program or bank dump of the unit"};
    StoreDump(bank, stored, tw::ChangeSource::File, "Sysex Bank Load", View::Follow);
    if (stored.kind == tw::StoredDump::Kind::Bank) TheBank.IsImport(path, BankFormat::SysEx);
    Report(result, path);
}

void TMainForm::QuadGtBankLoadClick(QObject*) {
    if (!MayPutBankAside() || !QuadGtOpenDialog->Execute()) return;
    tw::PatchBankData bank = Bank.Bank();
    const std::string path = ChosenPath(QuadGtOpenDialog);
    const tw::Result result = tw::LoadQuadGtFile(bank, path);
    StoreLoaded(Bank, result, bank, "QuadGT Bank Load");
    if (result.Ok()) TheBank.IsImport(path, BankFormat::QuadGt);
    if (Report(result, path)) Editor->ShowPatch(0);
}

// A patch file holds one program dump; it goes into the current slot only.
void TMainForm::QuadPatchLoadClick(QObject*) {
    const std::optional<int> n = ChosenPatch();
    if (!n || !PatchOpenDialog->Execute()) return;
    tw::PatchRecord record = Bank[*n];
    const std::string path = ChosenPath(PatchOpenDialog);
    const tw::Result result = tw::LoadPatchFile(record, path);
    if (!Report(result, path)) return;
    Bank.SetPatch(*n, record, tw::ChangeSource::File, "Patch Load", tw::BankDocument::Tell::Always);
}

void TMainForm::QuadPatchSaveClick(QObject*) {
    const std::optional<int> n = ChosenPatch();
    if (!n || !PatchSaveDialog->Execute()) return;
    const std::string path = ChosenPath(PatchSaveDialog);
    Report(tw::SavePatchFile(Bank[*n], static_cast<std::uint8_t>(*n), path), path);
}

}  // namespace tw::app
