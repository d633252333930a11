#pragma once
// Device > Live Audition: while it is checked and a device is open, the
// current patch goes to the unit's edit buffer after every change to it, as
// Audition Patch sends it, so that a change is heard as it is made. The
// bank's listener only marks the patch as to be sent, so that a bar move
// costs next to nothing more; a timer on the window thread hands the dump to
// the device's send queue, where a newer one takes the place of one still
// waiting for the wire. A drag so sends as many states as the wire carries,
// and always the last one. While a transfer runs, the send waits for its end.
#include <QTimer>
#include <optional>

#include "app/device/DeviceSession.h"
#include "app/device/Transfer.h"
#include "editor/QuadEditor.h"
#include "forms/Menu.h"
#include "patch/BankDocument.h"

namespace tw::app {

class DeviceTransfers;

class LiveAudition {
public:
    // Adds DeviceLiveAudition to the Device menu, as last remembered.
    LiveAudition(DeviceSession& device, const DeviceTransfers& transfers, tw::BankDocument& bank,
                 tw::editor::QuadEditor& editor, tw::forms::Menu& deviceMenu);
    LiveAudition(const LiveAudition&) = delete;
    LiveAudition& operator=(const LiveAudition&) = delete;

    tw::forms::MenuItem* DeviceLiveAudition;

    bool On() const { return DeviceLiveAudition->isChecked(); }
    // Sends record to the edit buffer in place of the current patch, by the
    // same pacing, while a device is open (with Live Audition on or off): a
    // candidate held outside the bank. EndPlay goes back to the patch.
    void Play(const PatchRecord& record);
    void EndPlay();

private:
    void Turned(bool on);
    void Changed(const tw::BankChange& change);
    void Shown(int n);
    // The current patch is to be sent: the timer is started unless it runs.
    void MarkDirty();
    // Hands the current patch to the queue once no transfer runs.
    void SendWhenDue();
    // A dump could not be sent: Live Audition goes off with one report.
    void Failed(int code);

    DeviceSession& device_;
    const DeviceTransfers& transfers_;
    const tw::BankDocument& bank_;
    bool dirty_ = false;
    int shown_ = -1;     // the patch on show, once one is
    int sentSlot_ = -1;  // the patch sent last
    std::optional<PatchRecord> playing_;  // sent instead of the patch
    int failures_ = 0;  // the failures reported: a dump handed before the last one reports none
    QTimer timer_;
};

}  // namespace tw::app
