/*
 * Sorts the sections of the parameter table under the locks, several sections to a lock where they
 * form one part of the panel, so that a walk over the parameters can pass over a locked part by
 * its section alone.
 */
#include "explore/Locks.h"

namespace tw::explore {

Lock LockOf(Section section) {
    switch (section) {
        case Section::Patch: return Lock::Configuration;
        case Section::Preamp:
        case Section::PreampOut: return Lock::Preamp;
        case Section::ModSlot: return Lock::Modulation;
        case Section::Mix:
        case Section::MixMaster:
        case Section::MixPitch: return Lock::Mix;
        case Section::Delay:
        case Section::DelayLeft:
        case Section::DelayRight:
        case Section::Taps: return Lock::Delay;
        case Section::Pitch:
        case Section::Chorus:
        case Section::RingMod:
        case Section::Leslie: return Lock::Pitch;
        case Section::Reverb:
        case Section::ReverbInput1: return Lock::Reverb;
        case Section::GraphicEq:
        case Section::Eq5:
        case Section::Eq3:
        case Section::Eq3Mode:
        case Section::Resonator: return Lock::Eq;
    }
    // Reached for a section no case names; it then counts as configuration, which a default Locks
    // holds.
    return Lock::Configuration;
}

}  // namespace tw::explore
