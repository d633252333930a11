#include "app/device/DevicePlay.h"

#include <algorithm>

#include "app/device/Device.h"
#include "app/main/Main.h"
#include "app/settings/Settings.h"
#include "common/Log.h"
#include "midi/Midi.h"

namespace {
const QString kOpenAtStartKey = QStringLiteral("Device/OpenAtStart");
}  // namespace

DevicePlay::DevicePlay(TMainForm& form) {
    form.Device->addSeparator();
    Find = std::make_unique<FindUnit>(form);
    Live = std::make_unique<LiveAudition>(form);
    DeviceOpenAtStart = form.Device->AddItem("DeviceOpenAtStart", "Open at &Start");
    DeviceOpenAtStart->setCheckable(true);
    DeviceOpenAtStart->setChecked(SettingValue(kOpenAtStartKey, false).toBool());
    DeviceOpenAtStart->OnClick = [this](QObject*) {
        SetSettingValue(kOpenAtStartKey, DeviceOpenAtStart->isChecked());
    };
}

bool DevicePlay::OpenAtStart() {
    if (!DeviceOpenAtStart->isChecked()) return false;
    const std::string last = LastOpenedDevice();
    const std::vector<std::string> devices = tw::ListDevices();
    if (last.empty() || std::find(devices.begin(), devices.end(), last) == devices.end()) {
        tw::LogLine("Open at Start: the device opened last is not listed");
        return false;
    }
    return OpenDevicePair(last);
}
