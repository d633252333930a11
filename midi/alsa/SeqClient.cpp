#include "midi/alsa/SeqClient.h"

#include <array>

namespace tw::midi::alsa {

namespace {

// The most cells the kernel gives a client's pool (SNDRV_SEQ_MAX_EVENTS).
constexpr std::size_t kMaxPoolCells = 2000;

// One size of the client: what it is for, the value set, and how it is set
// and read back (alsa-lib rounds its buffers up to whole events).
struct Size {
    const char* what;
    std::size_t value;
    int (*set)(snd_seq_t*, std::size_t);
    std::size_t (*get)(snd_seq_t*);
};

std::size_t InputPool(snd_seq_t* seq) {
    snd_seq_client_pool_t* pool;
    snd_seq_client_pool_alloca(&pool);
    return snd_seq_get_client_pool(seq, pool) < 0 ? 0 : snd_seq_client_pool_get_input_pool(pool);
}

std::size_t OutputPool(snd_seq_t* seq) {
    snd_seq_client_pool_t* pool;
    snd_seq_client_pool_alloca(&pool);
    return snd_seq_get_client_pool(seq, pool) < 0 ? 0 : snd_seq_client_pool_get_output_pool(pool);
}

const std::array<Size, 4> kSizes = {{
    // Three bank dumps queued at once as single events (527 cells each), or
    // a bank dump in 256-byte events from a raw MIDI port (638 cells) with
    // what follows it.
    {"input pool", kMaxPoolCells, snd_seq_set_client_pool_input, InputPool},
    // Any event the input pool holds: alsa-lib reads whole events only, and
    // one that does not fit stays where it is, failing every read.
    {"input buffer", 64 * 1024, snd_seq_set_input_buffer_size, snd_seq_get_input_buffer_size},
    // What is scheduled to leave, a message of SeqSender::kMaxMessage bytes
    // in 256-byte events at most, or a bank dump as one event.
    {"output pool", kMaxPoolCells, snd_seq_set_client_pool_output, OutputPool},
    // A bank dump as one event, with room.
    {"output buffer", 64 * 1024, snd_seq_set_output_buffer_size, snd_seq_get_output_buffer_size},
}};

}  // namespace

SeqClient OpenSeqClient(const char* name, std::string& error) {
    snd_seq_t* opened = nullptr;
    if (int err = snd_seq_open(&opened, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK); err < 0) {
        error = std::string("cannot open the ALSA sequencer: ") + snd_strerror(err);
        return nullptr;
    }
    SeqClient seq(opened);
    snd_seq_set_client_name(opened, name);
    for (const Size& size : kSizes) {
        const int err = size.set(opened, size.value);
        if (err < 0 || size.get(opened) < size.value) {
            error = std::string("the ALSA sequencer refused an ") + size.what + " of " + std::to_string(size.value) +
                    (err < 0 ? std::string(": ") + snd_strerror(err) : std::string());
            return nullptr;
        }
    }
    return seq;
}

int MakePort(snd_seq_t* seq, const char* name, bool in, bool out) {
    unsigned caps = 0;
    if (in) caps |= SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
    if (out) caps |= SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
    if (in && out) caps |= SND_SEQ_PORT_CAP_DUPLEX;
    return snd_seq_create_simple_port(seq, name, caps, SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
}

}  // namespace tw::midi::alsa
