#pragma once
// Device > Find Unit: asks every device pair in turn for program 0 and lists
// those that answer with a program dump within 500 ms; choosing one opens
// it. The answers are compared with the request (a dump of program 0), never
// stored: they pass through the transfers, which keep them from the bank.
// Only data requests are sent. The device open before is closed for the
// search and opened again when none is chosen.
#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/device/DeviceSession.h"
#include "app/device/TransferWindow.h"
#include "forms/Lazy.h"
#include "forms/Menu.h"

class QWidget;

namespace tw::app {

class DeviceTransfers;

class FindUnit {
public:
    // Adds DeviceFindUnit to the Device menu; its questions are asked over
    // window.
    FindUnit(DeviceSession& device, DeviceTransfers& transfers, tw::forms::Menu& deviceMenu, QWidget& window);
    ~FindUnit();

    tw::forms::MenuItem* DeviceFindUnit;
    // The search's progress and Stop, made when first shown.
    tw::forms::Lazy<TFormTransfer> FormFindUnit;

    void DeviceFindUnitClick();

private:
    void AskNext();
    void Finish();
    // Opens the device open before the search, if any.
    void Reopen();

    DeviceSession& device_;
    DeviceTransfers& transfers_;
    QWidget& window_;
    QObject context_;  // the next step, queued while a transfer ends
    std::vector<std::string> devices_;
    std::vector<std::string> found_;
    std::size_t next_ = 0;
    std::string wasOpenIn_, wasOpen_;
    bool running_ = false;
    bool stopping_ = false;
};

// The found devices' list (FormFoundUnits), modal: the one the user chose.
std::optional<std::string> ChooseFoundUnit(QWidget* parent, const std::vector<std::string>& found);

// What Find Unit says when no device answered.
QString NothingFoundText(std::size_t asked);

}  // namespace tw::app
