#pragma once
// Instruction counts of a benchmark's measured steps: on a machine whose
// wall times move 2x between runs, a figure that repeats. Under
//   valgrind --tool=callgrind --collect-atstart=no
// (as scripts/bench.sh runs the benchmarks) callgrind collects only inside
// a counted step, and once the benchmark ends writes one dump named after
// it with the number of steps counted: "ShowPatch/config:3/switch:1/paint:1
// steps:4". The first step is left out: it fills what the later ones find
// ready (the style's caches, the glyphs). Outside valgrind nothing happens.
#include <valgrind/callgrind.h>

#include <string>
#include <utility>

namespace tw::bench {

// The turns a benchmark takes, fewer under valgrind: the counts repeat, and
// callgrind runs the program about fifty times slower.
inline int Turns(int timed, int counted) { return RUNNING_ON_VALGRIND ? counted : timed; }

class Instructions {
public:
    explicit Instructions(std::string name) : name_(std::move(name)) {}
    ~Instructions() {
        if (counted_ == 0) return;
        name_ += " steps:" + std::to_string(counted_);
        CALLGRIND_DUMP_STATS_AT(name_.c_str());
    }
    Instructions(const Instructions&) = delete;
    Instructions& operator=(const Instructions&) = delete;

    // What runs between Begin and End is counted, from the second step on.
    void Begin() {
        counting_ = started_++ > 0;
        if (counting_) CALLGRIND_TOGGLE_COLLECT;
    }
    void End() {
        if (!counting_) return;
        CALLGRIND_TOGGLE_COLLECT;
        counting_ = false;
        ++counted_;
    }

private:
    std::string name_;
    int started_ = 0;
    int counted_ = 0;
    bool counting_ = false;
};

}  // namespace tw::bench
