// The system's MIDI services, or the one a test installed.
#include "midi/JoinedBackend.h"
#include "midi/MidiBackend.h"
#include "midi/alsa/AlsaSeqBackend.h"
#include "midi/jack/JackBackend.h"

namespace tw::midi {

namespace {
MidiBackend* g_installed = nullptr;
}

// The ALSA sequencer's ports first, then JACK's.
MidiBackend& Backend() {
    if (g_installed) return *g_installed;
    static alsa::AlsaSeqBackend alsa;
    static jack::JackBackend jack;
    static JoinedBackend system({&alsa, &jack});
    return system;
}

void SetBackend(MidiBackend* backend) { g_installed = backend; }

}  // namespace tw::midi
