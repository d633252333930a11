// Dumps from the simulator with clock and active sensing bytes inside them,
// received over a private JACK server through RtMidi: every program stored
// as the unit holds it, every real-time byte counted as a short message.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "midi/Midi.h"
#include "patch/PatchBank.h"
#include "sysex/ProcessSysEx.h"
#include "patch/PatchImage.h"
#include "testing/Capture.h"
#include "testing/JackServer.h"
#include "testing/SimProcess.h"

namespace tw {
namespace {

using testing::SimProcess;

// The simulator puts a real-time byte before the first data byte and every
// 100 bytes after it.
constexpr std::uint32_t kRealTimeInProgramDump = 2;  // 155 bytes
constexpr std::uint32_t kRealTimeInBankDump = 148;   // 14708 bytes

class RealTimeOverJack : public ::testing::Test {
protected:
    testing::JackServer server;
    testing::CapturingLog log;
    PatchBankData bank;
    std::vector<StoredDump> shown;  // what each processed message stored
    std::unique_ptr<SimProcess> sim;

    void SetUp() override {
        ASSERT_TRUE(server.Ready()) << server.Error();
        sim = std::make_unique<SimProcess>(std::vector<std::string>{"--realtime"});
        ASSERT_TRUE(sim->Ready()) << sim->Error();
        MidiInit();
        InitPatchBank(bank);
        ListDevices();
        ASSERT_TRUE(MidiOpen("tonewright-sim").Ok());
    }
    void TearDown() override {
        MidiClose();
        MidiInit();
    }

    // Processes what arrives until count patches were shown or time is up.
    void ProcessUntilShown(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + SimProcess::kWait;
        while (shown.size() < count && std::chrono::steady_clock::now() < deadline) {
            ProcessReceived([this](const std::uint8_t* bytes, std::uint32_t size) {
                if (const StoredDump stored = ProcessSysEx(bank, bytes, size); stored.kind != StoredDump::Kind::Nothing)
                    shown.push_back(stored);
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void ExpectEveryProgramAsTheUnitHoldsIt() {
        for (int n = 0; n < kBankSize; ++n) {
            SimProcess::Image image{};
            EncodeImage(bank[n], image.data());
            EXPECT_EQ(image, sim->Memory(n)) << "program " << n;
        }
    }
};

TEST_F(RealTimeOverJack, ProgramDumpsAreAllStoredRight) {
    const std::uint32_t before = GetMidiCounts().msg;
    for (int n = 0; n < kBankSize; ++n) sim->Command("send " + std::to_string(n));
    ProcessUntilShown(kBankSize);
    ASSERT_EQ(shown.size(), std::size_t(kBankSize));
    ExpectEveryProgramAsTheUnitHoldsIt();
    EXPECT_EQ(GetMidiCounts().msg - before, kBankSize * kRealTimeInProgramDump);
}

TEST_F(RealTimeOverJack, BankDumpIsStoredRight) {
    const std::uint32_t before = GetMidiCounts().msg;
    sim->Command("send bank");
    ProcessUntilShown(1);
    ASSERT_FALSE(shown.empty());
    ExpectEveryProgramAsTheUnitHoldsIt();
    EXPECT_EQ(GetMidiCounts().msg - before, kRealTimeInBankDump);
}

}  // namespace
}  // namespace tw
