// Find Unit among two simulators and a port that answers nothing, then Live
// Audition following every change to the patch on show. One run covers both:
// each start of the server and simulators costs seconds.
#include <QInputDialog>

#include "app/device/DevicePlay.h"
#include "app/device/Transfer.h"
#include "e2e/EndToEnd.h"
#include "sysex/ProcessSysEx.h"

using namespace tw::app;

using PlayEndToEnd = EndToEnd;

TEST_F(PlayEndToEnd, FindUnitListsTheUnitsAndLiveAuditionSendsEveryChange) {
    tw::testing::SimProcess second({"--name", "second-unit"});
    ASSERT_TRUE(second.Ready()) << second.Error();
    tw::testing::SimProcess plain({"--name", "plain-port", "--silent"});
    ASSERT_TRUE(plain.Ready()) << plain.Error();
    DevicePlay& play = *MainForm->Play;
    const tw::PatchBankData before = Records();

    // Find Unit: the user chooses the first simulator from what it lists.
    QStringList listed;
    bool chosen = false;
    tw::testing::ModalUser user([&](QWidget* modal) {
        auto* found = qobject_cast<QInputDialog*>(modal);
        if (!found || found->objectName() != "FormFoundUnits") {
            modal->close();  // nothing found, say: the list never comes
            return;
        }
        listed = found->comboBoxItems();
        found->setTextValue("tonewright-sim");
        found->accept();
        chosen = true;
    });
    play.Find->DeviceFindUnit->Click();
    ASSERT_TRUE(RunUntil([&] { return chosen; }));
    EXPECT_TRUE(listed.contains("tonewright-sim"));
    EXPECT_TRUE(listed.contains("second-unit"));
    EXPECT_FALSE(listed.contains("plain-port"));
    EXPECT_EQ(listed.size(), 2) << listed.join(", ").toStdString();
    EXPECT_TRUE(plain.WaitFor("RX 8 bytes, data request 0: "));  // asked, and silent
    ASSERT_TRUE(MainForm->Close->Enabled());
    EXPECT_EQ(tw::MidiDeviceName(), "tonewright-sim");
    EXPECT_EQ(std::memcmp(&before, &Records(), sizeof before), 0) << "what the units answered was stored";
    for (tw::testing::SimProcess* unit : {sim.get(), &second, &plain})
        for (const std::string& line : unit->Lines())
            EXPECT_TRUE(line.rfind("RX", 0) != 0 || line.find("data request 0") != std::string::npos) << line;

    // Turned on, it sends the patch on show; another patch shown, that one.
    const auto sent = [&] { return EditBufferDumps(); };
    play.Live->DeviceLiveAudition->Click();
    ASSERT_TRUE(RunUntil([&] { return sent() == 1; }));
    SelectPatchNumber(3);
    ASSERT_TRUE(RunUntil([&] { return sent() == 2; }));
    EXPECT_EQ(sim->Memory(100), EditorImage(3));

    auto* master = MainForm->Editor->Control<tw::forms::TrackBar>("MixMaster");
    MoveBar(master, master->Position() == 17 ? 18 : 17);
    ASSERT_TRUE(RunUntil([&] { return sim->Memory(100) == EditorImage(3); })) << "a bar moved";
    const Image moved = EditorImage(3);
    MainForm->EditUndo->trigger();
    ASSERT_NE(EditorImage(3), moved);
    ASSERT_TRUE(RunUntil([&] { return sim->Memory(100) == EditorImage(3); })) << "an undo";

    // A fast drag: several moves to each pass of the window thread's events.
    const long sentBefore = sent();
    constexpr int kPasses = 10, kMovesPerPass = 3;
    const auto start = tw::app::SteadyClock::now();
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int move = 0; move < kMovesPerPass; ++move) MoveBar(master, 20 + pass * kMovesPerPass + move);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(RunUntil([&] { return sim->Memory(100) == EditorImage(3); })) << "the drag's last state";
    const auto took = tw::app::SteadyClock::now() - start;
    const long dragSent = sent() - sentBefore;
    const long wireAllows = took / tw::WireTime(tw::kProgramDumpSize) + 1;
    EXPECT_GE(dragSent, 1);
    EXPECT_LE(dragSent, wireAllows);
    EXPECT_LE(dragSent, kPasses) << "moves in one pass were not sent as one";
}
