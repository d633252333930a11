/*
 * Gathers the parts of a split SysEx message in partial_ until one ends in EOX, and passes other
 * events straight through.
 */
#include "tools/sim/SysExJoiner.h"

#include "sysex/SysEx.h"

namespace tw::sim {

namespace {
constexpr std::uint8_t kFirstRealTime = 0xF8;
}

std::vector<SysExJoiner::Bytes> SysExJoiner::Feed(const std::uint8_t* event, std::size_t size) {
    std::vector<Bytes> done;
    if (size == 0) return done;
    if (!partial_.empty()) {
        // partial_ stays as it is: F0 01, then F8, then 02 F7 gives F8 first and F0 01 02 F7 after
        // it.
        if (event[0] >= kFirstRealTime) {
            done.emplace_back(event, event + size);
            return done;
        }
        if (event[0] != SOX) {
            partial_.insert(partial_.end(), event, event + size);
            if (partial_.back() == EOX) {
                done.push_back(std::move(partial_));
                // A moved-from vector need not be empty, and an empty partial_ is what marks that
                // no message is open.
                partial_.clear();
            }
            return done;
        }
        done.push_back(std::move(partial_));
        partial_.clear();
    }
    if (event[0] == SOX && event[size - 1] != EOX)
        partial_.assign(event, event + size);
    else
        done.emplace_back(event, event + size);
    return done;
}

}  // namespace tw::sim
