// Device > Test Connection against the simulator, a silent one, one that
// answers with what is no dump, and the editor's MIDI Out joined to its own
// MIDI In: the message window and the log say what came back, and nothing
// of it is stored.
#include <jack/jack.h>

#include <QMessageBox>
#include <cstring>

#include "app/collection/CollectionWindow.h"
#include "app/device/DevicePlay.h"
#include "e2e/EndToEnd.h"

using namespace tw::app;

namespace {

struct Connection {
    const char* name;
    std::vector<std::string> sim;  // the simulator's options
    bool loop;                     // the editor's output joined to its input instead of the unit's
    QMessageBox::Icon icon;
    QString said;
    QString logged;
};

void PrintTo(const Connection& c, std::ostream* os) { *os << c.name; }

const QString kNoAnswer = QStringLiteral(
    "No answer: check the cable from the computer's MIDI Out to the unit's MIDI In, and that the unit's SysEx is on");
const QString kLoop = QStringLiteral("Your MIDI Out is connected to your MIDI In (a loop), not to the unit");
const QString kGarbage = QStringLiteral("The device answered with what is not the unit's dump");
const QString kUnit = QStringLiteral("The unit answered (program 0, 'Sim 00 Cfg 0')");

const Connection kConnections[] = {
    {"Unit", {}, false, QMessageBox::Information, kUnit, "Test Connection: " + kUnit},
    // The program dump's wire time and the unit's 2 s.
    {"Silent", {"--silent"}, false, QMessageBox::Warning, kNoAnswer, "Test Connection: no answer within 2.0 s"},
    {"Garbage", {"--garbage"}, false, QMessageBox::Warning, kGarbage, "Test Connection: " + kGarbage},
    {"Loop", {}, true, QMessageBox::Warning, kLoop, "Test Connection: " + kLoop},
};

class TestConnectionEndToEnd : public EndToEnd, public ::testing::WithParamInterface<Connection> {
protected:
    std::vector<std::string> SimArguments() const override { return GetParam().sim; }

    // The editor's port the simulator's port is connected to, on the test's
    // JACK server; "" when there is none.
    static std::string EditorPortOn(jack_client_t* jack, const char* simPort) {
        const char** joined = jack_port_get_all_connections(jack, jack_port_by_name(jack, simPort));
        const std::string port = joined && joined[0] ? joined[0] : "";
        jack_free(joined);
        return port;
    }

    // As a user who cables the computer's MIDI Out to its own MIDI In: the
    // editor's output goes to its input, no longer to the unit.
    static bool LoopTheEditorsPorts() {
        jack_client_t* jack = jack_client_open("tw-loop", JackNoStartServer, nullptr);
        if (!jack) return false;
        const std::string out = EditorPortOn(jack, "tonewright-sim:in");
        const std::string in = EditorPortOn(jack, "tonewright-sim:out");
        const bool looped = !out.empty() && !in.empty() &&
                            jack_disconnect(jack, out.c_str(), "tonewright-sim:in") == 0 &&
                            jack_connect(jack, out.c_str(), in.c_str()) == 0;
        jack_client_close(jack);
        return looped;
    }
};

TEST_P(TestConnectionEndToEnd, SaysWhatCameBackAndStoresNothing) {
    const Connection& c = GetParam();
    if (c.loop) {
        ASSERT_TRUE(LoopTheEditorsPorts());
    }
    SelectPatchNumber(5);
    const tw::PatchBankData before = Records();
    const std::size_t banks = MainForm->Collection->Db()->Banks().size();
    tw::forms::MenuItem* test = MainForm->Play->Test->DeviceTestConnection;
    ASSERT_TRUE(test->Enabled());

    tw::testing::MessageBoxReader user;
    test->Click();
    EXPECT_FALSE(test->Enabled());  // while it waits for the answer
    ASSERT_TRUE(RunUntil([&] { return user.Done(); }));
    EXPECT_EQ(user.title, "Test Connection");
    EXPECT_EQ(user.text, c.said);
    EXPECT_EQ(user.icon, c.icon);
    EXPECT_TRUE(LogHas(c.logged)) << FormDebug->MemoLog->Lines().join("\n").toStdString();
    EXPECT_EQ(sim->WaitFor("RX 8 bytes, data request 0", std::chrono::milliseconds(200)).has_value(), !c.loop);
    EXPECT_TRUE(test->Enabled());

    EXPECT_EQ(std::memcmp(&before, &Records(), sizeof before), 0) << "what came back was stored";
    EXPECT_FALSE(MainForm->TheBank.Modified());
    EXPECT_FALSE(MainForm->EditUndo->isEnabled());
    EXPECT_EQ(MainForm->Editor->QuadPatchNum->Text(), "5");
    EXPECT_EQ(MainForm->Collection->Db()->Banks().size(), banks);

    MainForm->Close->Click();
    EXPECT_FALSE(test->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Answers, TestConnectionEndToEnd, ::testing::ValuesIn(kConnections),
                         [](const ::testing::TestParamInfo<Connection>& each) { return std::string(each.param.name); });

}  // namespace
