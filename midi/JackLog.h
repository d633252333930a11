#pragma once
// What libjack says goes to the log ("MIDI: JACK: ..."), not to the terminal,
// except while the device layer looks for a server that may not be there.
#include <jack/jack.h>

namespace tw::midi {

// Installs libjack's message functions.
void LogJackMessages();

// A client of the JACK server running, without starting one; nullptr, and
// nothing logged, when no server runs.
jack_client_t* OpenJackClient(const char* name);

}  // namespace tw::midi
