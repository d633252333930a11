#pragma once
// Port names as the MIDI services give them ("client:port"), turned into the
// device names the device dialog pairs up.
#include <string>
#include <string_view>
#include <vector>

namespace tw::midi {

// A JACK port's full name without its direction word ("in", "out", "input",
// "output", "capture", "playback", in any letter case) and the brackets and
// separators around it, so that the two ports of one device share a name:
// "tonewright-sim:in" and "tonewright-sim:out" are both "tonewright-sim".
std::string JackDeviceName(std::string_view portName);

// True for a port of the client named client, or of the clients the service
// renamed from it ("client-01"): the editor's own ports.
bool IsClientPort(std::string_view portName, std::string_view client);

// A port's name without the numbers the service gives its client and port,
// which change when an interface is plugged in again: ALSA's "20:0" after the
// name ("UM-ONE:UM-ONE MIDI 1 20:0" is "UM-ONE:UM-ONE MIDI 1"), a JACK
// bridge's "[20]" or "20:0" inside it.
std::string StableName(std::string_view name);

// Whether two device names are one, letter case aside.
bool SameName(std::string_view a, std::string_view b);

// The entry of names that stands for the port remembered as wanted: the one
// of exactly that name, else the first whose name is the same without the
// numbers (the numbers only tell two identical interfaces apart); -1 when
// there is none.
int FindPort(const std::vector<std::string>& names, std::string_view wanted);

// The input and output the device dialog selects, by their places in ins and
// outs (-1 in a list that is empty): the input remembered, else the first;
// the output remembered with it, else the output of the input's name, else
// the output remembered, else the first.
struct PortChoice {
    int in = -1;
    int out = -1;
    bool operator==(const PortChoice&) const = default;
};
PortChoice ChoosePorts(const std::vector<std::string>& ins, const std::vector<std::string>& outs,
                       std::string_view lastIn, std::string_view lastOut);

}  // namespace tw::midi
