// tonewright-sim: stands in for a Quadraverb GT on a JACK server or the ALSA
// sequencer, so that the editor can be tried and tested with no unit attached.
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/sim/AlsaLink.h"
#include "tools/sim/BankFile.h"
#include "tools/sim/Console.h"
#include "tools/sim/JackLink.h"
#include "tools/sim/Patterns.h"

namespace {

// Runs the simulator as one thread: options choose the programs, the link and the faults, then a
// loop takes turns between command lines on standard input and MIDI. Both transports sit behind
// Link, so nothing after the opening depends on which one was chosen. The programs are settled
// before the link opens, so a bank file that can't be read ends the run before any client appears.
// The exit status is 2 for a bad option or bank file, 1 when the link can't open or its service
// goes, and 0 otherwise.
constexpr const char* kDefaultName = "tonewright-sim";
constexpr int kPollMs = 5;  // how soon an arrived message is answered
// Longest wait for queued messages at the end: 5000 / 5 gives at most 1000 rounds. Rounds are
// counted, not timed, so one cut short by a signal still counts as 5 ms.
constexpr int kDrainMs = 5000;

// The handler only sets this flag, since little else is allowed inside a signal handler; the main
// loop tests it once a round.
volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

void PrintLine(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    if (line.empty() || line.back() != '\n') std::fputc('\n', stdout);
    // Standard output into a pipe is buffered in blocks, so without the flush a program waiting
    // for a line would not see it yet.
    std::fflush(stdout);
}

void Usage(std::FILE* to) {
    std::fprintf(to,
                 "Usage: tonewright-sim [--alsa] [--bank FILE.tnw] [--wire-rate] [--name NAME] [FAULTS]\n"
                 "Stands in for an Alesis Quadraverb GT: one JACK client \"%s\" with the MIDI\n"
                 "ports \"in\" and \"out\" (with --alsa: one ALSA sequencer client of that name\n"
                 "with one port that reads and writes, as a MIDI interface's), holding 100\n"
                 "programs (from a native bank file, or\n"
                 "built-in patterns covering all eight configurations). It answers data\n"
                 "requests for 0-99 (program dump), 100 (edit buffer) and 101 (bank dump),\n"
                 "stores program dumps it receives, records edit commands, and prints one\n"
                 "line per message received (RX) or sent (TX). On JACK it needs a running\n"
                 "server (JACK_DEFAULT_SERVER names one) and never starts one.\n"
                 "  --alsa        on the ALSA sequencer instead of JACK\n"
                 "  --bank FILE   load memories 0-99 from a native bank file\n"
                 "  --wire-rate   send no faster than a MIDI cable would carry the bytes (on\n"
                 "                ALSA: in 256-byte events, as an interface's driver gives them;\n"
                 "                without it, each message in one event)\n"
                 "  --name NAME   the client's name instead (a second unit beside the first)\n"
                 "  FAULTS        the fault options below\n"
                 "%s%s",
                 kDefaultName, tw::sim::kCommandHelp, tw::sim::kFaultHelp);
}

void CatchSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;  // no SA_RESTART: poll returns at once
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a reader that went away is no reason to end
}

// Splits what standard input delivers into lines; false at end of input.
class LineReader {
public:
    // Makes a single read, so the caller polls first to keep it from blocking. Chunks need not
    // match lines: "sen" and then "d 4\nqu" hands over "send 4" and keeps "qu". It also returns
    // false as soon as onLine does, leaving later lines unhandled.
    template <class OnLine>
    bool Read(OnLine onLine) {
        char chunk[4096];
        const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) return n < 0;  // an interrupted read is not the end
        pending_.append(chunk, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            const std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (!onLine(line)) return false;
        }
        return true;
    }

private:
    std::string pending_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string bankPath;
    std::string name = kDefaultName;
    bool wireRate = false;
    bool alsa = false;
    tw::sim::FaultSettings faults;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return 0;
        }
        if (arg == "--wire-rate") {
            wireRate = true;
        } else if (arg == "--alsa") {
            alsa = true;
        } else if (arg == "--name" && i + 1 < argc) {
            name = argv[++i];
        } else if (arg == "--bank" && i + 1 < argc) {
            bankPath = argv[++i];
        } else if (!tw::sim::SetFaultOption(argc, argv, i, faults)) {
            // A --name or --bank with no value after it fails its own test above and ends up here
            // too, unless SetFaultOption accepts it.
            Usage(stderr);
            return 2;
        }
    }

    tw::PatchBankData bank = tw::sim::BuiltInPatterns();
    std::string error;
    if (!bankPath.empty() && !tw::sim::ReadBankFile(bankPath, bank, error)) {
        std::fprintf(stderr, "tonewright-sim: %s\n", error.c_str());
        return 2;
    }
    // Declared before unit and console, so it is destroyed after the console that uses it.
    std::unique_ptr<tw::sim::Link> link;
    if (alsa)
        link = tw::sim::AlsaLink::Open(name, error);
    else
        link = tw::sim::JackLink::Open(name, error);
    if (!link) {
        std::fprintf(stderr, "tonewright-sim: %s\n", error.c_str());
        return 1;
    }
    link->SetWireRate(wireRate);
    tw::sim::SimUnit unit(bank);
    tw::sim::Console console(unit, *link, PrintLine, faults);
    CatchSignals();
    PrintLine("tonewright-sim ready: 100 programs from " +
              (bankPath.empty() ? std::string("built-in patterns") : bankPath) + ", " + link->Where());

    LineReader reader;
    // Turns false at end of input, but the simulator keeps serving MIDI. Poll then watches no
    // descriptors and is just a 5 ms pause; a closed input would otherwise wake it at once every
    // round.
    bool reading = true;
    bool quit = false;
    while (!quit && !g_stop) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, reading ? 1 : 0, kPollMs) > 0 && input.revents)
            reading = reader.Read([&](const std::string& line) {
                quit = !console.Run(line);
                return !quit;
            });
        console.Pump();
        if (link->ServiceGone()) {
            PrintLine("JACK server gone, ending");
            return 1;
        }
    }
    // What is queued leaves before the client goes ("send bank" then "quit").
    for (int waited = 0; !link->AllSent() && !link->ServiceGone() && waited < kDrainMs;
         waited += kPollMs)
        poll(nullptr, 0, kPollMs);
    // The wait above doesn't pump, so this gives the console its turn at what left meanwhile.
    console.Pump();
    return 0;
}
