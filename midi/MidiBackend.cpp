/*
 * Picks the MIDI service: an installed one, which stays the installer's property, or a system one
 * built on first need.
 */
#include "midi/MidiBackend.h"

#include "midi/RtMidiBackend.h"

namespace tw::midi {

namespace {
MidiBackend* g_installed = nullptr;
}

MidiBackend& Backend() {
    if (g_installed) return *g_installed;
    static RtMidiBackend system;
    return system;
}

void SetBackend(MidiBackend* backend) { g_installed = backend; }

}  // namespace tw::midi
