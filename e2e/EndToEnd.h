#pragma once
// The editor's real windows, offscreen in the test process, talking over real
// MIDI to the unit simulator: a private JACK server (or the ALSA sequencer)
// and tonewright-sim are started for each test, the simulator is chosen in the device dialog at
// start-up and opened. The devices are closed through the menu, then the
// simulator and the server stopped, also when the test fails.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStringList>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/windows/Debug.h"
#include "app/windows/Error.h"
#include "app/device/Device.h"
#include "app/device/DeviceTransfers.h"
#include "app/main/Main.h"
#include "app/tests/MainBank.h"
#include "app/tests/AppFixture.h"
#include "editor/tests/UserActions.h"
#include "midi/Midi.h"
#include "patch/PatchBank.h"
#include "patch/PatchImage.h"
#include "testing/JackServer.h"
#include "testing/ModalDriver.h"
#include "testing/SimProcess.h"

using namespace tw::app;

class EndToEnd : public AppFixture {
protected:
    using Image = tw::testing::SimProcess::Image;
    static constexpr auto kWait = std::chrono::seconds(20);

    std::optional<tw::testing::JackServer> server;  // none over ALSA
    std::unique_ptr<tw::testing::SimProcess> sim;

    void SetUp() override {
        std::vector<std::string> args = SimArguments();
        if (OverAlsa()) {
            args.push_back("--alsa");
        } else {
            server.emplace("tw-test-", ServerMode());
            ASSERT_TRUE(server->Ready()) << server->Error();
        }
        sim = std::make_unique<tw::testing::SimProcess>(args);
        ASSERT_TRUE(sim->Ready()) << sim->Error();
        AppFixture::SetUp();
        // A Bank Write sends the bank at once: the backup before it has tests of its own.
        MainForm->Transfers->DeviceBackupBeforeWrite->setChecked(false);
        StartupOpeningTheSimulator();
        MainForm->Show();
        ASSERT_TRUE(MainForm->Close->Enabled()) << "the simulator's devices did not open";
    }

    void TearDown() override {
        if (MainForm && MainForm->Close->Enabled()) MainForm->Close->Click();
        AppFixture::TearDown();
    }

    // The simulator's command line for the test.
    virtual std::vector<std::string> SimArguments() const { return {}; }
    virtual tw::testing::JackServer::Mode ServerMode() const { return tw::testing::JackServer::Mode::Synchronous; }
    // True: the simulator on the ALSA sequencer instead of a private JACK
    // server (the ALSA tests' virtual machine).
    virtual bool OverAlsa() const { return false; }

    // Startup as the program runs it: in the device dialog the user picks
    // the simulator and presses Open (or Cancel when it is not offered).
    void StartupOpeningTheSimulator() {
        // On ALSA the name goes on with the port's ("tonewright-sim:tonewright-sim 129:0").
        const Qt::MatchFlags match = OverAlsa() ? Qt::MatchStartsWith : Qt::MatchExactly | Qt::MatchCaseSensitive;
        tw::testing::ModalDriver user([match](QWidget* modal) {
            if (modal == FormError) {  // the devices did not open: SetUp says so at once
                FormError->ButtonOk->click();
                return;
            }
            const int index = FormDevice->ComboBoxInDevs->findText("tonewright-sim", match);
            if (index < 0) {
                FormDevice->ButtonMidiDevCancel->click();
                return;
            }
            FormDevice->ComboBoxInDevs->setCurrentIndex(index);
            FormDevice->ButtonMidiDevOpen->click();
        });
        MainForm->Startup();
    }

    // Runs the window thread's events until done() holds or time is up.
    template <class Done>
    bool RunUntil(Done done, std::chrono::milliseconds timeout = kWait) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Waits, the window thread's events not running, until done() holds.
    template <class Done>
    static bool WaitWithoutEvents(Done done, std::chrono::milliseconds timeout = kWait) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Clicks the command and returns the text of the error window that ends
    // it, dismissed; "" when it ended without one.
    std::string ErrorFrom(QPushButton* command) {
        std::string shown;
        tw::testing::ModalDriver user([&](QWidget* modal) {
            if (modal != FormError) return;
            shown = FormError->LabelError->Caption().toStdString();
            FormError->ButtonOk->click();
        });
        command->click();
        EXPECT_TRUE(RunUntil([&] { return user.Done() || !MainForm->Transfers->Running().Running(); }));
        RunUntil([&] { return user.Done(); }, std::chrono::milliseconds(200));  // the window comes as the transfer ends
        return shown;
    }

    // A simulator command, done before the next message reaches it.
    void Simulator(const std::string& command) {
        sim->Command(command);
        sim->Command("edits");
        ASSERT_TRUE(sim->WaitFor("edits: "));
    }

    // The user types the number into the patch number box and presses Enter.
    static void SelectPatchNumber(int n) {
        MainForm->activateWindow();
        MainForm->Editor->QuadPatchNum->setFocus();
        SelectPatch(*MainForm->Editor, n);
    }

    // The record's image, as the unit would hold it.
    static Image ImageOf(const tw::PatchRecord& record) {
        Image image{};
        tw::EncodeImage(record, image.data());
        return image;
    }

    // The image of the editor's patch n.
    static Image EditorImage(int n) { return ImageOf(Records()[n]); }

    // The program dumps the simulator has stored in its edit buffer so far.
    long EditBufferDumps() const {
        const std::vector<std::string> lines = sim->Lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("RX 155 bytes, program dump 100, stored in the edit buffer") != std::string::npos;
        });
    }

    static std::string EditorName(int n) {
        const char* name = reinterpret_cast<const char*>(Records()[n].Name);
        return std::string(name, strnlen(name, tw::kNameChars));
    }

    static bool LogHas(const QString& line) { return FormDebug->MemoLog->Lines().contains(line); }

    // The latest outcome the status bar shows.
    static QString StatusText() { return MainForm->statusBar()->findChild<QLabel*>("StatusTransfer")->text(); }
};
