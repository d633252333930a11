#pragma once
// The random draws of the exploration tools, from a seed: the engine's
// output is the same on every platform and library, and so is every draw
// made from it here (the standard distributions may differ between
// libraries), so a seed on a patch gives the same result everywhere.
#include <cstdint>
#include <random>

namespace tw::explore {

class Draws {
public:
    explicit Draws(std::uint64_t seed) : engine_(seed) {}

    // A whole number from lo to hi, both included (lo <= hi).
    int Between(int lo, int hi) {
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
        return static_cast<int>(lo + static_cast<std::int64_t>(engine_() % span));
    }
    // True with probability p.
    bool Chance(double p) { return static_cast<double>(engine_() >> 11) * 0x1.0p-53 < p; }

private:
    std::mt19937_64 engine_;
};

}  // namespace tw::explore
