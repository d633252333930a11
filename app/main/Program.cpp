#include "app/main/Program.h"

#include <QPixmap>
#include <QToolTip>

#include <memory>

#include "app/bank/BankSession.h"
#include "app/device/DeviceSession.h"
#include "app/windows/About.h"
#include "app/windows/Debug.h"
#include "app/device/Device.h"
#include "app/windows/Error.h"
#include "app/windows/Icon.h"
#include "app/main/Main.h"
#include "app/Version.h"
#include "common/Display.h"
#include "common/Log.h"
#include "forms/Application.h"
#include "forms/DeferredIconStyle.h"
#include "forms/Font.h"

namespace tw::app {

namespace {

// The windows as the core's display: errors in the error window.
class WindowDisplay : public tw::Display {
public:
    void ShowError(int code, std::string_view text) override {
        // File names come in the file system's encoding.
        ErrorWindow().ShowError(code, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
};

WindowDisplay g_windowDisplay;

// The two things the windows work on, there before the first window and
// gone after the last.
std::unique_ptr<BankSession> g_bank;
std::unique_ptr<DeviceSession> g_device;

}  // namespace

void SetupApplication() {
    QCoreApplication::setApplicationName(kProductName);
    QCoreApplication::setApplicationVersion(kProductVersion);
    tw::forms::DeferredIconStyle::Install();
    QApplication::setWindowIcon(QPixmap::fromImage(ProgramIcon()));
    // The windows' own font for the application as well: a text box lays
    // its text out in the application's font before it takes the window's,
    // which cost a font loaded for nothing. Tooltips keep the desktop's, and
    // the desktop's fonts for kinds of widget stay (QApplication::setFont
    // would drop them).
    QToolTip::setFont(QToolTip::font());
    QGuiApplication::setFont(tw::forms::DesignFont(tw::forms::kWindowFontPixels));
    tw::forms::Application::SetTitle("Tonewright");
}

void CreateForms() {
    g_bank = std::make_unique<BankSession>();
    g_device = std::make_unique<DeviceSession>();
    MainForm = new TMainForm(*g_bank, *g_device);
    FormDebug = new TFormDebug;
    // The About and error windows are made when first shown; the log tells
    // of them here all the same, where they once were made.
    tw::LogLine("Create");
    tw::LogLine("FormError create");
    FormDevice = new TFormDevice(*g_device);
    tw::SetDisplay(&g_windowDisplay);
}

void FreeForms() {
    if (g_device) g_device->EndSends();  // nothing logged into a window that has gone
    tw::SetDisplay(nullptr);
    delete FormDevice;
    FormDevice = nullptr;
    delete FormError;
    FormError = nullptr;
    delete FormAbout;
    FormAbout = nullptr;
    delete FormDebug;
    FormDebug = nullptr;
    delete MainForm;
    MainForm = nullptr;
    g_device.reset();
    g_bank.reset();
}

}  // namespace tw::app
