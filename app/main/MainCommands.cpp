// The commands that send to the unit. The reads and writes are transfers
// that hear the unit's answer (DeviceTransfers); the others only send.
#include <QEvent>
#include <cstdint>
#include <optional>

#include "app/device/DeviceTransfers.h"
#include "app/main/Main.h"
#include "app/windows/Report.h"
#include "common/Log.h"
#include "midi/SysExOut.h"
#include "sysex/SysEx.h"

namespace tw::app {

using tw::forms::Button;
using tw::forms::MenuItem;

namespace {

// The patch in the patch number box; a box that holds no patch number sends
// nothing rather than a request or dump for a program the bank lacks.
std::optional<std::uint8_t> SelectedPatch(TMainForm& form) {
    const std::optional<int> n = form.ChosenPatch();
    if (!n) {
        tw::LogLine("Nothing sent: the patch number box holds no patch number");
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*n);
}

constexpr const char* kEditCommand = "sending SYSEX edit command to Midi output device";

struct UnitCommand {
    MenuItem* TMainForm::*item;
    const char* name;
    const char* caption;
    QKeyCombination key;
    Button* TMainForm::*button;
};

const UnitCommand kUnitCommands[] = {
    {&TMainForm::UnitPatchRead, "UnitPatchRead", "Patch &Read", Qt::CTRL | Qt::Key_R, &TMainForm::QuadPatchRead},
    {&TMainForm::UnitPatchWrite, "UnitPatchWrite", "Patch &Write", Qt::CTRL | Qt::Key_W, &TMainForm::QuadPatchWrite},
    {&TMainForm::UnitAudition, "UnitAudition", "&Audition Patch", Qt::CTRL | Qt::Key_T,
     &TMainForm::QuadPatchAudition},
    {&TMainForm::UnitBankRead, "UnitBankRead", "&Bank Read", Qt::CTRL | Qt::SHIFT | Qt::Key_R,
     &TMainForm::QuadBankRead},
    {&TMainForm::UnitBankWrite, "UnitBankWrite", "Ban&k Write", Qt::CTRL | Qt::SHIFT | Qt::Key_W,
     &TMainForm::QuadBankWrite},
    {&TMainForm::UnitProgWrite, "UnitProgWrite", "&Prog Write", Qt::CTRL | Qt::SHIFT | Qt::Key_P,
     &TMainForm::QuadProgWrite},
    {&TMainForm::UnitMidiWrite, "UnitMidiWrite", "&Midi Write", Qt::CTRL | Qt::SHIFT | Qt::Key_M,
     &TMainForm::QuadMidiWrite},
};

// Keeps a menu item enabled as its button is, however the button came to be
// enabled or disabled (its own state or its panel's).
class EnabledAsButton : public QObject {
public:
    EnabledAsButton(Button* button, MenuItem* item) : QObject(item), item_(item) {
        button->installEventFilter(this);
        item->setEnabled(button->isEnabled());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) item_->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        return false;
    }

private:
    MenuItem* item_;
};

}  // namespace

// Placed after Device.
void TMainForm::CreateUnitMenu() {
    MenuUnit = MainMenu1->AddMenu("MenuUnit", "&Unit");
    for (const UnitCommand& c : kUnitCommands) {
        MenuItem* item = MenuUnit->AddItem(c.name, QString::fromLatin1(c.caption));
        item->setShortcut(QKeySequence(c.key));
        this->*c.item = item;
    }
}

void TMainForm::ConnectMidiCommands() {
    struct Command {
        Button* TMainForm::*control;
        void (TMainForm::*handler)(QObject*);
    };
    static const Command kCommands[] = {
        {&TMainForm::QuadPatchRead, &TMainForm::QuadPatchReadClick},
        {&TMainForm::QuadPatchWrite, &TMainForm::QuadPatchWriteClick},
        {&TMainForm::QuadPatchAudition, &TMainForm::QuadPatchAuditionClick},
        {&TMainForm::QuadBankRead, &TMainForm::QuadBankReadClick},
        {&TMainForm::QuadBankWrite, &TMainForm::QuadBankWriteClick},
        {&TMainForm::QuadProgWrite, &TMainForm::QuadProgWriteClick},
        {&TMainForm::QuadMidiWrite, &TMainForm::QuadMidiWriteClick},
    };
    for (const Command& c : kCommands)
        (this->*c.control)->OnClick = [this, handler = c.handler](QObject* sender) { (this->*handler)(sender); };
    // Each Unit item is its button: clicked through it, enabled as it is.
    for (const UnitCommand& c : kUnitCommands) {
        Button* button = this->*c.button;
        MenuItem* item = this->*c.item;
        item->setStatusTip(button->toolTip());
        item->setToolTip(button->toolTip());
        item->OnClick = [button](QObject*) { button->click(); };
        new EnabledAsButton(button, item);
    }
    Open->OnClick = [this](QObject* sender) { DeviceOpenClick(sender); };
    Close->OnClick = [this](QObject* sender) { DeviceCloseClick(sender); };
}

void TMainForm::QuadPatchReadClick(QObject*) {
    if (const std::optional<std::uint8_t> n = SelectedPatch(*this)) Transfers->PatchRead(*n);
}

void TMainForm::QuadPatchWriteClick(QObject*) {
    if (const std::optional<std::uint8_t> n = SelectedPatch(*this)) Transfers->PatchWrite(*n);
}

// To the unit's edit buffer, so that the patch is heard without storing it.
void TMainForm::QuadPatchAuditionClick(QObject*) {
    const std::optional<std::uint8_t> n = SelectedPatch(*this);
    if (!n) return;
    TheDevice.Send(tw::PatchOut(Bank[*n], tw::PROG_EDIT_BUFFER), "sending SYSEX program dump to Midi output device");
}

void TMainForm::QuadBankReadClick(QObject*) {
    if (MayPutBankAside()) Transfers->BankRead();
}

void TMainForm::QuadBankWriteClick(QObject*) { Transfers->BankWrite(); }

void TMainForm::QuadProgWriteClick(QObject*) { TheDevice.Send(tw::EditCommandOut(0, 0), kEditCommand); }

void TMainForm::QuadMidiWriteClick(QObject*) { TheDevice.Send(tw::EditCommandOut(1, 0), kEditCommand); }

}  // namespace tw::app
