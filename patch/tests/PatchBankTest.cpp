/*
 * Checks how a bank is initialised, how BankDocument reports changes to its listeners, and how
 * replaced slots are put into words. The first tests look at the raw bytes of one shared bank,
 * which each of them fills anew before reading. The document tests use a fixture that records
 * every change it hears, so they can compare both the number of notifications and their contents.
 * The last test needs no document and builds its changes by hand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "patch/BankDocument.h"
#include "patch/PatchBank.h"

namespace tw {
namespace {

// Shared by the tests that follow, so each calls InitPatchBank first and does not depend on the
// order in which they run.
PatchBankData PatchBank;

const std::uint8_t* BankBytes() { return reinterpret_cast<const std::uint8_t*>(&PatchBank); }

TEST(PatchBank, InitialRecordHoldsOnlyItsName) {
    // Fills the bank with a non-zero pattern first; otherwise bytes that initialisation failed to
    // clear could already be zero and pass unnoticed.
    std::memset(&PatchBank, 0xA5, sizeof PatchBank);
    InitPatchBank(PatchBank);
    const auto* r7 = reinterpret_cast<const std::uint8_t*>(&PatchBank[7]);
    // The array has 9 bytes, eight characters and the zero, so the comparison covers the
    // terminator and the loop below begins at byte 9.
    const char name[] = "Patch-07";  // with its terminating zero
    EXPECT_EQ(std::memcmp(r7, name, sizeof name), 0);
    for (int i = static_cast<int>(sizeof name); i < kPatchRecordSize; ++i)
        EXPECT_EQ(r7[i], 0) << "byte " << i;
}

TEST(PatchBank, NamesRunFromPatch00ToPatch99InBankOrder) {
    InitPatchBank(PatchBank);
    // Covers both ends of the bank and the step from 9 to 10, where the leading zero disappears.
    for (int n : {0, 9, 10, 99}) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "Patch-%02d", n);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(PatchBank[n].Name)), expected);
    }
}

TEST(PatchBank, Record99IsTheLast208Bytes) {
    static_assert(sizeof PatchBank == 20800);
    InitPatchBank(PatchBank);
    const auto* r99 = reinterpret_cast<const std::uint8_t*>(&PatchBank[99]);
    // Record 99 begins at 99 * 208 = 20592, which is also 20800 - 208, so there is no gap between
    // records and nothing after the last one.
    EXPECT_EQ(r99, BankBytes() + 20800 - 208);
    EXPECT_EQ(std::memcmp(BankBytes() + 20800 - 208, "Patch-99", 9), 0);
}

// The document's one path: who hears what, and in which order.
class BankDocumentTest : public ::testing::Test {
protected:
    BankDocument document;
    std::vector<BankChange> heard;
    void SetUp() override {
        // The listener is registered before each test body, and the fixture is new for each test,
        // so heard starts empty and holds only that test's changes.
        document.Listen([this](const BankChange& c) { heard.push_back(c); });
    }
    // Starts from a copy of slot 0 so that the other fields keep ordinary values. The size limit
    // cuts a name that is too long and keeps its terminating zero.
    PatchRecord Named(const char* name) const {
        PatchRecord r = document[0];
        std::snprintf(reinterpret_cast<char*>(r.Name), sizeof r.Name, "%s", name);
        return r;
    }
};

TEST_F(BankDocumentTest, StartsAsTheInitialBank) {
    PatchBankData initial;
    InitPatchBank(initial);
    EXPECT_EQ(std::memcmp(&document.Bank(), &initial, sizeof initial), 0);
}

TEST_F(BankDocumentTest, AChangeCarriesItsSlotsWithTheirBytesBeforeAndAfter) {
    // A copy is needed here, because the slot itself has new contents by the time the comparison
    // is made.
    const PatchRecord before3 = document[3];
    // The slots are passed as 7, 3, 5 to show that the report sorts them, and slot 5 gets its own
    // bytes back to show the difference between given and changed.
    document.Apply("Swap", ChangeSource::Librarian, {{7, Named("Seven")}, {3, Named("Three")}, {5, document[5]}});
    ASSERT_EQ(heard.size(), 1u);
    const BankChange& c = heard[0];
    EXPECT_EQ(c.what, "Swap");
    EXPECT_EQ(c.source, ChangeSource::Librarian);
    EXPECT_FALSE(c.wholeBank);
    // The test must stop here if the size is wrong, since the lines below index both elements.
    ASSERT_EQ(c.changed.size(), 2u) << "slot 5 did not change";
    EXPECT_EQ(c.given, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(c.changed[0].slot, 3);
    EXPECT_EQ(std::memcmp(&c.changed[0].before, &before3, sizeof before3), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(c.changed[0].after.Name), "Three");
    EXPECT_EQ(c.changed[1].slot, 7);
    EXPECT_STREQ(reinterpret_cast<const char*>(document[7].Name), "Seven");
}

TEST_F(BankDocumentTest, NoChangedByteTellsNobodyButAWholeBankAlwaysTells) {
    document.SetPatch(4, document[4], ChangeSource::Editor, "ReverbDecay");
    // kBankSize is one past the last slot, so this call must be dropped without a notification
    // even though the name is new.
    document.SetPatch(kBankSize, Named("Beyond"), ChangeSource::Editor, "Name");
    EXPECT_TRUE(heard.empty());
    // The bank's own contents are passed back, so no byte differs, yet listeners must hear of it.
    // The next call gets the same effect for a single slot through Tell::Always.
    document.SetBank(document.Bank(), ChangeSource::File, "Bank Load");
    document.SetPatch(4, document[4], ChangeSource::Unit, "Received Program 4", BankDocument::Tell::Always);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[0].wholeBank);
    EXPECT_TRUE(heard[0].changed.empty());
    EXPECT_EQ(heard[0].given.size(), std::size_t(kBankSize));
    EXPECT_EQ(heard[1].what, "Received Program 4");
    EXPECT_TRUE(heard[1].changed.empty());
    EXPECT_EQ(heard[1].given, std::vector<int>{4});
}

// A listener that changes the bank while it hears of a change (as the
// display's rules do): every listener hears both changes, in order.
TEST_F(BankDocumentTest, AChangeMadeWhileListeningIsToldAfterTheOneBeingTold) {
    BankDocument other;
    std::vector<std::string> order;
    // The first listener makes a second change from inside its callback. If that were told at
    // once, the second listener would hear Rule before Edit. The check on the change's name keeps
    // the listener from answering its own change again.
    other.Listen([&](const BankChange& c) {
        order.push_back("first " + c.what);
        if (c.what == "Edit") other.SetPatch(1, Named("Rule"), ChangeSource::Display, "Rule");
    });
    other.Listen([&](const BankChange& c) { order.push_back("second " + c.what); });
    other.SetPatch(1, Named("Edit"), ChangeSource::Editor, "Edit");
    EXPECT_EQ(order, (std::vector<std::string>{"first Edit", "second Edit", "first Rule", "second Rule"}));
    EXPECT_STREQ(reinterpret_cast<const char*>(other[1].Name), "Rule");
}

TEST(ReplacedSlots, NamesRunsOfSlotsAsRanges) {
    // Fills in only the slot numbers and leaves the records before and after empty, as the wording
    // depends on the slots.
    const auto change = [](std::vector<int> slots) {
        BankChange c{"Received Bank", ChangeSource::Unit, true, {}, {}};
        for (int n : slots) c.changed.push_back({n, {}, {}});
        return c;
    };
    EXPECT_EQ(ReplacedSlots(change({})), "no slot");
    EXPECT_EQ(ReplacedSlots(change({30})), "slot 30");
    // Covers a run of three, a run of just two, and single slots between and after them.
    EXPECT_EQ(ReplacedSlots(change({0, 1, 2, 5, 7, 8, 99})), "slots 0-2, 5, 7-8, 99");
}

}  // namespace
}  // namespace tw
