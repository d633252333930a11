/*
 * Makes each new patch by copying one and letting MoveValues walk the copy, with a lambda that
 * answers where each value goes. MoveValues skips the locked parts, clamps the answer and stores
 * it, so the lambdas may return a number outside the range. The random tools take all draws of a
 * walk from one engine, so an extra or missing draw shifts the ones after it and changes what a
 * seed gives.
 */
#include "explore/Tools.h"

#include <algorithm>
#include <cmath>

#include "explore/Draws.h"
#include "explore/Values.h"

namespace tw::explore {
namespace {

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

// A value drawn within share of its range around current (share 1: anywhere).
int Around(const Value& v, int current, double share, Draws& draws) {
    if (share >= 1) return draws.Between(v.lo, v.hi);
    const int reach = Rounded(share * (v.hi - v.lo));
    // Clamped first, because Between needs its bounds in order: on 0 to 99 with reach 10, a
    // current 120 would otherwise ask for 110 to 99.
    const int c = v.Clamped(current);
    return draws.Between(std::max(v.lo, c - reach), std::min(v.hi, c + reach));
}

// Another item than avoid, drawn.
int OtherItem(const Value& v, int avoid, Draws& draws) {
    // With a single item the draw below would have an empty range, and an avoid that is not on
    // offer needs no gap.
    if (v.lo == v.hi || avoid < v.lo || avoid > v.hi) return draws.Between(v.lo, v.hi);
    // Draws from one item fewer and steps over avoid: on 0 to 3 avoiding 1, the draws 0, 1, 2
    // become 0, 2, 3, equally likely.
    const int drawn = draws.Between(v.lo, v.hi - 1);
    return drawn >= avoid ? drawn + 1 : drawn;
}

constexpr double kMutationShare = 0.25;

}  // namespace

PatchRecord Randomised(const PatchRecord& patch, const Locks& locks, double amount, std::uint64_t seed) {
    Draws draws(seed);
    PatchRecord result = patch;
    MoveValues(result, locks, Reach::Shown, [&](const Value& v, int current) {
        if (v.item) return draws.Chance(amount) ? draws.Between(v.lo, v.hi) : current;
        return amount > 0 ? Around(v, current, amount, draws) : current;
    });
    return result;
}

PatchRecord Nudged(const PatchRecord& patch, const PatchRecord& target, const Locks& locks, double fraction,
                   Direction direction, std::uint64_t seed) {
    Draws draws(seed);
    PatchRecord result = patch;
    MoveValues(result, locks, Reach::Shown, [&](const Value& v, int current) {
        const int goal = LoadField(target, v.field, v.element);
        if (v.item) {
            if (direction == Direction::Toward) return draws.Chance(fraction) ? goal : current;
            // An item that already differs from the target's stays, and uses no draw.
            return current == goal && draws.Chance(fraction) ? OtherItem(v, goal, draws) : current;
        }
        // From 40 with goal 80 and fraction 0.25 the step is 10: 50 toward, 30 away.
        const double step = fraction * (goal - current);
        return Rounded(direction == Direction::Toward ? current + step : current - step);
    });
    return result;
}

PatchRecord Morphed(const PatchRecord& a, const PatchRecord& b, const Locks& locks, double t) {
    PatchRecord result = a;
    // Values hidden under the current modes move too, so that t = 1 reaches b's values whatever
    // mode is chosen.
    MoveValues(result, locks, Reach::All, [&](const Value& v, int current) {
        const int goal = LoadField(b, v.field, v.element);
        if (v.item) return t < 0.5 ? current : goal;
        return Rounded(current + t * (goal - current));
    });
    return result;
}

PatchRecord Bred(const PatchRecord& base, const std::vector<PatchRecord>& parents, const Locks& locks, double rate,
                 std::uint64_t seed) {
    Draws draws(seed);
    PatchRecord result = base;
    MoveValues(result, locks, Reach::Shown, [&](const Value& v, int current) {
        int value = current;
        if (!parents.empty()) {
            // The parent is drawn anew for each value, so a child mixes its parents.
            const PatchRecord& parent = parents[draws.Between(0, static_cast<int>(parents.size()) - 1)];
            value = LoadField(parent, v.field, v.element);
        }
        if (!draws.Chance(rate)) return value;
        return v.item ? draws.Between(v.lo, v.hi) : Around(v, value, kMutationShare, draws);
    });
    return result;
}

std::vector<PatchRecord> Generation(const PatchRecord& base, const std::vector<PatchRecord>& parents,
                                    const Locks& locks, double rate, std::uint64_t seed, int count) {
    // Each child from a seed of its own, so that candidate k is the same
    // whatever the number asked.
    std::vector<PatchRecord> children;
    for (int k = 0; k < count; ++k) children.push_back(Bred(base, parents, locks, rate, seed + k));
    return children;
}

}  // namespace tw::explore
