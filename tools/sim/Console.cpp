/*
 * Turns typed lines into actions on the simulated unit, and traffic on the link into printed
 * lines. Run handles one line at a time. Pump has to be called repeatedly, because late answers,
 * received messages and reports of sent ones move only there. Whatever the unit sends, typed or in
 * answer, goes through faults_ and not straight to the link, so that the fault settings apply to
 * it.
 */
#include "tools/sim/Console.h"

#include <charconv>
#include <sstream>

#include "tools/sim/BankFile.h"

namespace tw::sim {

const char* const kCommandHelp =
    "Commands, one a line on standard input:\n"
    "  send N      send program N (0-99) or the edit buffer (100) unprompted\n"
    "  send bank   send all 100 programs as one bank dump (also: send 101)\n"
    "  dump N      print memory N (0-99, 100 the edit buffer) as 128 hex bytes\n"
    "  save FILE   write memories 0-99 to FILE as a native bank file (.tnw)\n"
    "  edits       list the edit commands received so far\n"
    "  help        print this list\n"
    "  quit        end the simulator (so do Ctrl-C and SIGTERM; end of input does not)\n";

namespace {

// The program number a word names: 0 to 100, or 101 for "bank"; -1 otherwise.
int ProgramWord(const std::string& word, int highest) {
    if (word == "bank") return 101;
    int n = -1;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    // from_chars stops at the first character that is no digit, so "12x" would pass as 12 without
    // the test of end.
    if (ec != std::errc() || end != word.data() + word.size() || n < 0 || n > highest) return -1;
    return n;
}

}  // namespace

bool Console::Run(const std::string& line) {
    std::istringstream words(line);
    std::string command, argument, extra;
    // A third word lands in extra and makes the line fail to match, so "send 5 6" is not
    // understood, and neither is a save path with a space in it.
    words >> command >> argument >> extra;
    if (command.empty()) return true;
    if (command == "quit" && argument.empty()) return false;
    if (command == "help" && argument.empty()) {
        print_(std::string(kCommandHelp) + kFaultHelp);
        return true;
    }
    if (command == "edits" && argument.empty()) {
        ListEdits();
        return true;
    }
    if (extra.empty() && !argument.empty()) {
        // A word that is no program number gives -1, and the line then falls through to "not
        // understood".
        if (const int n = ProgramWord(argument, 101); command == "send" && n >= 0) {
            Send(n);
            return true;
        }
        if (const int n = ProgramWord(argument, 100); command == "dump" && n >= 0) {
            Dump(n);
            return true;
        }
        if (command == "save") {
            Save(argument);
            return true;
        }
    }
    // Stands outside the block above because "corrupt" comes without an argument.
    if (extra.empty() && faults_.Command(command, argument)) return true;
    print_("not understood: " + line + " (try help)");
    return true;
}

void Console::Send(int program) {
    Outgoing out = program == 101 ? unit_.BankDump() : unit_.ProgramDump(program);
    // false marks the message as unprompted: silent, garbage and late leave it alone, while drop,
    // corrupt and realtime still act on it.
    faults_.Send(std::move(out), false);
}

void Console::Dump(int program) {
    const Image& image = unit_.Memory(program);
    print_("dump " + std::to_string(program) + ": " +
           HexBytes(image.data(), image.size(), image.size()));
}

void Console::Save(const std::string& path) {
    std::string error;
    print_(WriteBankFile(path, unit_.Bank(), error) ? "saved " + path : "save failed: " + error);
}

void Console::ListEdits() {
    print_("edits: " + std::to_string(unit_.Edits().size()));
    for (const auto& e : unit_.Edits())
        print_("edit " + std::to_string(e[0]) + " " + std::to_string(e[1]));
}

void Console::Pump() {
    faults_.Pump();
    for (const Link::Bytes& m : link_.TakeReceived()) {
        Outcome outcome = unit_.Receive(m);
        // Printed before the replies are sent, so a request's line comes ahead of the lines about
        // its answer.
        print_(outcome.line);
        for (Outgoing& reply : outcome.replies) faults_.Send(std::move(reply), true);
    }
    for (const Link::Sent& s : link_.TakeSent())
        print_("TX " + std::to_string(s.size) + " bytes, " + s.label +
               (s.written ? "" : ": no room in the port, lost"));
    // Lost() is a running total, so a line is printed only when it has changed since the last
    // report.
    if (link_.Lost() != lostReported_) {
        lostReported_ = link_.Lost();
        print_("RX lost " + std::to_string(lostReported_) + " events so far: receive buffer full");
    }
}

}  // namespace tw::sim
