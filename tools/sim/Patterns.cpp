/*
 * Builds a bank of programs by arithmetic on the program number alone, so each run gives the same
 * bank. BuiltInPatterns calls Pattern for each number; Pattern clears a record, then fills fields
 * through Spread or a plain remainder. Fields it does not set stay zero.
 */
#include "tools/sim/Patterns.h"

#include <cstdio>
#include <cstring>

#include "patch/Config.h"

namespace tw::sim {

namespace {

// A value that steps through [low, high] as the program number grows; the
// step differs per field so that no two fields move in lockstep.
int Spread(int program, int step, int low, int high) {
    // Both ends are included: program 20 with step 3 in [-14, 14] gives -14 + 60 % 29 = -12.
    // Program 0 gives low, and a negative number could fall below it.
    return low + (program * step) % (high - low + 1);
}

std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }
std::int8_t S8(int v) { return static_cast<std::int8_t>(v); }
std::uint16_t U16(int v) { return static_cast<std::uint16_t>(v); }

PatchRecord Pattern(int n) {
    PatchRecord r;
    std::memset(&r, 0, sizeof r);
    const int config = n % kConfigCount;
    std::snprintf(reinterpret_cast<char*>(r.Name), kNameBytes, "Sim %02d Cfg %d", n, config);
    r.QuadConfig = U8(config);
    r.PreComp = U8(Spread(n, 3, 0, 7));
    r.PreOd = U8(Spread(n, 5, 0, 7));
    r.PreDist = U8(Spread(n, 2, 0, 8));
    r.PreTone = U8(n % 3);
    r.PreGate = U8(Spread(n, 7, 0, 17));
    r.PreOutLevel = U8(Spread(n, 11, 0, 99));
    // Changes every third program while PreTone changes with each, so nine programs in a row cover
    // all nine pairs.
    r.CabSim = U8((n / 3) % 3);
    r.EqFreq1 = U16(Spread(n, 37, 20, 999));
    r.EqAmp1 = U16(Spread(n, 53, 0, 560));
    r.EqFreq2 = U16(Spread(n, 397, 200, 9999));
    r.EqAmp2 = U16(Spread(n, 71, 0, 560));
    r.EqQ2 = U8(Spread(n, 13, 2, 255));
    r.EqFreq3 = U16(Spread(n, 1601, 2000, 18000));
    r.EqAmp3 = U16(Spread(n, 29, 0, 560));
    r.GEQPreset = U8(n % 6);
    r.GEQ_1KHz = S8(Spread(n, 3, -14, 14));
    r.PitchMode = U8(n % 6);
    r.PitchSpeed = U8(Spread(n, 17, 0, 98));
    r.PitchDepth = U8(Spread(n, 19, 0, 98));
    // Multitap is a delay mode of the five-band configuration only.
    r.DelayMode = U8(config == 3 ? n % 4 : n % 3);
    r.DelayInMix = S8(Spread(n, 23, -99, 99));
    r.DelayLeft = U16(Spread(n, 31, 0, 139));
    r.DelayLeftFBack = U8(Spread(n, 41, 0, 99));
    r.DelayRight = U16(Spread(n, 43, 0, 139));
    r.TapDelay[0] = U8(Spread(n, 47, 0, 99));
    r.ReverbType = U8(n % 5);
    r.ReverbDecay = U8(Spread(n, 59, 0, 99));
    r.ReverbDiffusion = U8(Spread(n, 2, 0, 8));
    r.ReverbLowDecay = U8(Spread(n, 7, 0, 60));
    r.PrePostEq = U8(n % 2);
    r.MixDirect = U8(Spread(n, 61, 0, 99));
    // Runs downwards: program 0 gets 99, program 99 gets 0.
    r.MixMaster = U8(99 - n % 100);
    r.MixDelay = U8(Spread(n, 67, 0, 99));
    r.MixReverb = U8(Spread(n, 73, 0, 99));
    r.ModSource[0] = U8(Spread(n, 79, 0, 126));
    r.ModTarget[0] = U8(n % 5);
    r.ModAmp[0] = S8(Spread(n, 83, -99, 99));
    r.RingModSS = U16(Spread(n, 89, 0, 299));
    return r;
}

}  // namespace

PatchBankData BuiltInPatterns() {
    PatchBankData bank;
    for (int n = 0; n < kBankSize; ++n) bank[n] = Pattern(n);
    return bank;
}

}  // namespace tw::sim
