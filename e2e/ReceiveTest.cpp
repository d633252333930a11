// What the simulator sends reaches the editor: through the receive queue,
// one entry a tick, into the bank and onto the window.
#include <QTimer>
#include <vector>

#include "e2e/EndToEnd.h"

using ReceiveEndToEnd = EndToEnd;

namespace {

QString PatchNumText() { return MainForm->Editor->QuadPatchNum->Text(); }

// This is a running total that is not reset between messages, so the tests read it first and then
// wait for a difference.
std::uint32_t SysexCount() { return tw::GetMidiCounts().sysex; }

}  // namespace

// Sent unasked, a dump is stored and said; the view stays on its patch,
// shown as it now is.
TEST_F(ReceiveEndToEnd, BankFromTheSimulatorFillsAllHundredSlotsAndTheViewStays) {
    SelectPatchNumber(5);
    sim->Command("send bank");
    ASSERT_TRUE(RunUntil([] { return LogHas("RX: Sysex bank, bytes: 14701"); }));
    for (int n = 0; n < 100; ++n) EXPECT_EQ(EditorImage(n), sim->Memory(n)) << "patch " << n;
    EXPECT_EQ(PatchNumText(), "5");
    EXPECT_EQ(MainForm->Editor->EditQuadPatchName->Text(), "Sim 05 Cfg 5");
    EXPECT_TRUE(LogHas("Received Bank replaced slots 0-99"));
    // What the status bar says last: the values the simulator's patterns
    // leave at 0, outside their ranges.
    EXPECT_TRUE(StatusText().startsWith("Received Bank: 100 patches hold values outside the unit's ranges; patch 0: "))
        << StatusText().toStdString();
}

TEST_F(ReceiveEndToEnd, SingleProgramLandsInItsSlotAndIsSaid) {
    sim->Command("send 42");
    ASSERT_TRUE(RunUntil([] { return EditorName(42) == "Sim 42 Cfg 2"; }));
    EXPECT_EQ(EditorImage(42), sim->Memory(42));
    EXPECT_EQ(PatchNumText(), "0");
    EXPECT_TRUE(LogHas("Received Program 42 replaced slot 42"));
    EXPECT_TRUE(StatusText().startsWith("Received Program 42: 1 patch holds values outside the unit's ranges"))
        << StatusText().toStdString();
    EXPECT_EQ(EditorName(41), "Patch-41");
    EXPECT_EQ(EditorName(43), "Patch-43");
}

TEST_F(ReceiveEndToEnd, ThreeQueuedMessagesTakeThreeTicksOldestFirst) {
    const std::uint32_t before = SysexCount();
    // While the window thread's events wait, the three arrive and are queued.
    for (const char* line : {"send 3", "send 1", "send 2"}) sim->Command(line);
    ASSERT_TRUE(WaitWithoutEvents([&] { return SysexCount() == before + 3; }));

    std::vector<QString> saidAfterTick;
    QObject::connect(MainForm->TimerProcess, &QTimer::timeout, MainForm,
                     [&] { saidAfterTick.push_back(StatusText().section(' ', 2, 2).section(':', 0, 0)); });
    ASSERT_TRUE(RunUntil([&] { return saidAfterTick.size() >= 4; }));
    EXPECT_EQ(saidAfterTick, (std::vector<QString>{"3", "1", "2", "2"}));
    for (int n : {1, 2, 3}) EXPECT_EQ(EditorImage(n), sim->Memory(n)) << n;
}

TEST_F(ReceiveEndToEnd, CountersFollowWhatArrivesAndTheClose) {
    const tw::MidiCounts before = tw::GetMidiCounts();
    sim->Command("send 8");
    sim->Command("send 9");
    const QString expected = QString("  Msg Count: %1  Sysex Count: %2  Other Count: %3")
                                 .arg(before.msg)
                                 .arg(before.sysex + 2)
                                 .arg(before.other);
    // The caption is compared only at its end, since text that this test does not check may stand
    // before the counts. The label is refreshed through window events, hence the wait.
    EXPECT_TRUE(RunUntil([&] { return FormDebug->LabelCounter->Caption().endsWith(expected); }))
        << FormDebug->LabelCounter->Caption().toStdString();

    // Closing hands the input buffer back (a SysEx buffer) and the device
    // says it has closed (another event).
    MainForm->Close->Click();
    // No events run between the click and this reading, so the close must have counted its buffers
    // before it returned. Here sysex grows by 3: the two programs and the buffer handed back.
    const tw::MidiCounts closed = tw::GetMidiCounts();
    EXPECT_EQ(closed.sysex, before.sysex + 3);
    EXPECT_EQ(closed.other, before.other + 1);
    EXPECT_EQ(closed.msg, before.msg);
}

TEST_F(ReceiveEndToEnd, ClosingStopsQueueingButWhatIsQueuedIsStillProcessed) {
    const std::uint32_t before = SysexCount();
    sim->Command("send 5");
    sim->Command("send 6");
    ASSERT_TRUE(WaitWithoutEvents([&] { return SysexCount() == before + 2; }));
    MainForm->Close->Click();
    ASSERT_FALSE(MainForm->Close->Enabled());
    sim->Command("send 7");
    ASSERT_TRUE(sim->WaitFor("TX 155 bytes, program dump 7"));

    ASSERT_TRUE(RunUntil([] { return EditorName(6) == "Sim 06 Cfg 6"; }));
    EXPECT_EQ(EditorName(5), "Sim 05 Cfg 5");
    // A few more ticks: program 7 never came in.
    int ticks = 0;
    QObject::connect(MainForm->TimerProcess, &QTimer::timeout, MainForm, [&] { ++ticks; });
    ASSERT_TRUE(RunUntil([&] { return ticks >= 3; }));
    EXPECT_EQ(EditorName(7), "Patch-07");
    EXPECT_TRUE(StatusText().startsWith("Received Program 6")) << StatusText().toStdString();
}

TEST_F(ReceiveEndToEnd, SimulatorKilledWhileOpenLeavesTheEditorWorking) {
    ASSERT_TRUE(sim->Kill());
    int ticks = 0;
    QObject::connect(MainForm->TimerProcess, &QTimer::timeout, MainForm, [&] { ++ticks; });
    // Ticks that still arrive show that the window thread goes on running its events after the
    // simulator has died.
    ASSERT_TRUE(RunUntil([&] { return ticks >= 3; }));

    SelectPatchNumber(12);
    EXPECT_EQ(MainForm->Editor->EditQuadPatchName->Text(), "Patch-12");

    // Device > Close reports nothing: no error window comes up.
    bool modalShown = false;
    // The driver is in place before the click, because a modal window would hold the click until
    // somebody closed it. It dismisses whatever comes up, so the test fails on the flag instead of
    // hanging.
    tw::testing::ModalDriver watch([&](QWidget* modal) {
        modalShown = true;
        modal->close();
    });
    MainForm->Close->Click();
    // The counter goes on from at least 3, so this gives an error window that comes late a few
    // more ticks to appear.
    RunUntil([&] { return ticks >= 6; });
    EXPECT_FALSE(modalShown);
    EXPECT_FALSE(MainForm->Close->Enabled());
    EXPECT_TRUE(MainForm->Open->Enabled());
}
