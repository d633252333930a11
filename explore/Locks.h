#pragma once
// The parts of a patch the exploration tools may be kept from moving: the
// configuration and each section of the panel. A locked part stays byte for
// byte as it is; the configuration is locked unless the user frees it.
#include <cstdint>
#include <iterator>

#include "patch/RecordField.h"

namespace tw::explore {

enum class Lock : std::uint8_t { Configuration, Preamp, Eq, Pitch, Delay, Reverb, Mix, Modulation };

struct LockRow {
    Lock lock;
    const char* name;     // the key it is remembered by and its check box's name
    const char* caption;  // as the lock list and the sections' menus show it
};

inline constexpr LockRow kLocks[] = {
    {Lock::Configuration, "Configuration", "Configuration"},
    {Lock::Preamp, "Preamp", "PreAmp"},
    {Lock::Eq, "Eq", "EQ"},
    {Lock::Pitch, "Pitch", "Pitch, Leslie, Ring Mod, Chorus"},
    {Lock::Delay, "Delay", "Delay"},
    {Lock::Reverb, "Reverb", "Reverb"},
    {Lock::Mix, "Mix", "Mix"},
    {Lock::Modulation, "Modulation", "Modulation"},
};

// The lock that keeps the section: the configuration's for the part above
// the sections (the name is never moved), the section's box for the others.
Lock LockOf(Section section);

class Locks {
public:
    // The configuration alone.
    Locks() = default;
    static Locks None() { return FromBits(0); }
    static Locks All() { return FromBits((1u << std::size(kLocks)) - 1); }
    static Locks FromBits(std::uint32_t bits) {
        Locks locks;
        locks.bits_ = bits;
        return locks;
    }

    bool Locked(Lock lock) const { return bits_ & Bit(lock); }
    void Set(Lock lock, bool locked) { bits_ = locked ? bits_ | Bit(lock) : bits_ & ~Bit(lock); }
    std::uint32_t Bits() const { return bits_; }

private:
    static std::uint32_t Bit(Lock lock) { return 1u << static_cast<unsigned>(lock); }
    std::uint32_t bits_ = Bit(Lock::Configuration);
};

}  // namespace tw::explore
