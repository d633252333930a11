// The simulator as a program on a private JACK server, talked to by a JACK
// client of the test's own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "patch/PatchImage.h"
#include "sysex/SysExPacking.h"
#include "tools/sim/BankFile.h"
#include "tools/sim/tests/SimPeer.h"

namespace tw::sim {
namespace {

using testing::SimProcess;

// The image that the 147 packed bytes at data stand for.
SimProcess::Image Unpacked(const std::uint8_t* data) {
    // 147 bytes of 7 bits hold 1029 bits, enough for the 1024 bits of a 128-byte image.
    SimProcess::Image image{};
    DecodeFromSysEx(data, kPackedImageSize, image.data(), image.size());
    return image;
}

// Each test begins with a simulator without options and the peer wired to it. A test that needs
// options calls StartSim again, which replaces both.
class SimOverJack : public SimPeerTest {
protected:
    // A fatal failure in here makes GoogleTest skip the test body, so tests can use sim and peer
    // unchecked.
    void SetUp() override { StartSim({}); }

    // What the peer receives until count messages are in or time is up.
    std::vector<Bytes> Receive(std::size_t count) {
        std::vector<Bytes> got;
        const auto deadline = std::chrono::steady_clock::now() + SimProcess::kWait;
        // On a timeout fewer than count messages come back, and one take may bring more than
        // count. Callers therefore assert the size before they index.
        while (got.size() < count && std::chrono::steady_clock::now() < deadline) {
            for (Bytes& m : peer->TakeReceived()) got.push_back(std::move(m));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return got;
    }
};

TEST_F(SimOverJack, RequestIsAnsweredWithTheProgramAndBothArePrinted) {
    Request(7);
    const auto got = Receive(1);
    ASSERT_EQ(got.size(), 1u);
    // 7 header bytes, 147 packed bytes and the closing F7 make 155.
    ASSERT_EQ(got[0].size(), 155u);
    EXPECT_EQ(Bytes(got[0].begin(), got[0].begin() + 7),
              (Bytes{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, 0x07}));
    EXPECT_EQ(got[0].back(), 0xF7);
    EXPECT_TRUE(sim->WaitFor("RX 8 bytes, data request 7: F0 00 00 0E 07 03 07 F7"));
    EXPECT_TRUE(sim->WaitFor("TX 155 bytes, program dump 7"));
    EXPECT_EQ(Unpacked(got[0].data() + 7), sim->Memory(7));
}

TEST_F(SimOverJack, HundredDumpsInARowAllArrive) {
    // All hundred requests go out before the first answer is read, so requests and dumps pile up
    // in both directions.
    for (std::uint8_t n = 0; n < 100; ++n) Request(n);
    const auto got = Receive(100);
    ASSERT_EQ(got.size(), 100u);
    for (std::uint8_t n = 0; n < 100; ++n) {
        ASSERT_EQ(got[n].size(), 155u) << int{n};
        EXPECT_EQ(got[n][6], n);
    }
    EXPECT_EQ(peer->Lost(), 0u);
}

TEST_F(SimOverJack, HundredDumpsReceivedInARowAreAllStored) {
    for (std::uint8_t n = 0; n < 100; ++n) {
        Bytes dump{0xF0, 0x00, 0x00, 0x0E, 0x07, 0x02, n};
        // n stays below 100 and so below 0x80, which makes it a valid SysEx data byte.
        dump.resize(7 + 147, n);  // image n: every packed byte n
        dump.push_back(0xF7);
        peer->Send(std::move(dump), "dump");
    }
    // The printed lines show that each dump has been handled. Asking for memory 99 before that
    // could return its old content.
    for (int n = 0; n < 100; ++n)
        ASSERT_TRUE(sim->WaitFor("program dump " + std::to_string(n) + ", stored in memory " +
                                 std::to_string(n)))
            << n;
    const Bytes packed99(147, 99);
    EXPECT_EQ(sim->Memory(99), Unpacked(packed99.data()));
}

TEST_F(SimOverJack, BankTypedOnStandardInputIsSentWhole) {
    sim->Command("send bank");
    const auto got = Receive(1);
    ASSERT_EQ(got.size(), 1u);
    // 7 header bytes, 100 times 147 packed bytes and the closing F7 make 14708.
    ASSERT_EQ(got[0].size(), 14708u);
    // In the program byte 0 to 99 are memories, 100 is the edit buffer and 101 the whole bank.
    EXPECT_EQ(got[0][6], 101);
    EXPECT_TRUE(sim->WaitFor("TX 14708 bytes, bank dump"));
    // Program n starts at 7 + 147 * n: program 42 at 6181, and program 99 at 14560, ending right
    // before the F7 at 14707.
    for (int n : {0, 42, 99}) EXPECT_EQ(Unpacked(got[0].data() + 7 + 147 * n), sim->Memory(n)) << n;
}

TEST_F(SimOverJack, ProgramTypedOnStandardInputIsSent) {
    sim->Command("send 42");
    const auto got = Receive(1);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), 155u);
    EXPECT_EQ(got[0][6], 42);
}

TEST_F(SimOverJack, SplitRequestIsJoined) {
    // The first part has no F7, so the simulator must hold it until the second completes the
    // request for program 9.
    peer->Send({0xF0, 0x00, 0x00, 0x0E}, "first part");
    peer->Send({0x07, 0x03, 0x09, 0xF7}, "second part");
    const auto got = Receive(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][6], 9);
}

TEST_F(SimOverJack, EditCommandsArePrintedWithTheirBytesAndListed) {
    // The two numbers printed after "edit command" are the bytes after opcode 01, here 01 and 00.
    peer->Send({0xF0, 0x00, 0x00, 0x0E, 0x07, 0x01, 0x01, 0x00, 0x05, 0x00, 0x00, 0xF7}, "midi write");
    ASSERT_TRUE(sim->WaitFor("RX 12 bytes, edit command 1 0: F0 00 00 0E 07 01 01 00 05 00 00 F7"));
    sim->Command("edits");
    EXPECT_TRUE(sim->WaitFor("edits: 1"));
    EXPECT_TRUE(sim->WaitFor("edit 1 0"));
}

TEST_F(SimOverJack, WireRateStillDeliversEverythingInOrder) {
    StartSim({"--wire-rate"});
    // Asked for out of numerical order, so answers sorted by program would show up as well as lost
    // ones.
    for (std::uint8_t n : {std::uint8_t{3}, std::uint8_t{1}, std::uint8_t{2}})
        Request(n);
    const auto got = Receive(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0][6], 3);
    EXPECT_EQ(got[1][6], 1);
    EXPECT_EQ(got[2][6], 2);
}

TEST_F(SimOverJack, BankFileGivesTheMemoriesAndSaveWritesThemBack) {
    PatchBankData bank;
    // Clears the fields the loop doesn't set, so the file's content is fully determined.
    std::memset(&bank, 0, sizeof bank);
    for (int n = 0; n < 100; ++n) {
        // Counts down where the built-in patterns count up: program 99 gets 7 - 3 = 4 here but 3
        // there. A simulator that ignored the file would be noticed.
        bank[n].QuadConfig = static_cast<std::uint8_t>(7 - n % 8);
        bank[n].MixMaster = static_cast<std::uint8_t>(n);
        // Copies nine characters without a terminator. The zeros from the memset end the string
        // that EXPECT_STREQ reads below.
        std::memcpy(bank[n].Name, "From file", 9);
    }
    std::string error;
    ASSERT_TRUE(WriteBankFile("in.tnw", bank, error)) << error;
    StartSim({"--bank", "in.tnw"});
    for (int n : {0, 37, 99}) {
        SimProcess::Image expected{};
        EncodeImage(bank[n], expected.data());
        EXPECT_EQ(sim->Memory(n), expected) << n;
    }
    sim->Command("save out.tnw");
    // The file may be read only after this line is printed. Before that it could be missing or
    // half written.
    ASSERT_TRUE(sim->WaitFor("saved out.tnw"));
    PatchBankData saved;
    ASSERT_TRUE(ReadBankFile("out.tnw", saved, error)) << error;
    for (int n : {0, 37, 99}) {
        EXPECT_STREQ(reinterpret_cast<const char*>(saved[n].Name), "From file");
        EXPECT_EQ(saved[n].MixMaster, n);
        EXPECT_EQ(saved[n].QuadConfig, 7 - n % 8);
    }
}

TEST_F(SimOverJack, SecondSimulatorOnTheSameServerIsRefused) {
    // The fixture's simulator is still running and holds the client name, so this one must give up
    // with status 1.
    SimProcess second;
    EXPECT_FALSE(second.Ready());
    EXPECT_EQ(second.WaitExit(), 1);
    EXPECT_NE(second.Error().find("a JACK client named tonewright-sim already exists"),
              std::string::npos)
        << second.Error();
}

TEST_F(SimOverJack, UnknownCommandIsAnsweredNotObeyed) {
    // 101 is the last number with a meaning, so 102 is the first to be refused. The quit that
    // follows shows that the program still takes commands and ends normally.
    sim->Command("send 102");
    EXPECT_TRUE(sim->WaitFor("not understood: send 102 (try help)"));
    sim->Command("quit");
    EXPECT_EQ(sim->WaitExit(), 0);
}

TEST(SimWithoutServer, EndsWithAReasonAndStartsNoServer) {
    // Must be set before SimProcess starts the program, which inherits the environment. No fixture
    // is used, so no private server is running under this name.
    setenv("JACK_DEFAULT_SERVER", "tw-test-no-such-server", 1);
    SimProcess sim;
    EXPECT_FALSE(sim.Ready());
    EXPECT_EQ(sim.WaitExit(), 1);
    EXPECT_NE(sim.Error().find("no JACK server is running"), std::string::npos) << sim.Error();
    unsetenv("JACK_DEFAULT_SERVER");
}

TEST(SimCommandLine, MissingBankFileIsRefused) {
    SimProcess sim({"--bank", "missing.tnw"});
    EXPECT_FALSE(sim.Ready());
    // Status 2, as for a wrong option, although no fixture has started a JACK server: the missing
    // file is what counts, not the server.
    EXPECT_EQ(sim.WaitExit(), 2);
    EXPECT_NE(sim.Error().find("cannot open missing.tnw"), std::string::npos) << sim.Error();
}

}  // namespace
}  // namespace tw::sim
