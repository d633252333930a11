// The six commands that send to the unit, answered by the simulator.
#include "e2e/EndToEnd.h"

using SendEndToEnd = EndToEnd;

namespace {

tw::editor::QuadEditor& Editor() { return *MainForm->Editor; }

}  // namespace

TEST_F(SendEndToEnd, PatchReadOfSevenMakesPatchSevenTheSimulatorsAndShowsIt) {
    // Taken before the request, so the editor is compared with what the unit held when it was
    // asked.
    const auto program7 = sim->Memory(7);
    ASSERT_TRUE(program7);
    SelectPatchNumber(7);
    MainForm->QuadPatchRead->click();
    // The seventh byte carries the program number, here 07.
    EXPECT_TRUE(sim->WaitFor("RX 8 bytes, data request 7: F0 00 00 0E 07 03 07 F7"));
    ASSERT_TRUE(RunUntil([] { return EditorName(7) == "Sim 07 Cfg 7"; }));
    EXPECT_EQ(EditorImage(7), *program7);
    EXPECT_EQ(Editor().QuadPatchNum->Text(), "7");
    EXPECT_EQ(Editor().EditQuadPatchName->Text(), "Sim 07 Cfg 7");
    EXPECT_EQ(Editor().QuadConfig->ItemIndex(), 7);
}

TEST_F(SendEndToEnd, BankReadMakesAllHundredTheSimulators) {
    MainForm->QuadBankRead->click();
    // A request for the whole bank uses number 101 in the place of the program number, sent as 65
    // in hexadecimal.
    EXPECT_TRUE(sim->WaitFor("RX 8 bytes, data request 101 (bank): F0 00 00 0E 07 03 65 F7"));
    ASSERT_TRUE(RunUntil([] { return LogHas("RX: Sysex bank, bytes: 14701"); }));
    for (int n = 0; n < 100; ++n) EXPECT_EQ(EditorImage(n), sim->Memory(n)) << "patch " << n;
}

TEST_F(SendEndToEnd, PatchWriteOfTwelveMakesMemoryTwelveTheEditorsImage) {
    const auto before = sim->Memory(12);
    ASSERT_TRUE(before);
    // If the two images were equal from the start, the comparison after the write would pass even
    // when nothing had been stored.
    ASSERT_NE(*before, EditorImage(12));  // the sim's pattern, the editor's fresh patch
    SelectPatchNumber(12);
    MainForm->QuadPatchWrite->click();
    ASSERT_TRUE(sim->WaitFor("RX 155 bytes, program dump 12, stored in memory 12"));
    EXPECT_EQ(sim->Memory(12), EditorImage(12));
}

TEST_F(SendEndToEnd, AuditionReachesTheEditBufferAndNoMemory) {
    std::vector<Image> memories;
    // A memory that cannot be read is kept as a default image. If it still cannot be read later,
    // the comparison fails, since an empty optional never equals a value.
    for (int n = 0; n < 100; ++n) memories.push_back(sim->Memory(n).value_or(Image{}));
    SelectPatchNumber(12);
    MainForm->QuadPatchAudition->click();
    ASSERT_TRUE(sim->WaitFor("RX 155 bytes, program dump 100, stored in the edit buffer"));
    // Number 100 addresses the edit buffer, outside the memories 0 to 99 that the loop then finds
    // unchanged.
    EXPECT_EQ(sim->Memory(100), EditorImage(12));
    for (int n = 0; n < 100; ++n) EXPECT_EQ(sim->Memory(n), memories[n]) << "memory " << n;
}

TEST_F(SendEndToEnd, ProgWriteAndMidiWriteArriveAsTheirTwelveBytes) {
    MainForm->QuadProgWrite->click();
    // The two edit commands differ only in their seventh byte, 00 here and 01 for the MIDI write.
    EXPECT_TRUE(sim->WaitFor("RX 12 bytes, edit command 0 0: F0 00 00 0E 07 01 00 00 05 00 00 F7"));
    MainForm->QuadMidiWrite->click();
    EXPECT_TRUE(sim->WaitFor("RX 12 bytes, edit command 1 0: F0 00 00 0E 07 01 01 00 05 00 00 F7"));
    // Asks the simulator for its own count, which shows that it took both messages as edit
    // commands.
    sim->Command("edits");
    EXPECT_TRUE(sim->WaitFor("edits: 2"));
}

TEST_F(SendEndToEnd, EditedPatchWrittenAndReadBackIsUnchanged) {
    // The bank is read first, so the round trip starts from the simulator's data and not from a
    // fresh patch.
    MainForm->QuadBankRead->click();
    ASSERT_TRUE(RunUntil([] { return LogHas("RX: Sysex bank, bytes: 14701"); }));
    SelectPatchNumber(3);
    auto* master = Editor().Control<tw::forms::TrackBar>("MixMaster");
    const std::uint8_t masterBefore = Records()[3].MixMaster;
    // Setting a bar to the position it already has would change nothing, so 18 is used when it
    // stands at 17.
    MoveBar(master, master->Position() == 17 ? 18 : 17);
    TypeInto(Editor().EditQuadPatchName, "Round trip");
    // This is a copy, not a reference, because the record itself is changed again before the
    // read-back.
    const tw::PatchRecord edited = Records()[3];
    const int position = master->Position();
    ASSERT_NE(edited.MixMaster, masterBefore);
    ASSERT_EQ(EditorName(3), "Round trip");

    MainForm->QuadPatchWrite->click();
    ASSERT_TRUE(sim->WaitFor("RX 155 bytes, program dump 3, stored in memory 3"));
    // The user edits on, then reads the written patch back from the unit.
    MoveBar(master, 60);
    // The record must now differ from the written one; otherwise a read that stored nothing would
    // pass the final comparison.
    ASSERT_NE(Records()[3].MixMaster, edited.MixMaster);
    TypeInto(Editor().EditQuadPatchName, "Changed");
    // Qt ignores click() on a disabled button, so clicking too early would send no request and the
    // wait for the name would run out.
    ASSERT_TRUE(RunUntil([] { return MainForm->QuadPatchRead->isEnabled(); }));  // the write's read-back is done
    MainForm->QuadPatchRead->click();
    ASSERT_TRUE(RunUntil([] { return EditorName(3) == "Round trip"; }));
    // The whole record is compared byte by byte, so a change in a field that the test never
    // touched shows up too.
    EXPECT_EQ(std::memcmp(&Records()[3], &edited, sizeof edited), 0);
    EXPECT_EQ(Editor().EditQuadPatchName->Text(), "Round trip");
    EXPECT_EQ(master->Position(), position);
}
