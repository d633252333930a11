/*
 * Turns the reads, writes, restores and backups of the unit's programs into transfer plans:
 * message steps, the answer awaited, and the texts and callbacks for how it ends. A write works on
 * its own copy of the bank, shared by its steps and its check, so edits made meanwhile touch
 * neither what is sent nor what is compared. Write puts a backup transfer first when that is
 * ticked; WriteNow then picks the patch or the bank, and WritePlan adds the read-back when Verify
 * Writes is ticked. All of them run on the one transfer_, whose listener keeps the progress window
 * and the status bar up to date.
 */
#include "app/device/DeviceTransfers.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/SettingKeys.h"
#include "collection/BankFileRead.h"
#include "common/Log.h"
#include "forms/Application.h"
#include "midi/SysExOut.h"
#include "sysex/Messages.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/ReadBack.h"
#include "sysex/SysEx.h"

namespace tw::app {


namespace {

using Written = std::shared_ptr<const tw::PatchBankData>;

std::string N(int n) { return std::to_string(n); }

// The program is a number or PROG_ALL for the whole bank. The message is built when the step's
// function is called, not when the plan is made.
TransferStep Request(std::uint8_t program, const char* what) {
    return {[program] { return tw::DataRequestOut(program); }, what};
}

// The step holds a share of the written bank, so the copy lives as long as a step may still need
// it.
TransferStep Dump(const Written& written, std::uint8_t program, std::string what) {
    return {[written, program] { return tw::PatchOut((*written)[program], program); }, std::move(what)};
}

// The error for the programs read back other than written, each logged; ""
// when there are none.
std::string Differences(const std::string& name, const std::vector<int>& differ) {
    for (int n : differ)
        tw::LogLine("***ERROR: " + name + ": program " + N(n) + " as read back differs from what was written");
    // An empty text means the check passed. A single program is named by its number; for more, the
    // count and the ranges are given, while the log has a line for each.
    if (differ.empty()) return {};
    if (differ.size() == 1)
        return name + ": program " + N(differ[0]) + " as read back from the unit differs from what was written";
    return name + ": " + N(static_cast<int>(differ.size())) +
           " programs as read back from the unit differ from what was written: " + tw::ProgramRanges(differ);
}

// What a Bank Write stopped after sent messages had done: "stopped: programs
// 0–22 written; 23–99 not".
std::string WrittenPrograms(int sent) {
    // Messages and programs count alike, since step n sends program n: after 1, program 0 is
    // written and 1–99 are not; after 99, programs 0–98 are written and program 99 is not. Past 99
    // all the dumps are out and just the read-back is open.
    const int last = tw::kBankSize - 1;
    if (sent == 0) return "stopped: no program written";
    if (sent > last) return "stopped: programs 0–" + N(last) + " written, not read back";
    return "stopped: " + (sent == 1 ? "program 0" : "programs 0–" + N(sent - 1)) + " written; " +
           (sent == last ? "program " + N(last) : N(sent) + "–" + N(last)) + " not";
}

// What a Bank Write had done when the device went away after sent messages:
// ", after program 23 of 100: programs 0–22 were written".
std::string WrittenBeforeLoss(int sent) {
    // The read-back request counts as sent too, so 101 messages are still 100 programs.
    const int programs = std::min(sent, tw::kBankSize);
    const std::string done = programs == 0   ? "no program was written"
                             : programs == 1 ? "program 0 was written"
                                             : "programs 0–" + N(programs - 1) + " were written";
    return ", after program " + N(programs) + " of " + N(tw::kBankSize) + ": " + done +
           (programs == tw::kBankSize ? ", not read back" : "");
}

// Asked before a write replaces programs of the unit: the whole bank, or
// one program restored from a snapshot.
bool UserWantsWrite(QWidget* parent, std::uint8_t program) {
    // The one arg call fills all three places of %1.
    const QString question =
        program == tw::PROG_ALL
            ? QStringLiteral("Write all 100 patches to the unit's memories 0–99? "
                             "This replaces every program in the unit.")
            : QStringLiteral("Write the snapshot's program %1 to the unit's memory %1? "
                             "This replaces program %1 in the unit.")
                  .arg(program);
    QMessageBox box(QMessageBox::Question, tw::forms::Application::Title(), question,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Enter pressed without reading must not replace programs in the unit; closing the box counts
    // as Cancel too.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

// What a write is called in the log, the status bar and its errors.
std::string WriteName(std::uint8_t program) {
    return program == tw::PROG_ALL ? "Bank Write" : "Patch Write " + N(program);
}

}  // namespace

DeviceTransfers::DeviceTransfers(DeviceSession& device, const tw::BankDocument& bank, QMainWindow& window,
                                 tw::forms::Menu& deviceMenu)
    : FormTransfer([this] {
          // OnStop is hooked up as the form is made, so its Stop takes the same way as a closing
          // device.
          auto form = std::make_unique<TFormTransfer>();
          form->OnStop = [this] { Stop(); };
          return form;
      }),
      device_(device),
      bank_(bank),
      window_(window),
      transfer_(device),
      status_(window, device, transfer_) {
    deviceMenu.addSeparator();
    DeviceVerifyWrites = deviceMenu.AddItem("DeviceVerifyWrites", "&Verify Writes");
    DeviceVerifyWrites->setCheckable(true);
    DeviceVerifyWrites->setChecked(settings::VerifyWrites.Get());
    DeviceVerifyWrites->OnClick = [this](QObject*) { settings::VerifyWrites.Set(DeviceVerifyWrites->isChecked()); };
    DeviceBackupBeforeWrite = deviceMenu.AddItem("DeviceBackupBeforeWrite", "&Back Up Before Writing");
    DeviceBackupBeforeWrite->setCheckable(true);
    DeviceBackupBeforeWrite->setChecked(settings::BackupBeforeWrite.Get());
    DeviceBackupBeforeWrite->OnClick = [this](QObject*) {
        settings::BackupBeforeWrite.Set(DeviceBackupBeforeWrite->isChecked());
    };
    transfer_.Listen([this] {
        // The window counts what the status bar counts: the messages sent.
        if (TFormTransfer* form = FormTransfer.Made(); form && transfer_.Running())
            form->ProgressTransfer->setValue(transfer_.Sent());
        status_.Refresh();
    });
    // A loss comes as Lost, then Closing: the transfer hears of the loss first, so it can end with
    // that reason before Stop is called. The name comes from LostName, as Name is already empty by
    // then. Reconnected follows Opened, so there Name gives the pair again. The session keeps its
    // listeners for good, so this object must live as long as the session tells events.
    device.Listen([this, &device](DeviceEvent event) {
        if (event == DeviceEvent::Lost) transfer_.Lost(device.LostName());
        if (event == DeviceEvent::Closing) Stop();
        if (event == DeviceEvent::Reconnected)
            status_.Say(QStringLiteral("Reconnected to %1").arg(QString::fromStdString(device.Name())));
        status_.Refresh();
    });
}

DeviceTransfers::~DeviceTransfers() = default;

// The answer awaited is the dump of that same program. The text for a loss ignores the count sent,
// as a read has nothing half done to tell.
void DeviceTransfers::PatchRead(std::uint8_t program) {
    TransferPlan plan{.name = "Patch Read " + N(program),
                      .steps = {Request(program, "sending SYSEX to Midi output device")},
                      .answer = program,
                      .asked = "the request for program " + N(program),
                      .lost = [program](int) { return ": program " + N(program) + " was not received"; }};
    transfer_.Start(std::move(plan));
}

void DeviceTransfers::BankRead() {
    TransferStep request = Request(tw::PROG_ALL, "sending SYSEX data request to Midi output device");
    request.lowByteOnly = true;
    TransferPlan plan{.name = "Bank Read",
                      .steps = {std::move(request)},
                      .answer = tw::PROG_ALL,
                      .asked = "the request for the bank",
                      .lost = [](int) -> std::string { return ": no bank was received"; },
                      .locksBank = true};
    transfer_.Start(std::move(plan));
}

// Completes the plan of a patch or a bank write. The read-back must be the last step, after all
// the dumps, as it asks for what they wrote. Without Verify Writes the plan keeps no answer and no
// check, and ends with its dumps.
TransferPlan DeviceTransfers::WritePlan(TransferPlan plan, const Written& written, std::uint8_t readBack,
                                      const std::string& asked) const {
    // A negative gap in the settings counts as none.
    plan.gap = std::chrono::milliseconds(std::max(0, settings::WriteGapMs.Get()));
    if (!DeviceVerifyWrites->isChecked()) return plan;
    plan.steps.push_back(Request(readBack, "sending SYSEX data request to Midi output device"));
    plan.answer = readBack;
    plan.asked = asked;
    // The check runs long after this returns, so it holds the written bank and the name itself.
    plan.check = [written, readBack, name = plan.name](const std::uint8_t* bytes, std::size_t count) {
        return Differences(name, tw::DifferingPrograms(*written, readBack, bytes, count));
    };
    return plan;
}

// Copies the whole bank, though one slot of it is sent, because the steps and the check find a
// program by its place in the bank. It does not ask first, unlike BankWrite and Restore.
void DeviceTransfers::PatchWrite(std::uint8_t program) {
    Write(program, std::make_shared<const tw::PatchBankData>(bank_.Bank()));
}

void DeviceTransfers::BankWrite() {
    // The bank is copied after the user has agreed, so it is the bank as it stands at that moment.
    if (Asked(tw::PROG_ALL, "Bank Write")) Write(tw::PROG_ALL, std::make_shared<const tw::PatchBankData>(bank_.Bank()));
}

void DeviceTransfers::Restore(const Programs& programs) {
    // Looked at before the question, so that the user is not asked about a write that cannot
    // begin.
    if (!device_.IsOpen() || transfer_.Running()) {
        status_.Say(device_.IsOpen() ? QStringLiteral("Restore: wait until %1 has ended")
                                           .arg(QString::fromStdString(transfer_.Name()))
                                     : QStringLiteral("Restore: open the unit's device first"));
        return;
    }
    // A snapshot is restored as a whole bank or as one program; any other number of records is
    // turned away.
    const bool bank = programs.size() == tw::kBankSize;
    if (!bank && programs.size() != 1) return status_.Say(QStringLiteral("Restore: the snapshot holds no program"));
    const auto program = static_cast<std::uint8_t>(bank ? tw::PROG_ALL : programs[0].first);
    // The records are laid over a copy of the open bank, and the document itself stays as it is.
    // For a single record of slot 42, slot 42 alone is sent and compared; the other slots just
    // fill the copy.
    auto written = std::make_shared<tw::PatchBankData>(bank_.Bank());
    for (const auto& [slot, record] : programs) (*written)[slot] = record;
    if (Asked(program, "Restore")) Write(program, std::move(written));
}

bool DeviceTransfers::Asked(std::uint8_t program, const std::string& command) {
    if (UserWantsWrite(&window_, program)) return true;
    tw::LogLine(command + " cancelled: nothing sent");
    status_.Say(QString::fromStdString(command + " cancelled: nothing sent"));
    return false;
}

void DeviceTransfers::Write(std::uint8_t program, Written written) {
    // Without an OnBackup there is nobody to keep the programs, and the write goes ahead at once.
    if (DeviceBackupBeforeWrite->isChecked() && OnBackup) return BackUpThenWrite(program, std::move(written));
    WriteNow(program, written);
}

void DeviceTransfers::WriteNow(std::uint8_t program, const Written& written) {
    if (program == tw::PROG_ALL)
        WriteBank(written);
    else
        WritePatch(program, written);
}

// Reads what the write would replace, hands it to OnBackup, and writes once that has kept it. The
// read is a transfer of its own, so the write has to wait until it is over.
void DeviceTransfers::BackUpThenWrite(std::uint8_t program, Written written) {
    const bool bank = program == tw::PROG_ALL;
    const std::string name = WriteName(program);
    const std::string what = bank ? "the bank" : "program " + N(program);
    // Shared by check and ended: it turns true just when OnBackup has kept the programs, so an
    // ending without a good answer finds it false and writes nothing.
    auto kept = std::make_shared<bool>(false);
    TransferPlan plan{.name = "Backup Before " + name,
                      .steps = {Request(program, "sending SYSEX data request to Midi output device")},
                      .answer = program,
                      .asked = "the request for " + what + " to back up",
                      .lost = [](int) -> std::string { return ": nothing was written"; },
                      .locksBank = bank};
    plan.check = [this, kept, bank, program, name, what](const std::uint8_t* bytes, std::size_t count) -> std::string {
        // Decoded without the log's and the dumps' trace: the answer is kept, not received.
        const std::vector<tw::collection::FileBank> banks = tw::collection::DumpedBanks(bytes, count);
        // A backup must cover just what is to be replaced: one bank of 100 records for a bank
        // write, or for program 7 a single record of slot 7. A record of slot 8 or a part of a
        // bank stops the write.
        const bool whole = banks.size() == 1 &&
                           (bank ? banks[0].records.size() == tw::kBankSize
                                 : banks[0].records.size() == 1 && banks[0].records[0].first == program);
        if (!whole) return name + " stopped, nothing written: the unit sent no " + (bank ? "whole bank" : what) + " to back up";
        // OnBackup answers with an empty text when the programs are kept, else with the reason
        // they are not.
        if (const std::string failure = OnBackup(banks[0].records); !failure.empty())
            return name + " stopped, nothing written: the backup could not be kept: " + failure;
        *kept = true;
        return {};
    };
    plan.ended = [this, kept, program, name, written = std::move(written)] {
        if (!*kept) {
            tw::LogLine(name + " stopped: no backup, nothing written");
            return;
        }
        // Once this transfer has ended.
        QTimer::singleShot(0, &window_, [this, program, written] { WriteNow(program, written); });
    };
    transfer_.Start(std::move(plan));
}

void DeviceTransfers::WritePatch(std::uint8_t program, const Written& written) {
    TransferPlan plan{.name = WriteName(program),
                      .steps = {Dump(written, program, "sending SYSEX program dump to Midi output device")},
                      .lost = [program](int sent) {
                          // The dump is the first message, so with none sent the program is
                          // untouched; after it, what is missing is the read-back.
                          return ": program " + N(program) + (sent == 0 ? " was not written" : " was written, not read back");
                      }};
    transfer_.Start(WritePlan(std::move(plan), written, program, "the read-back of program " + N(program)));
}

void DeviceTransfers::WriteBank(const Written& written) {
    TransferPlan plan{.name = "Bank Write", .stopped = WrittenPrograms, .lost = WrittenBeforeLoss, .locksBank = true};
    // Step n must carry program n: the texts for a stop and a loss and the progress below take the
    // step count for program numbers.
    for (int n = 0; n < tw::kBankSize; ++n)
        plan.steps.push_back(Dump(written, static_cast<std::uint8_t>(n),
                                  "Bank Write stopped at program " + N(n) +
                                      ": sending SYSEX program dump to Midi output device"));
    // Steps 0 to 99 are the dumps; step 100 exists when WritePlan has added the read-back.
    plan.sending = [this](int step) {
        FormTransfer->Progress(step, step < tw::kBankSize
                                         ? QStringLiteral("Writing program %1 to memory %1").arg(step)
                                         : QStringLiteral("Reading back the bank"));
    };
    plan.ended = [this] { FormTransfer->Hide(); };
    plan = WritePlan(std::move(plan), written, tw::PROG_ALL, "the read-back of the bank");
    // Begun after WritePlan, so that the total has the read-back in it: 101 steps with Verify
    // Writes, 100 without. It also has to come before Start, which takes the plan away.
    FormTransfer->Begin(QStringLiteral("Bank Write"), static_cast<int>(plan.steps.size()));
    transfer_.Start(std::move(plan));
}

}  // namespace tw::app
