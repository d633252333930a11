#pragma once
// The numbers of the MIDI device layer: the input events its callback
// receives and the result codes of its operations (0 is success). They keep
// the values of the platform the program was first written for, so that the
// codes shown in the error window mean the same everywhere.
#include <cstdint>

namespace tw::midi {

// Input events.
inline constexpr unsigned MIM_OPEN = 0x3C1;
inline constexpr unsigned MIM_CLOSE = 0x3C2;
inline constexpr unsigned MIM_DATA = 0x3C3;       // a short message
inline constexpr unsigned MIM_LONGDATA = 0x3C4;   // a SysEx buffer came back
inline constexpr unsigned MIM_ERROR = 0x3C5;
inline constexpr unsigned MIM_LONGERROR = 0x3C6;
inline constexpr unsigned MIM_MOREDATA = 0x3CC;

// Result codes.
inline constexpr int MMSYSERR_NOERROR = 0;
inline constexpr int MMSYSERR_ERROR = 1;
inline constexpr int MMSYSERR_BADDEVICEID = 2;
inline constexpr int MMSYSERR_ALLOCATED = 4;
inline constexpr int MMSYSERR_INVALHANDLE = 5;
inline constexpr int MMSYSERR_NODRIVER = 6;
inline constexpr int MMSYSERR_NOMEM = 7;
inline constexpr int MMSYSERR_INVALPARAM = 11;
inline constexpr int MIDIERR_UNPREPARED = 64;
inline constexpr int MIDIERR_STILLPLAYING = 65;
inline constexpr int MIDIERR_NOTREADY = 67;

}  // namespace tw::midi
