/*
 * Searches for the unit by running one short transfer per MIDI device. A click notes the device
 * open now, lists the devices and calls AskNext, which probes one device and sends it a request.
 * The transfer's check callback records an answer in found_, and its ended callback closes the
 * probe and queues the next AskNext. When the list is used up or Stop was pressed, Finish closes
 * the search and opens either the chosen device or the earlier one. The position, the found names
 * and the flags live in members that each click resets.
 */
#include "app/device/FindUnit.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <chrono>

#include "app/device/DeviceTransfers.h"
#include "common/Log.h"
#include "midi/Midi.h"
#include "midi/SysExOut.h"
#include "sysex/Messages.h"
#include "sysex/ReadBack.h"

namespace tw::app {

namespace {

// How long each device has to answer, its answer's wire time included.
constexpr std::chrono::milliseconds kAnswerWithin{500};
constexpr std::uint8_t kAsked = 0;  // every memory answers; 0 is the first

}  // namespace

FindUnit::FindUnit(DeviceSession& device, DeviceTransfers& transfers, tw::forms::Menu& deviceMenu,
                   QWidget& window)
    : FormFindUnit([this] {
          // Built when the window is first needed, by which time transfers_ is bound although it
          // is initialised after this member.
          auto form = std::make_unique<TFormTransfer>();
          form->setObjectName("FormFindUnit");
          form->OnStop = [this] {
              // Set before Stop, because stopping the transfer queues another AskNext, which must
              // find the flag and finish. Between two transfers Stop has nothing to end, and the
              // flag alone ends the search.
              stopping_ = true;
              transfers_.Stop();
          };
          return form;
      }),
      device_(device),
      transfers_(transfers),
      window_(window) {
    DeviceFindUnit = deviceMenu.AddItem("DeviceFindUnit", "&Find Unit...");
    DeviceFindUnit->OnClick = [this](QObject*) { DeviceFindUnitClick(); };
}

FindUnit::~FindUnit() = default;

void FindUnit::DeviceFindUnitClick() {
    // A second start would empty found_ and reset next_ under the search still running.
    if (running_) return;
    // Taken before BeginSearch, while the session still knows its open device. Empty names mean
    // that none was open and so none is to be reopened.
    wasOpenIn_ = device_.IsOpen() ? device_.InName() : std::string();
    wasOpen_ = device_.IsOpen() ? device_.Name() : std::string();
    device_.BeginSearch();
    devices_ = tw::ListDevices();
    found_.clear();
    next_ = 0;
    running_ = true;
    stopping_ = false;
    DeviceFindUnit->SetEnabled(false);
    tw::LogLine("Find Unit: asking " + std::to_string(devices_.size()) + " devices for program 0");
    FormFindUnit->Begin(QStringLiteral("Find Unit"), static_cast<int>(devices_.size()));
    AskNext();
}

void FindUnit::AskNext() {
    // Needed here too: after a probe that could not be opened no transfer ran, so no ended
    // callback has closed it.
    device_.EndProbe();
    // With no devices listed, 0 >= 0 holds at the first call and the search finishes at once.
    if (stopping_ || next_ >= devices_.size()) {
        Finish();
        return;
    }
    const std::string name = devices_[next_];
    // Passes the number of devices already dealt with, so three devices show 0, 1 and 2; next_
    // moves on afterwards.
    FormFindUnit->Progress(static_cast<int>(next_), QStringLiteral("Asking %1").arg(QString::fromStdString(name)));
    ++next_;
    // Queued rather than called, because ended runs inside Transfer::End: a Start from there would
    // replace the plan whose callback is still running. As context_ is the receiver, a step still
    // queued is dropped when this object goes.
    const auto askNextLater = [this] { QTimer::singleShot(0, &context_, [this] { AskNext(); }); };
    if (!device_.Probe(name)) {
        tw::LogLine("Find Unit: " + name + " could not be opened");
        askNextLater();
        return;
    }
    // The patience is what the answer's wire time, rounded up to whole milliseconds, leaves of the
    // 500 ms: a wire time of 79.4 ms would count as 80 and leave 420. With answerMayLack a silent
    // device ends its transfer with a log line instead of an error, so the search goes on
    // undisturbed.
    TransferPlan plan{
        .name = "Find Unit " + name,
        .steps = {{[] { return tw::DataRequestOut(kAsked); }, "sending SYSEX data request to Midi output device"}},
        .answer = kAsked,
        .asked = "the request for program 0",
        // The transfer has already found the message to be a dump of the
        // program asked for: it is the unit's answer.
        .check = [this, name](const std::uint8_t*, std::size_t) {
            found_.push_back(name);
            // An empty string tells the transfer that the answer matched; it then reports the
            // message as Checked, not as an Answer.
            return std::string();
        },
        // Closed at once, so that nothing else reaches the device asked.
        .ended =
            [this, askNextLater] {
                device_.EndProbe();
                askNextLater();
            },
        .patience = kAnswerWithin - std::chrono::ceil<std::chrono::milliseconds>(tw::WireTime(tw::AnswerSize(kAsked))),
        .answerMayLack = true};
    // A refused Start calls none of the plan's callbacks, so nothing would queue the next step;
    // without Finish, running_ would stay set and the menu item disabled.
    if (!transfers_.Start(std::move(plan))) Finish();
}

void FindUnit::Finish() {
    FormFindUnit->Hide();
    running_ = false;
    DeviceFindUnit->SetEnabled(true);
    device_.EndSearch();
    tw::LogLine("Find Unit: " + std::to_string(found_.size()) + " answered");
    // A stopped search that found nothing ends silently. One that found something before Stop
    // still offers its list.
    if (found_.empty()) {
        if (!stopping_)
            QMessageBox::information(&window_, QStringLiteral("Find Unit"), NothingFoundText(devices_.size()));
        Reopen();
        return;
    }
    if (const std::optional<std::string> chosen = ChooseFoundUnit(&window_, found_))
        device_.Open(*chosen);
    else
        Reopen();
}

void FindUnit::Reopen() {
    if (!wasOpen_.empty()) device_.Open(wasOpenIn_, wasOpen_);
}

// Asks even when found holds a single name, so no device is opened without the user's word. The
// box cannot be edited, so the text returned is one of the names given; Cancel gives nullopt.
std::optional<std::string> ChooseFoundUnit(QWidget* parent, const std::vector<std::string>& found) {
    QInputDialog dialog(parent);
    dialog.setObjectName("FormFoundUnits");
    dialog.setWindowTitle(QStringLiteral("Find Unit"));
    dialog.setLabelText(QStringLiteral("The unit answered on:"));
    QStringList items;
    for (const std::string& name : found) items << QString::fromStdString(name);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setOkButtonText(QStringLiteral("&Open"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

QString NothingFoundText(std::size_t asked) {
    return QStringLiteral("No unit answered on any of the %1 MIDI devices.\n\n"
                          "Check the MIDI cables (the unit's MIDI Out to the computer's MIDI In, and the "
                          "computer's MIDI Out to the unit's MIDI In) and the unit's MIDI settings: "
                          "SysEx on, and its MIDI channel.")
        .arg(asked);
}

}  // namespace tw::app
