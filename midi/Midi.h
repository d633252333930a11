#pragma once
// The MIDI module: the device pair chosen by one name, the capture of input
// into the receive queue on the MIDI thread, the processing of what was
// received on the window thread, and the message counters. The MIDI thread
// only counts, copies and queues; everything else runs on the window thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Result.h"
#include "midi/ReceiveQueue.h"

namespace tw {

// The one SysEx buffer the input device records into.
inline constexpr std::uint32_t kMidiInBufferSize = 20480;

// Empties the receive queue and the name lists; logs "MIDI Init done".
void MidiInit();

// The work of the device dialog's list: refills MidiOutNames and MidiInNames
// from the system and returns the output names that are inputs too (letter
// case aside), logging "Device " with each and "Devices " with their number.
std::vector<std::string> ListDevices();
const std::vector<std::string>& MidiOutNames();
const std::vector<std::string>& MidiInNames();
// Refills MidiOutNames and MidiInNames from the system without a word in
// the log: the ports listed again after the services told of a change.
void RelistDevices();
// The output names of the last listing that are inputs too.
std::vector<std::string> PairedDevices();
// How many times the services have told of their ports changing
// (midi::MidiBackend::PortChanges).
std::uint64_t MidiPortChanges();
// Whether the open pair's two ports are in the last listing, by the names
// they were opened under; false while none is open.
bool MidiPairListed();

// Opens the output and the input of that name and starts input. A failure
// ("opening Midi device", code 1, with the reason: "its output cannot be
// opened") leaves everything this attempt opened closed again. Each name is
// looked up in the last listing as midi::FindPort finds a remembered port,
// so that a pair remembered before the interface was plugged in again still
// opens.
Result MidiOpen(const std::string& name);
// The same for an input and an output of different names.
Result MidiOpen(const std::string& inName, const std::string& outName);
// A failure ("closing Midi device") has the code of the first input step
// that failed.
Result MidiClose();
bool MidiInActive();
// The name of the open pair, as the output device lists it; "" while none is
// open.
std::string MidiDeviceName();
// The open input's name as the input device lists it; "" while none is open.
std::string MidiInDeviceName();

// The input device's callback, on the MIDI thread.
void MidiInCallback(unsigned event, std::uintptr_t param1, std::uintptr_t param2);

// A copy of count bytes at the tail of the receive queue (MIDI thread).
void QueueData(const std::uint8_t* bytes, std::uint32_t count);
struct ReceivedData {
    std::unique_ptr<std::uint8_t[]> bytes;  // none when the queue was empty
    std::uint32_t count = 0;
};
ReceivedData DequeueData();

// The 100 ms step: the oldest queued entry, if any, to consume.
using ReceivedConsumer = std::function<void(const std::uint8_t* bytes, std::uint32_t count)>;
void ProcessReceived(const ReceivedConsumer& consume);
// Shows, in the order they arose, what the MIDI thread reported: its log
// lines and its errors. The caller makes sure no error window is up.
void ShowMidiReports();
// Raised on the MIDI thread; shown by ShowMidiReports.
void ReportFromMidiThread(MidiReport::Kind kind, int code, const char* text);

struct MidiCounts {
    std::uint32_t msg = 0;    // short messages
    std::uint32_t sysex = 0;  // SysEx buffers returned
    std::uint32_t other = 0;  // every other input event
};
MidiCounts GetMidiCounts();
// "<tick>  Msg Count: <m>  Sysex Count: <s>  Other Count: <o>"
std::string MidiCountsLine(unsigned tick, const MidiCounts& counts);

}  // namespace tw
