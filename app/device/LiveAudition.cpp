/*
 * Keeps the unit's edit buffer in step with the patch on show, or with a record given to Play.
 * Bank changes, a newly shown patch and Play merely set dirty_ and arm a one-shot timer.
 * SendWhenDue then reads the state as it is at that moment and hands over one dump, looking again
 * later while a transfer runs.
 */
#include "app/device/LiveAudition.h"

#include "app/device/DeviceTransfers.h"
#include "app/settings/SettingKeys.h"
#include "app/windows/Report.h"
#include "common/Log.h"
#include "midi/SysExOut.h"
#include "sysex/SysEx.h"

namespace tw::app {

namespace {

// How often a send held back by a running transfer looks again.
constexpr int kTransferPollMs = 20;

}  // namespace

LiveAudition::LiveAudition(DeviceSession& device, const DeviceTransfers& transfers,
                           tw::BankDocument& bank, tw::editor::QuadEditor& editor, tw::forms::Menu& deviceMenu)
    : device_(device), transfers_(transfers), bank_(bank) {
    DeviceLiveAudition = deviceMenu.AddItem("DeviceLiveAudition", "&Live Audition");
    DeviceLiveAudition->setCheckable(true);
    DeviceLiveAudition->OnClick = [this](QObject*) { Turned(DeviceLiveAudition->isChecked()); };
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { SendWhenDue(); });
    bank.Listen([this](const tw::BankChange& change) { Changed(change); });
    editor.ListenShown([this](int n) { Shown(n); });
    DeviceLiveAudition->setChecked(settings::LiveAudition.Get());
}

void LiveAudition::Turned(bool on) {
    settings::LiveAudition.Set(on);
    // Forgets what was sent last, so that showing the same patch again counts as new.
    sentSlot_ = -1;
    if (on) {
        MarkDirty();
    } else {
        dirty_ = false;
        timer_.stop();
    }
}

void LiveAudition::Changed(const tw::BankChange& change) {
    // A send already due reads the bank when the timer fires, so it will carry this change as
    // well.
    if (!On() || dirty_) return;
    for (const tw::SlotChange& slot : change.changed)
        if (slot.slot == shown_) {
            MarkDirty();
            return;
        }
}

void LiveAudition::Shown(int n) {
    shown_ = n;
    if (On() && n != sentSlot_) MarkDirty();
}

void LiveAudition::Play(const tw::PatchRecord& record) {
    playing_ = record;
    MarkDirty();
}

void LiveAudition::EndPlay() {
    if (!playing_) return;
    playing_.reset();
    // The edit buffer may now hold the played record, so no slot counts as sent and the patch on
    // show has to go out again.
    sentSlot_ = -1;
    if (On()) {
        MarkDirty();
    } else {
        dirty_ = false;
        timer_.stop();
    }
}

void LiveAudition::MarkDirty() {
    dirty_ = true;
    // A running timer is left alone, so that changes made during a transfer do not cut its 20 ms
    // wait short.
    if (!timer_.isActive()) timer_.start(0);
}

void LiveAudition::SendWhenDue() {
    if (!dirty_) return;
    if ((!playing_ && shown_ < 0) || !device_.IsOpen()) {  // nothing to send, or no device open
        dirty_ = false;
        return;
    }
    if (transfers_.Running().Running()) {
        timer_.start(kTransferPollMs);
        return;
    }
    dirty_ = false;
    // A played record belongs to no slot, hence -1.
    sentSlot_ = playing_ ? -1 : shown_;
    tw::OutMessage dump = tw::PatchOut(playing_ ? *playing_ : bank_[shown_], tw::PROG_EDIT_BUFFER);
    dump.latestOnly = true;
    // Each dump remembers the failure count at its hand-over. If three were handed over at count 0
    // and the first fails, the count becomes 1 and the other two no longer match, so they stay
    // quiet.
    device_.Send(std::move(dump), [this, failures = failures_](int code, SteadyClock::time_point) {
        if (code != 0 && failures == failures_) Failed(code);
    });
}

void LiveAudition::Failed(int code) {
    // One report, not one for every move to come.
    ++failures_;
    DeviceLiveAudition->setChecked(false);
    tw::LogLine("Live Audition turned off: the patch could not be sent");
    ReportSendFailure(code, "sending SYSEX program dump to Midi output device");
}

}  // namespace tw::app
