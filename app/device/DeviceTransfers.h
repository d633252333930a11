#pragma once
// The commands that exchange programs with the unit and hear its answer:
// Patch Read and Bank Read wait a bounded time for the dump they ask for;
// Patch Write and Bank Write (which asks first and shows its progress) send
// paced, and, while Device > Verify Writes is checked, read back what they
// wrote and compare it with what was sent, image for image, leaving the
// bank as it is. One of them runs at a time: while one runs, the four are
// disabled. Owns the transfer, the progress window and the status bar.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/device/DeviceSession.h"
#include "app/device/StatusMain.h"
#include "app/device/Transfer.h"
#include "app/device/TransferWindow.h"
#include "forms/Lazy.h"
#include "forms/Menu.h"
#include "patch/BankDocument.h"

class QMainWindow;

namespace tw::app {

class DeviceTransfers {
public:
    // Adds DeviceVerifyWrites to the Device menu and StatusMain to the
    // window; the transfer running stops before the device closes.
    DeviceTransfers(DeviceSession& device, const tw::BankDocument& bank, QMainWindow& window,
                    tw::forms::Menu& deviceMenu);
    ~DeviceTransfers();

    // Programs of the unit, each with its number, in order.
    using Programs = std::vector<std::pair<int, tw::PatchRecord>>;

    tw::forms::MenuItem* DeviceVerifyWrites;
    // Device > Back Up Before Writing: while checked, a Bank Write first
    // reads the unit's bank, and a Patch Write the program it replaces, and
    // hands what the unit sent to OnBackup, which keeps it and returns "" or
    // why it could not; the write starts only once it is kept.
    tw::forms::MenuItem* DeviceBackupBeforeWrite;
    std::function<std::string(const Programs& unit)> OnBackup;
    // Bank Write's progress, made when first shown.
    tw::forms::Lazy<TFormTransfer> FormTransfer;

    void PatchRead(std::uint8_t program);
    void BankRead();
    void PatchWrite(std::uint8_t program);
    void BankWrite();
    // Programs kept elsewhere (a snapshot of the unit) written back in place
    // of the bank's: a whole bank as Bank Write writes it, after the same
    // question; one program as Patch Write writes it, after a question of
    // its own. Backed up before as they are. Refused, and said, while the
    // device is closed or a transfer runs.
    void Restore(const Programs& programs);

    // From the receive path: what the message was to the running transfer.
    Heard Offer(const std::uint8_t* bytes, std::size_t count) { return transfer_.Offer(bytes, count); }
    // Shown in the status bar as the latest outcome, until the next transfer
    // or device change: a save, a program received unasked.
    void Say(const QString& text) { status_.Say(text); }
    // Another command's exchange with the unit (Find Unit), heard by the
    // receive path like the four: false while a transfer runs.
    bool Start(TransferPlan plan) { return transfer_.Start(std::move(plan)); }
    // Ends the running transfer, if any (Stop, a device closed).
    void Stop() { transfer_.Stop(); }
    const Transfer& Running() const { return transfer_; }
    // Told when a transfer begins or ends.
    void Listen(std::function<void()> listener) { transfer_.Listen(std::move(listener)); }

private:
    using Written = std::shared_ptr<const tw::PatchBankData>;
    // Whether the user lets command replace program (PROG_ALL: every
    // program) of the unit; a Cancel is logged and said.
    bool Asked(std::uint8_t program, const std::string& command);
    // Program (PROG_ALL: the whole bank) of written to the unit, backed up
    // first while Back Up Before Writing is checked.
    void Write(std::uint8_t program, Written written);
    // The unit's program (or bank) read and kept, then written; nothing
    // written when that fails.
    void BackUpThenWrite(std::uint8_t program, Written written);
    void WriteNow(std::uint8_t program, const Written& written);
    void WritePatch(std::uint8_t program, const Written& written);
    void WriteBank(const Written& written);
    // Patch Write's and Bank Write's plan of dumps of written, paced with the
    // gap the settings give, and, while verify is on, the request for
    // readBack (a program, or PROG_ALL) whose answer is compared with written.
    TransferPlan WritePlan(TransferPlan plan, const Written& written, std::uint8_t readBack,
                           const std::string& asked) const;
    const DeviceSession& device_;
    const tw::BankDocument& bank_;
    QMainWindow& window_;
    Transfer transfer_;
    StatusMain status_;
};

}  // namespace tw::app
