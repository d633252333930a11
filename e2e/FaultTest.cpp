// MIDI that goes wrong under the editor: the unit stops in the middle of
// what it sends, the JACK server ends while the devices are open, a device
// vanishes between the dialog's listing and Open. The editor goes on,
// reports what the device commands report, and Device > Close and a later
// Device > Open work.
#include <jack/jack.h>

#include <QTimer>
#include <cstdio>
#include <optional>

#include "app/windows/Error.h"
#include "e2e/EndToEnd.h"

using namespace tw::app;

namespace {

using Clock = std::chrono::steady_clock;

// The ports and connections of the test's JACK server, as jack_lsp lists them.
std::string JackConnections() {
    std::string text;
    if (std::FILE* lsp = popen("jack_lsp -c 2>&1", "r")) {
        char chunk[512];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, lsp)) > 0;) text.append(chunk, n);
        pclose(lsp);
    }
    return text;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

class MidiFaults : public EndToEnd {
protected:
    // What the user meets later: a JACK server started again, a simulator
    // started again. Members, so that they outlive the devices' close.
    std::optional<tw::testing::JackServer> laterServer;
    std::unique_ptr<tw::testing::SimProcess> laterSim;
    std::string errorShown;
    std::unique_ptr<tw::testing::ModalDriver> errorUser;

    void TearDown() override {
        errorUser.reset();
        EndToEnd::TearDown();
    }

    // Reads and dismisses every error window that comes up from now on.
    void ReadErrors() {
        errorUser = std::make_unique<tw::testing::ModalDriver>([this](QWidget* window) {
            if (window != FormError) return;
            errorShown = FormError->LabelError->Caption().toStdString();
            FormError->ButtonOk->click();
        });
    }

    // Device > Open; in the dialog the user picks the simulator, after
    // meanwhile has run, and presses Open. False when it was not offered.
    bool OpenTheSimulator(const std::function<void()>& meanwhile = {}) {
        bool offered = false;
        tw::testing::ModalDriver user([&](QWidget*) {
            const int index = FormDevice->ComboBoxInDevs->findText("tonewright-sim");
            offered = index >= 0;
            if (!offered) {
                FormDevice->ButtonMidiDevCancel->click();
                return;
            }
            FormDevice->ComboBoxInDevs->setCurrentIndex(index);
            ReadErrors();
            if (meanwhile) meanwhile();
            FormDevice->ButtonMidiDevOpen->click();
        });
        MainForm->Open->Click();
        EXPECT_TRUE(user.Done());
        return offered;
    }

    // Device > Close, which must bring up no error window; how long the
    // window thread was held, in milliseconds.
    long long CloseTheDevices() {
        errorShown.clear();
        ReadErrors();
        const Clock::time_point start = Clock::now();
        MainForm->Close->Click();
        const long long held =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        RunUntil([] { return false; }, std::chrono::milliseconds(300));
        EXPECT_EQ(errorShown, "");
        EXPECT_FALSE(MainForm->Close->Enabled());
        EXPECT_TRUE(MainForm->Open->Enabled());
        return held;
    }

    // A new simulator on the server now running, opened through the menu; a
    // program it sends lands in the bank.
    void ReopenWithANewSimulator() {
        laterSim = std::make_unique<tw::testing::SimProcess>();
        ASSERT_TRUE(laterSim->Ready()) << laterSim->Error();
        errorShown.clear();
        ASSERT_TRUE(OpenTheSimulator());
        EXPECT_EQ(errorShown, "");
        ASSERT_TRUE(MainForm->Close->Enabled());
        EXPECT_TRUE(LogHas("Midi devices succesfully opened"));
        laterSim->Command("send 61");
        ASSERT_TRUE(RunUntil([this] { return EditorImage(61) == laterSim->Memory(61); }))
            << "the editor's log ends with:\n"
            << FormDebug->MemoLog->Lines().mid(FormDebug->MemoLog->Lines().size() - 12).join("\n").toStdString()
            << "\nthe simulator printed:\n" << Joined(laterSim->Lines())
            << "JACK's connections:\n" << JackConnections();
    }

    void RunTicks(int n) {
        int ticks = 0;
        QMetaObject::Connection c =
            QObject::connect(MainForm->TimerProcess, &QTimer::timeout, MainForm, [&] { ++ticks; });
        RunUntil([&] { return ticks >= n; });
        QObject::disconnect(c);
    }

    // Waits until the JACK server no longer lists the simulator's ports.
    static bool SimulatorGoneFromJack() {
        jack_status_t status{};
        jack_client_t* probe =
            jack_client_open("tw-fault-probe", JackNoStartServer, &status);
        if (!probe) return false;
        const auto deadline = Clock::now() + kWait;
        bool gone = false;
        while (!gone && Clock::now() < deadline) {
            const char** ports = jack_get_ports(probe, "^tonewright-sim:", nullptr, 0);
            gone = ports == nullptr;
            jack_free(ports);
            if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        jack_client_close(probe);
        return gone;
    }
};

class WireRateFaults : public MidiFaults {
protected:
    std::vector<std::string> SimArguments() const override { return {"--wire-rate"}; }
};

// At the MIDI rate the bank dump takes the wire for 4.7 s; the programs
// queued behind it never go out, because the simulator dies meanwhile.
TEST_F(WireRateFaults, SimulatorKilledWhileSendingLeavesTheEditorWorking) {
    std::vector<std::optional<Image>> unit;
    for (int n : {0, 1, 2, 99}) unit.push_back(sim->Memory(n));
    const std::uint32_t sysexBefore = tw::GetMidiCounts().sysex;
    for (const char* line : {"send bank", "send 1", "send 2"}) sim->Command(line);
    ASSERT_TRUE(sim->WaitFor("TX 14708 bytes"));
    ASSERT_TRUE(sim->Kill());

    ASSERT_TRUE(RunUntil([] { return LogHas("RX: Sysex bank, bytes: 14701"); }));
    RunTicks(5);
    EXPECT_EQ(EditorImage(0), unit[0]);
    EXPECT_EQ(EditorImage(99), unit[3]);
    EXPECT_TRUE(StatusText().startsWith("Received Bank")) << StatusText().toStdString();  // not 1 or 2: they never came
    // The bank, and the buffer handed back if the device was already lost
    // (on this synchronous server its ports go some 5 s after the kill).
    EXPECT_EQ(tw::GetMidiCounts().sysex, sysexBefore + 1 + (MainForm->TheDevice.IsOpen() ? 0 : 1));

    // The close waits inside libjack until the server has removed the dead
    // client: some 5 s on this synchronous test server, 0.2 s on a server in
    // its default mode. No error window comes up.
    const long long held = CloseTheDevices();
    RecordProperty("close_held_ms", static_cast<int>(held));
    ReopenWithANewSimulator();
}

TEST_F(MidiFaults, JackServerEndingWhileOpenLeavesTheEditorWorking) {
    server->Kill();
    RunTicks(5);
    SelectPatchNumber(12);
    EXPECT_EQ(MainForm->Editor->EditQuadPatchName->Text(), "Patch-12");

    // RtMidi waits up to 1 s for the output's last cycle, which never comes.
    const long long held = CloseTheDevices();
    RecordProperty("close_held_ms", static_cast<int>(held));

    // With no server the dialog offers nothing; the user cancels.
    EXPECT_FALSE(OpenTheSimulator());
    EXPECT_TRUE(LogHas("Devices 0"));
    EXPECT_FALSE(MainForm->Close->Enabled());

    laterServer.emplace();
    ASSERT_TRUE(laterServer->Ready()) << laterServer->Error();
    ReopenWithANewSimulator();
}

TEST_F(MidiFaults, DeviceVanishingBeforeOpenIsReportedAndALaterOpenWorks) {
    CloseTheDevices();
    const qsizetype logged = FormDebug->MemoLog->Lines().size();
    ASSERT_TRUE(OpenTheSimulator([this] {
        sim->Kill();
        EXPECT_TRUE(SimulatorGoneFromJack());
    }));
    EXPECT_TRUE(errorShown.starts_with("Error [1] opening Midi device: ")) << errorShown;
    EXPECT_FALSE(MainForm->Close->Enabled());
    const QStringList lines = FormDebug->MemoLog->Lines().mid(logged);
    EXPECT_TRUE(lines.contains("Opening tonewright-sim"));
    EXPECT_TRUE(lines.contains("***ERROR: Can't open MIDI output device"));
    EXPECT_TRUE(lines.contains("***ERROR: Can't open MIDI input device"));
    EXPECT_TRUE(lines.contains("OPEN: 1"));
    EXPECT_FALSE(lines.contains("Midi devices succesfully opened"));

    ReopenWithANewSimulator();
}

}  // namespace
