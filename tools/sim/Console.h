#pragma once
// The simulator's commands, one a line on its standard input, and the one
// line it prints for every message it receives or sends.
#include <functional>
#include <string>

#include "tools/sim/Faults.h"
#include "tools/sim/Link.h"
#include "tools/sim/SimUnit.h"

namespace tw::sim {

// The command list that --help and "help" print.
extern const char* const kCommandHelp;

class Console {
public:
    using Print = std::function<void(const std::string& line)>;
    Console(SimUnit& unit, Link& link, Print print, FaultSettings faults = {})
        : unit_(unit), link_(link), print_(std::move(print)), faults_(link, print_, faults) {}

    // Runs one command line; false once the line asks to quit.
    bool Run(const std::string& line);
    // Answers what has arrived and reports what has left since the last call.
    void Pump();

private:
    void Send(int program);
    void Dump(int program);
    void Save(const std::string& path);
    void ListEdits();

    SimUnit& unit_;
    Link& link_;
    Print print_;
    Faults faults_;
    std::size_t lostReported_ = 0;
};

}  // namespace tw::sim
