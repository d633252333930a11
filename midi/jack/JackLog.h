#pragma once
// What libjack says goes to the log ("MIDI: JACK: …"), except while a client
// opens: looking for a server that may not be there is no news, and an open
// that fails is reported by its caller.
#include <jack/jack.h>

namespace tw::midi::jack {

void LogJackMessages();
// A client of that name on a server that runs (none is started); nullptr
// when there is none.
jack_client_t* OpenClient(const char* name);

}  // namespace tw::midi::jack
