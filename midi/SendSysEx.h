#pragma once
// The program's one MIDI output path: a whole SysEx message on the open
// output device.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tw {

// Logs the message with LogBytes under the caption, sends it, and waits
// until the device is done with it: 0, or the device layer's code
// (MMSYSERR_INVALHANDLE with no device open). A device that is not done
// within the message's time on the MIDI line plus a margin gives
// MIDIERR_STILLPLAYING and a log line, so the window never freezes. The
// caller's bytes are free again on return.
int SendSysEx(const std::uint8_t* bytes, std::size_t count, std::string_view caption);

}  // namespace tw
