#pragma once
// The simulator as a program, and a peer of the test's own wired to it both
// ways: on a private JACK server, or, in a build with TW_SIM_ON_ALSA (the ALSA
// tests' virtual machine), on the ALSA sequencer with the simulator started
// with --alsa. The tests over it are the same for both.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sysex/Messages.h"
#include "testing/SimProcess.h"
#ifdef TW_SIM_ON_ALSA
#include "tools/sim/AlsaLink.h"
#else
#include "testing/JackServer.h"
#include "tools/sim/JackLink.h"
#endif

namespace tw::sim {

class SimPeerTest : public ::testing::Test {
protected:
    using Bytes = Link::Bytes;

#ifdef TW_SIM_ON_ALSA
    std::unique_ptr<testing::SimProcess> sim;
    std::unique_ptr<AlsaLink> peer;

    // A simulator started with args, in place of any started before.
    void StartSim(std::vector<std::string> args) {
        peer.reset();
        sim.reset();
        args.push_back("--alsa");
        sim = std::make_unique<testing::SimProcess>(args);
        ASSERT_TRUE(sim->Ready()) << sim->Error();
        std::string error;
        peer = AlsaLink::Open("tw-test-peer", error);
        ASSERT_TRUE(peer) << error;
        ASSERT_TRUE(peer->Connect("tonewright-sim"));
    }
#else
    testing::JackServer server;
    std::unique_ptr<testing::SimProcess> sim;
    std::unique_ptr<JackLink> peer;

    // A simulator started with args, in place of any started before.
    void StartSim(const std::vector<std::string>& args) {
        ASSERT_TRUE(server.Ready()) << server.Error();
        peer.reset();
        sim.reset();
        sim = std::make_unique<testing::SimProcess>(args);
        ASSERT_TRUE(sim->Ready()) << sim->Error();
        std::string error;
        peer = JackLink::Open("tw-test-peer", error);
        ASSERT_TRUE(peer) << error;
        ASSERT_TRUE(peer->Connect(peer->OutPort(), "tonewright-sim:in"));
        ASSERT_TRUE(peer->Connect("tonewright-sim:out", peer->InPort()));
    }
#endif

    // A data request for program, as the editor sends it.
    void Request(std::uint8_t program) { peer->Send(DataRequestMessage(program), "request"); }
};

}  // namespace tw::sim
