#pragma once
// The simulator as a program on a private JACK server, and a JACK client of
// the test's own wired to it both ways.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sysex/Messages.h"
#include "testing/JackServer.h"
#include "testing/SimProcess.h"
#include "tools/sim/JackLink.h"

namespace tw::sim {

class SimPeerTest : public ::testing::Test {
protected:
    using Bytes = JackLink::Bytes;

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

    // A data request for program, as the editor sends it.
    void Request(std::uint8_t program) { peer->Send(DataRequestMessage(program), "request"); }
};

}  // namespace tw::sim
