#pragma once
// The commands that exchange programs with the unit and hear its answer:
// Patch Read and Bank Read wait a bounded time for the dump they ask for;
// Patch Write and Bank Write (which asks first and shows its progress) send
// paced, and, while Device > Verify Writes is checked, read back what they
// wrote and compare it with what was sent, image for image, leaving the
// bank as it is. One of them runs at a time: while one runs, the four are
// disabled. Owns the transfer, the progress window and the status bar.
#include <cstdint>
#include <memory>
#include <string>

#include "app/device/DeviceSession.h"
#include "app/device/StatusMain.h"
#include "app/device/Transfer.h"
#include "app/device/TransferWindow.h"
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

    tw::forms::MenuItem* DeviceVerifyWrites;
    // Device > Back Up Before Writing: while checked, a Bank Write first
    // reads the unit's bank and hands it to OnBackup, which keeps it and
    // returns "" or why it could not; the write starts only once it is kept.
    tw::forms::MenuItem* DeviceBackupBeforeWrite;
    std::function<std::string(const tw::PatchBankData& unit)> OnBackup;
    std::unique_ptr<TFormTransfer> FormTransfer;

    void PatchRead(std::uint8_t program);
    void BankRead();
    void PatchWrite(std::uint8_t program);
    void BankWrite();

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
    // The unit's bank read and kept, then WriteBank; nothing written when
    // that fails.
    void BackUpThenWrite();
    void WriteBank();
    // Patch Write's and Bank Write's plan of dumps of written, paced with the
    // gap the settings give, and, while verify is on, the request for
    // readBack (a program, or PROG_ALL) whose answer is compared with written.
    TransferPlan WritePlan(TransferPlan plan, const std::shared_ptr<const tw::PatchBankData>& written,
                             std::uint8_t readBack, const std::string& asked) const;
    const tw::BankDocument& bank_;
    QMainWindow& window_;
    Transfer transfer_;
    StatusMain status_;
};

}  // namespace tw::app
