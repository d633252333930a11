// Morph and Climb heard on the unit: a quick drag of the morph's slider and a
// quick run through a climb's candidates reach the simulator's edit buffer
// no faster than the wire carries them, and the last state exactly. One run
// covers both: each start of the server and simulator costs seconds.
#include <QApplication>
#include <QSlider>
#include <QTest>
#include <random>

#include "app/device/DevicePlay.h"
#include "app/explore/ClimbWindow.h"
#include "app/explore/Exploration.h"
#include "app/explore/MorphWindow.h"
#include "e2e/EndToEnd.h"
#include "explore/tests/ValidRecords.h"
#include "sysex/ProcessSysEx.h"

using namespace tw::app;

namespace {

class ExploreEndToEnd : public EndToEnd {
protected:
    static constexpr int kSlot = 4;
    // Quick moves: several to each wire time of a dump.
    static constexpr auto kBetweenMoves = std::chrono::milliseconds(10);

    // The user's moves at the user's pace, one every kBetweenMoves, however
    // long the window thread is busy: those made meanwhile are handled at its
    // next pass, as queued input is. The time of the first one.
    template <class Move>
    static tw::app::SteadyClock::time_point MakeMoves(int moves, Move move) {
        const auto start = tw::app::SteadyClock::now();
        for (int made = 0; made < moves;) {
            while (made < moves && tw::app::SteadyClock::now() >= start + made * kBetweenMoves) move(made++);
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return start;
    }

    // Waits until the edit buffer holds expected; then no more dumps have
    // been stored since before than the wire carried since start, and fewer
    // than the moves made.
    void ExpectPacedAndLast(long before, tw::app::SteadyClock::time_point start, int moves, const Image& expected,
                            const char* what) {
        ASSERT_TRUE(RunUntil([&] { return sim->Memory(100) == expected; })) << what << ": the last state";
        const auto took = tw::app::SteadyClock::now() - start;
        const long sent = EditBufferDumps() - before;
        EXPECT_GE(sent, 1) << what;
        EXPECT_LE(sent, took / tw::WireTime(tw::kProgramDumpSize) + 1) << what << ": faster than the wire";
        EXPECT_LT(sent, moves) << what << ": moves made during a dump were not sent as one";
    }
};

TEST_F(ExploreEndToEnd, AMorphDragAndAClimbGenerationReachTheEditBufferPacedTheLastExact) {
    // Patches of one configuration, so that a morph between two moves them all.
    std::mt19937_64 rng(36);
    tw::PatchBankData bank = MainForm->Bank.Bank();
    for (int n = 0; n < tw::kBankSize; ++n) bank[n] = tw::explore::testing::ValidRecord(2, rng);
    MainForm->Bank.SetBank(bank, tw::ChangeSource::File, "Bank Load");
    SelectPatchNumber(kSlot);
    ASSERT_FALSE(MainForm->Play->Live->On());
    MainForm->Play->Live->DeviceLiveAudition->Click();
    ASSERT_TRUE(RunUntil([&] { return sim->Memory(100) == EditorImage(kSlot); })) << "the patch on show";
    Exploration& explore = *MainForm->Explore;

    // Morph: twenty steps of the slider in two hundred milliseconds.
    explore.EditMorph->trigger();
    MorphWindow& morph = *explore.Morph;
    ASSERT_TRUE(morph.isVisible());
    QApplication::setActiveWindow(&morph);
    morph.MorphPosition->setFocus();
    constexpr int kSteps = 20;
    long before = EditBufferDumps();
    auto start = MakeMoves(kSteps, [&](int) { QTest::keyClick(morph.MorphPosition, Qt::Key_Right); });
    ASSERT_EQ(morph.MorphPosition->value(), kSteps);
    const Image morphed = ImageOf(morph.Result());
    ASSERT_NE(morphed, EditorImage(kSlot));
    ExpectPacedAndLast(before, start, kSteps, morphed, "Morph");
    QTest::keyClick(&morph, Qt::Key_Escape);
    ASSERT_FALSE(morph.isVisible());
    ASSERT_TRUE(RunUntil([&] { return sim->Memory(100) == EditorImage(kSlot); })) << "the patch after a cancel";

    // Climb: the candidates of a generation played by keys 1 to 8.
    explore.EditClimb->trigger();
    ClimbWindow& climb = *explore.Climb;
    ASSERT_TRUE(climb.isVisible());
    QApplication::setActiveWindow(&climb);
    before = EditBufferDumps();
    start = MakeMoves(kClimbCandidates, [&](int k) { QTest::keyClick(&climb, static_cast<Qt::Key>(Qt::Key_1 + k)); });
    ASSERT_EQ(climb.Playing(), kClimbCandidates - 1);
    const Image last = ImageOf(climb.Candidates().back());
    ASSERT_NE(last, EditorImage(kSlot));
    ExpectPacedAndLast(before, start, kClimbCandidates, last, "Climb");
    QTest::keyClick(&climb, Qt::Key_Escape);
    ASSERT_FALSE(climb.isVisible());
    ASSERT_TRUE(RunUntil([&] { return sim->Memory(100) == EditorImage(kSlot); })) << "the patch after Close";
}

}  // namespace
