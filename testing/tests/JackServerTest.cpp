// A test's JACK server that cannot start fails the test at once with jackd's
// reason. A stand-in jackd on PATH says what jackd says, its buffered banner
// last, and ends.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "testing/JackServer.h"
#include "testing/TempDir.h"

namespace tw::testing {
namespace {

struct Case {
    const char* said;    // jackd's reason, a shell word: $name is the server's name
    int tries;           // the names tried before giving up
    const char* error;   // what the error says
};

class JackServerFailure : public ::testing::TestWithParam<Case> {};

TEST_P(JackServerFailure, GivesJackdsReasonAfterTheNamesWorthTrying) {
    const Case& c = GetParam();
    const std::filesystem::path bin = TestWorkDir() / "fake-bin";
    const std::filesystem::path tries = TestWorkDir() / "tries";
    std::filesystem::create_directories(bin);
    std::filesystem::remove(tries);
    {
        std::ofstream jackd(bin / "jackd");
        jackd << "#!/bin/sh\n"
                 "while [ \"$1\" != -n ]; do shift; done; name=$2\n"
                 "echo \"$name\" >> " << tries << "\n"
                 "echo \"" << c.said << "\" >&2\n"
                 "echo 'Failed to open server' >&2\n"
                 "echo 'jackdmp 1.9.21'\n"
                 "echo 'under certain conditions; see the file COPYING for details'\n"
                 "exit 255\n";
    }
    chmod((bin / "jackd").c_str(), 0755);
    const std::string path = std::getenv("PATH");
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    JackServer server("tw-fake-");
    setenv("PATH", path.c_str(), 1);

    EXPECT_FALSE(server.Ready());
    EXPECT_NE(server.Error().find(c.error), std::string::npos) << server.Error();
    std::string expected;
    for (int n = 0; n < c.tries; ++n) expected += "tw-fake-" + std::to_string(n) + "\n";
    EXPECT_EQ(ReadText(tries), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, JackServerFailure,
    ::testing::Values(Case{"Too many servers already active", 1, "tw-fake-0: Too many servers already active"},
                      Case{"\\`$name' server already active", 4, "tw-fake-3: `tw-fake-3' server already active"}));

}  // namespace
}  // namespace tw::testing
