/*
 * Tests the open device with a one-message transfer and shows the verdict in a message box. The
 * verdict sits in told_: the click sets it to "no answer", a message heard replaces it, and a
 * stop, a loss or a failed send clears it. Whatever is left when the transfer ends is shown.
 */
#include "app/device/TestConnection.h"

#include <QTimer>

#include "app/device/DeviceTransfers.h"
#include "midi/SysExOut.h"
#include "patch/NameText.h"
#include "sysex/Messages.h"
#include "sysex/ReadBack.h"

namespace tw::app {

namespace {

constexpr std::uint8_t kAsked = 0;  // every memory answers; 0 is the first

}  // namespace

TestConnection::TestConnection(DeviceSession& device, DeviceTransfers& transfers, tw::forms::Menu& deviceMenu,
                               QWidget& window)
    : device_(device), transfers_(transfers), window_(window) {
    DeviceTestConnection = deviceMenu.AddItem("DeviceTestConnection", "&Test Connection");
    DeviceTestConnection->OnClick = [this](QObject*) { DeviceTestConnectionClick(); };
    // The item depends on both the device and the transfers, so a change in either recomputes it.
    device.Listen([this](DeviceEvent) { Enable(); });
    transfers_.Listen([this] { Enable(); });
    Enable();
}

void TestConnection::Enable() {
    DeviceTestConnection->SetEnabled(device_.IsOpen() && !transfers_.Running().Running());
}

void TestConnection::DeviceTestConnectionClick() {
    if (!device_.IsOpen()) return;
    // Set in advance, because a timeout calls no callback of its own: ended simply finds this text
    // still in place.
    told_ = Told{QMessageBox::Warning,
                 "No answer: check the cable from the computer's MIDI Out to the unit's MIDI In, and that the "
                 "unit's SysEx is on"};
    TransferPlan plan{
        .name = "Test Connection",
        .steps = {{[] { return tw::DataRequestOut(kAsked); }, "sending SYSEX data request to Midi output device"}},
        .answer = kAsked,
        .asked = "the request for program 0",
        .heard =
            [this](const std::uint8_t* bytes, std::size_t count) {
                // With heard set, the transfer passes on the first message that arrives during the
                // wait, whatever it is, so a loop or a foreign answer can be named. The text
                // returned also becomes the logged outcome.
                told_ = AnswerOf(bytes, count);
                return told_->text;
            },
        .ended =
            [this] {
                // The plan has one step, so 0 sent means that the request failed to go out. The
                // box is queued with a copy of told_, since a modal window opened here would hold
                // up Transfer::End before it tells its listeners.
                const Transfer& ended = transfers_.Running();
                if (ended.Sent() < ended.Steps()) told_.reset();  // the error window says why
                // Once the transfer has ended, out of the receive path.
                if (told_) QTimer::singleShot(0, &context_, [this, told = *told_] { Tell(told); });
            },
        .answerMayLack = true,
        // Stopped as the device closes: nothing to say of it; a device
        // gone is the error window's.
        .stopped =
            [this](int) {
                // Runs before ended, which then finds nothing to tell.
                told_.reset();
                return std::string("stopped");
            },
        .lost =
            [this](int) {
                told_.reset();
                return std::string();
            }};
    transfers_.Start(std::move(plan));
}

TestConnection::Told TestConnection::AnswerOf(const std::uint8_t* bytes, std::size_t count) {
    // Checked first: the request coming back is no dump either and would otherwise be reported as
    // a wrong answer.
    if (tw::Message(bytes, bytes + count) == tw::DataRequestMessage(kAsked))
        return {QMessageBox::Warning, "Your MIDI Out is connected to your MIDI In (a loop), not to the unit"};
    tw::PatchRecord record{};
    // Both must hold: the message answers this request, and it can be read into record, whose name
    // is shown below.
    if (!tw::IsAnswerTo(kAsked, bytes, count) || !tw::ReadProgramDump(bytes, count, record))
        return {QMessageBox::Warning, "The device answered with what is not the unit's dump"};
    return {QMessageBox::Information,
            "The unit answered (program " + std::to_string(kAsked) + ", '" + tw::NameText(record) + "')"};
}

void TestConnection::Tell(const Told& told) {
    QMessageBox box(told.icon, QStringLiteral("Test Connection"), QString::fromStdString(told.text),
                    QMessageBox::Ok, &window_);
    box.exec();
}

}  // namespace tw::app
