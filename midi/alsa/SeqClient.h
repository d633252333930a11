#pragma once
// A sequencer client of this program's, opened with pools and buffers that
// carry the unit's largest message whole. The kernel's defaults do not: a
// bank dump (14,708 bytes) sent as one event takes 527 cells of 28 bytes in
// the receiving client's input pool, which holds 200 unless told, and more
// than alsa-lib's input buffer; an event that finds no room is dropped
// without a word to its sender. The kernel ignores a size out of its range
// just as silently, so every size set is read back.
#include <alsa/asoundlib.h>

#include <cstddef>
#include <memory>
#include <string>

namespace tw::midi::alsa {

// The kernel's cell: one event, or 28 bytes of a longer event's data.
inline constexpr std::size_t kCellBytes = sizeof(snd_seq_event_t);

struct SeqCloser {
    void operator()(snd_seq_t* seq) const { snd_seq_close(seq); }
};
using SeqClient = std::unique_ptr<snd_seq_t, SeqCloser>;

// Opens a client under that name for both directions, nonblocking: none
// with the reason in error when the sequencer cannot be opened or will not
// take the sizes.
SeqClient OpenSeqClient(const char* name, std::string& error);

// A port of the client: "in" takes what others send it, "out" sends to those
// subscribed; a port that does both is made with both. A negative errno on
// failure.
int MakePort(snd_seq_t* seq, const char* name, bool in, bool out);

}  // namespace tw::midi::alsa
