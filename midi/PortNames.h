#pragma once
// Port names as the MIDI services give them ("client:port"), turned into the
// device names the device dialog pairs up.
#include <string>
#include <string_view>

namespace tw::midi {

// A JACK port's full name without its direction word ("in", "out", "input",
// "output", "capture", "playback", in any letter case) and the brackets and
// separators around it, so that the two ports of one device share a name:
// "tonewright-sim:in" and "tonewright-sim:out" are both "tonewright-sim".
std::string JackDeviceName(std::string_view portName);

// True for a port of the client named client, or of the clients the service
// renamed from it ("client-01"): the editor's own ports.
bool IsClientPort(std::string_view portName, std::string_view client);

}  // namespace tw::midi
