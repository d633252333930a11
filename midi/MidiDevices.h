#pragma once
// The MIDI device layer: one output and one input device, chosen by number,
// over whichever MIDI service is installed (MidiBackend.h). The output takes
// one long message at a time and tells when it is done with it. The input
// records SysEx into the buffers it is given, one at a time, and returns
// each through the callback, on the service's thread, once it holds a whole
// message or is full; short messages and the open, close and error notices
// come through the same callback. Every operation returns a code of
// MidiCodes.h, 0 for success.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tw::midi {

inline constexpr std::uint32_t MHDR_DONE = 0x1;
inline constexpr std::uint32_t MHDR_PREPARED = 0x2;
inline constexpr std::uint32_t MHDR_INQUEUE = 0x4;

// An input buffer: the caller's data area and what the device recorded.
struct MidiHeader {
    std::uint8_t* data = nullptr;
    std::uint32_t bufferLength = 0;
    std::uint32_t bytesRecorded = 0;
    std::uint32_t flags = 0;
};

// The input callback: for MIM_LONGDATA param1 is the returned MidiHeader*,
// for MIM_DATA the short message's bytes, first byte lowest.
using MidiInProc = void (*)(unsigned event, std::uintptr_t param1, std::uintptr_t param2);

// Lists the devices afresh; their names by number from 0.
int OutGetNumDevs();
int OutGetDevName(int device, std::string& name);
int InGetNumDevs();
int InGetDevName(int device, std::string& name);

int OutOpen(int device);
int OutClose();
// Starts sending one whole message; the bytes are free again on return. A
// message longer than the port carries is refused with MMSYSERR_INVALPARAM,
// one sent while the last is still going with MIDIERR_NOTREADY.
int OutLongMsg(const std::uint8_t* bytes, std::size_t count);
// True once the output is done with the last message (or none is open).
bool OutDone();

int InOpen(int device, MidiInProc callback);
int InPrepareHeader(MidiHeader* header);
int InUnprepareHeader(MidiHeader* header);
int InAddBuffer(MidiHeader* header);
// Fails with MMSYSERR_ERROR once the service has reported a failure of the
// open port.
int InStart();
int InStop();
// Stops input and returns every buffer through the callback.
int InReset();
int InClose();

}  // namespace tw::midi
