// The simulator as a faulty unit, talked to by a client of the test's own:
// on a private JACK server, and (as sim_alsa_vm_test) on the ALSA sequencer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "tools/sim/tests/SimPeer.h"

namespace tw::sim {
namespace {

using Clock = std::chrono::steady_clock;
using testing::SimProcess;

// Bytes from 0xF8 up are MIDI's one-byte real-time messages, which may stand inside a SysEx
// message without ending it. Packed data bytes stay below 0x80, so taking these out of a dump
// can't remove program data.
bool IsRealTime(std::uint8_t b) { return b >= 0xF8; }

class SimFaults : public SimPeerTest {
protected:
    // The next message the peer receives; nothing when none comes in time.
    std::optional<Bytes> Next(std::chrono::milliseconds timeout = SimProcess::kWait) {
        const auto deadline = Clock::now() + timeout;
        while (pending_.empty() && Clock::now() < deadline) {
            // One take can bring several messages. All are kept in order, and later calls to Next
            // hand them out without waiting.
            for (Bytes& m : peer->TakeReceived()) pending_.push_back(std::move(m));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (pending_.empty()) return std::nullopt;
        Bytes m = std::move(pending_.front());
        pending_.erase(pending_.begin());
        return m;
    }

    // Sets a fault and waits until it is in place: the simulator reads its
    // commands and MIDI by turns, and a request over ALSA comes at once. The
    // answer to a later command tells the fault is set.
    void Fault(const std::string& command) {
        sim->Command(command);
        sim->Command("edits");
        ASSERT_TRUE(sim->WaitFor("edits:"));
    }

    // Asks for a program and returns the answer's program number; -1 for none.
    int Answer(std::uint8_t program) {
        Request(program);
        // Waiting for the printed request first starts the 300 ms below only once the simulator
        // has seen it, so -1 means no answer, not a slow request.
        EXPECT_TRUE(sim->WaitFor("data request " + std::to_string(program)));
        const std::optional<Bytes> m = Next(std::chrono::milliseconds(300));
        return m ? (*m)[6] : -1;
    }

private:
    std::vector<Bytes> pending_;
};

TEST_F(SimFaults, DroppedAndSilentAnswersNeverComeLateOnesDo) {
    StartSim({"--drop", "1"});
    EXPECT_EQ(Answer(1), -1);
    EXPECT_TRUE(sim->WaitFor("TX 155 bytes, program dump 1: not sent, dropped"));
    EXPECT_EQ(Answer(2), 2);  // only the next one was dropped
    Fault("silent on");
    EXPECT_EQ(Answer(3), -1);
    EXPECT_TRUE(sim->WaitFor("TX 155 bytes, program dump 3: not sent, silent"));
    sim->Command("send 4");  // sent unbidden, not an answer
    ASSERT_EQ(Next().value_or(Bytes(7))[6], 4);
    Fault("silent off");
    Fault("late 400");
    const auto asked = Clock::now();
    Request(5);
    const std::optional<Bytes> late = Next();
    ASSERT_TRUE(late);
    EXPECT_EQ((*late)[6], 5);
    EXPECT_GE(Clock::now() - asked, std::chrono::milliseconds(400));
}

TEST_F(SimFaults, GarbageAnswersEachRequestWithAMessageThatIsNoDump) {
    StartSim({"--garbage"});
    Request(9);
    EXPECT_EQ(Next(), (Bytes{0xF0, 0x7D, 0x00, 0x01, 0x02, 0xF7}));
    EXPECT_TRUE(sim->WaitFor("TX 6 bytes, garbage in place of program dump 9"));
    Fault("garbage off");
    EXPECT_EQ(Answer(9), 9);
}

TEST_F(SimFaults, CorruptChangesTheFirstDataByteOfTheNextDumpOnly) {
    StartSim({});
    const std::optional<Bytes> good = (Request(6), Next());
    ASSERT_TRUE(good);
    Fault("corrupt");
    Request(6);
    const std::optional<Bytes> bad = Next();
    ASSERT_TRUE(bad);
    EXPECT_TRUE(sim->WaitFor("TX 155 bytes, program dump 6, first data byte changed"));
    ASSERT_EQ(bad->size(), good->size());
    for (std::size_t i = 0; i < good->size(); ++i)
        EXPECT_EQ((*bad)[i], i == 7 ? ((*good)[i] ^ 0x01) : (*good)[i]) << i;
    Request(6);
    EXPECT_EQ(Next(), good);
}

TEST_F(SimFaults, RealTimeBytesInsideDumpsAndActiveSensingBetween) {
    StartSim({});
    const std::optional<Bytes> clean = (Request(8), Next());
    ASSERT_TRUE(clean);
    Fault("realtime on");
    Fault("sensing on");
    Request(8);
    std::optional<Bytes> dump;
    std::vector<Clock::time_point> sensing;
    while (const std::optional<Bytes> m = Next()) {
        if (*m == Bytes{0xFE})
            sensing.push_back(Clock::now());
        else
            dump = m;
        if (dump && sensing.size() >= 2) break;
    }
    ASSERT_TRUE(dump);
    ASSERT_GE(sensing.size(), 2u);
    EXPECT_GE(sensing[1] - sensing[0], std::chrono::milliseconds(250));  // every 300 ms
    // A clock byte before the first data byte, active sensing 100 bytes on.
    EXPECT_EQ((*dump)[7], 0xF8);
    EXPECT_EQ((*dump)[108], 0xFE);
    Bytes without = *dump;
    std::erase_if(without, IsRealTime);
    EXPECT_EQ(without.size() + 2, dump->size());
    EXPECT_EQ(without, clean);
    EXPECT_TRUE(sim->WaitFor("TX 157 bytes, program dump 8, with real-time bytes"));
    EXPECT_TRUE(sim->WaitFor("TX 1 bytes, active sensing"));
}

TEST(SimFaultOptions, AWrongValueIsRefused) {
    // In turn: a value left out, one that is no number, a negative one, and an unknown option.
    // Each must end the program with status 2, where JACK trouble gives 1.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--drop"}, {"--late", "soon"}, {"--drop", "-1"}, {"--loud"}}) {
        SimProcess sim(args);
        EXPECT_FALSE(sim.Ready()) << args[0];
        EXPECT_EQ(sim.WaitExit(), 2) << args[0];
    }
}

}  // namespace
}  // namespace tw::sim
