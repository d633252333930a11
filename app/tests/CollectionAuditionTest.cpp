// A patch chosen in the collection heard on the unit's edit buffer through
// the real main window, over a MIDI service of the test's own: while Live
// Audition is on, paced as every audition is, so that rows stepped through
// quickly send only the last one chosen; never stored; and the editor's
// patch heard again once the user turns back to it.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstring>
#include <memory>

#include "app/collection/CollectionWindow.h"
#include "app/device/DevicePlay.h"
#include "app/tests/MidiWindowsFixture.h"
#include "collection/Collection.h"
#include "collection/tests/CollectionFiles.h"
#include "editor/tests/UserActions.h"
#include "sysex/Messages.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysEx.h"

using namespace tw::app;

namespace {

class CollectionAuditionTest : public MidiWindowsFixture {
protected:
    tw::PatchBankData held = tw::testing::SoundBank(31, "Held");
    CollectionDock* dock = nullptr;

    void SetUp() override {
        UseOwnCollection();
        {
            std::unique_ptr<tw::collection::Collection> db;
            std::string notice;
            ASSERT_TRUE(tw::collection::Collection::Open(tw::collection::DefaultCollectionPath(), db, notice).Ok());
            tw::collection::NewBank bank;
            bank.kind = tw::collection::BankKind::Saved;
            bank.name = "Held";
            for (int n = 0; n < tw::kBankSize; ++n) bank.records.emplace_back(n, held[n]);
            ASSERT_TRUE(db->AddBanks({bank}).Ok());
        }
        MidiWindowsFixture::SetUp();
        StartupOpeningTheDevice();
        MainForm->show();
        QApplication::setActiveWindow(MainForm);
        SelectPatch(*MainForm->Editor, 5);
        dock = &*MainForm->Collection->Dock;
        MainForm->Collection->ViewCollection->trigger();
        ASSERT_TRUE(dock->isVisible());
    }

    static void LiveAudition(bool on) {
        tw::forms::MenuItem* item = MainForm->Play->Live->DeviceLiveAudition;
        if (item->isChecked() != on) item->Click();
    }

    // The edit buffer's dumps sent since the test began.
    std::vector<tw::Message> EditBufferDumps() const {
        std::vector<tw::Message> dumps;
        for (const auto& m : service.Sent())
            if (m.size() == tw::kProgramDumpSize && m[5] == tw::OP_DATA_DUMP && m[6] == tw::PROG_EDIT_BUFFER) dumps.push_back(m);
        return dumps;
    }

    // Lets the window thread run for the wire time of a few dumps.
    static void RunAWhile() {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 4 * std::chrono::ceil<std::chrono::milliseconds>(tw::WireTime(tw::kProgramDumpSize)).count())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // The user steps down the list with the arrow key, as fast as keys go:
    // the row reached.
    int StepDown(int rows) {
        dock->ListCollection->setFocus();
        for (int k = 0; k < rows; ++k) QTest::keyClick(dock->ListCollection, Qt::Key_Down);
        return dock->ListCollection->currentIndex().row();
    }
};

TEST_F(CollectionAuditionTest, RowsSteppedThroughQuicklySendOnlyTheLastChosenNeverStored) {
    LiveAudition(true);
    ASSERT_TRUE(RunUntil([this] { return EditBufferDumps().size() == 1; }));  // the editor's patch
    EXPECT_EQ(EditBufferDumps()[0], tw::ProgramDumpMessage(tw::PROG_EDIT_BUFFER, MainForm->Bank[5]));
    const tw::PatchBankData bank = MainForm->Bank.Bank();

    const int last = StepDown(6);
    ASSERT_GE(last, 5);
    ASSERT_TRUE(RunUntil([this] { return EditBufferDumps().size() == 2; }));
    RunAWhile();
    ASSERT_EQ(EditBufferDumps().size(), 2u) << "a pile of dumps, one for each row";
    EXPECT_EQ(EditBufferDumps()[1], tw::ProgramDumpMessage(tw::PROG_EDIT_BUFFER, held[last]));
    EXPECT_EQ(std::memcmp(&MainForm->Bank.Bank(), &bank, sizeof bank), 0);
    EXPECT_FALSE(MainForm->EditUndo->isEnabled());

    // The user turns to the editor: its patch is heard again.
    SelectPatch(*MainForm->Editor, 7);
    ASSERT_TRUE(RunUntil([this] { return EditBufferDumps().size() == 3; }));
    EXPECT_EQ(EditBufferDumps()[2], tw::ProgramDumpMessage(tw::PROG_EDIT_BUFFER, MainForm->Bank[7]));

    // And after a row chosen again, once the dock is closed.
    const int next = StepDown(1);
    ASSERT_EQ(next, last + 1);
    ASSERT_TRUE(RunUntil([this] { return EditBufferDumps().size() == 4; }));
    EXPECT_EQ(EditBufferDumps()[3], tw::ProgramDumpMessage(tw::PROG_EDIT_BUFFER, held[next]));
    MainForm->Collection->ViewCollection->trigger();
    ASSERT_FALSE(dock->isVisible());
    ASSERT_TRUE(RunUntil([this] { return EditBufferDumps().size() == 5; }));
    EXPECT_EQ(EditBufferDumps()[4], tw::ProgramDumpMessage(tw::PROG_EDIT_BUFFER, MainForm->Bank[7]));
}

TEST_F(CollectionAuditionTest, AnEditOfThePatchOnShowIsHeardRatherThanTheChosenRow) {
    LiveAudition(true);
    ASSERT_TRUE(RunUntil([this] { return EditBufferDumps().size() == 1; }));
    const int row = StepDown(3);
    ASSERT_TRUE(RunUntil([this] { return EditBufferDumps().size() == 2; }));
    EXPECT_EQ(EditBufferDumps()[1], tw::ProgramDumpMessage(tw::PROG_EDIT_BUFFER, held[row]));
    tw::PatchRecord edited = MainForm->Bank[5];
    edited.MixMaster = static_cast<std::uint8_t>(edited.MixMaster == 0 ? 1 : 0);
    MainForm->Bank.SetPatch(5, edited, tw::ChangeSource::Editor, "Master");
    ASSERT_TRUE(RunUntil([this] { return EditBufferDumps().size() == 3; }));
    EXPECT_EQ(EditBufferDumps()[2], tw::ProgramDumpMessage(tw::PROG_EDIT_BUFFER, edited));
}

TEST_F(CollectionAuditionTest, WithLiveAuditionOffAChosenRowSendsNothing) {
    LiveAudition(false);
    ASSERT_GE(StepDown(2), 1);
    RunAWhile();
    EXPECT_TRUE(EditBufferDumps().empty());
}

}  // namespace
