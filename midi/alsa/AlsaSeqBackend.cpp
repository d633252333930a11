/*
 * Lists the sequencer's ports and holds at most one open output and one open input among them.
 * Count refills the list of its direction, and Name, OpenOut and OpenIn index that list, so a port
 * number is meaningful only after a Count and until the next one. An output must be open before
 * Send, which checks the connection each time, and Sending then tells by the clock whether the
 * message is still leaving.
 */
#include "midi/alsa/AlsaSeqBackend.h"

#include <alsa/asoundlib.h>

#include <filesystem>

#include "common/Log.h"
#include "midi/MidiCodes.h"
#include "midi/PortNames.h"
#include "midi/alsa/SeqClient.h"
#include "midi/alsa/SeqInput.h"
#include "midi/alsa/SeqPortWatch.h"
#include "midi/alsa/SeqSender.h"

namespace tw::midi::alsa {

namespace {

// The client name of the editor's ports.
constexpr const char* kClientName = "Tonewright";

void LogFailure(const std::string& text) { LogLine("***ERROR: MIDI: " + text); }

// With the error_code overload a failed lookup reads as no sequencer instead of throwing.
bool HasSequencer() {
    std::error_code ignored;
    return std::filesystem::exists("/dev/snd/seq", ignored);
}

// The MIDI ports others can connect ours to in one direction, named as
// alsa-lib's other users name them.
void ListPorts(snd_seq_t* seq, Direction direction, std::vector<AlsaSeqBackend::Port>& ports) {
    // Seen from the other port: our output needs one that can be written to, our input one that
    // can be read. Both bits of the pair must be set, since a port without the SUBS bit does not
    // accept subscriptions.
    const unsigned wanted = direction == Direction::Out ? SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE
                                                        : SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
    snd_seq_client_info_t* client;
    snd_seq_port_info_t* port;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    // The queries return the next number above the one set, so -1 starts at client 0. The port is
    // put back to -1 for each client, or low port numbers would be skipped.
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(seq, client) >= 0) {
        const int number = snd_seq_client_info_get_client(client);
        snd_seq_port_info_set_client(port, number);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(seq, port) >= 0) {
            const unsigned caps = snd_seq_port_info_get_capability(port);
            const unsigned type = snd_seq_port_info_get_type(port);
            if ((caps & wanted) != wanted || (caps & SND_SEQ_PORT_CAP_NO_EXPORT)) continue;
            // One of the three type bits is enough.
            if (!(type & (SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_SYNTH | SND_SEQ_PORT_TYPE_APPLICATION)))
                continue;
            const int p = snd_seq_port_info_get_port(port);
            std::string name = std::string(snd_seq_client_info_get_name(client)) + ":" +
                               snd_seq_port_info_get_name(port) + " " + std::to_string(number) + ":" +
                               std::to_string(p);
            // This program's own clients carry kClientName, and without this test an open port of
            // ours could be offered as a device.
            if (IsClientPort(name, kClientName)) continue;
            ports.push_back({number, p, std::move(name)});
        }
    }
}

}  // namespace

// The open output: its client, subscribed to by the port it sends to.
class SeqOutput {
public:
    SeqClient seq;  // first made, last closed
    snd_seq_addr_t self{};
    snd_seq_addr_t dest{};
    SeqSender sender;

    // False once the port it sends to has gone (or the connection with it).
    bool Connected() {
        // Asks the sequencer for the subscription from self to dest; any error in finding it
        // counts as gone.
        snd_seq_port_subscribe_t* subscription;
        snd_seq_port_subscribe_alloca(&subscription);
        snd_seq_port_subscribe_set_sender(subscription, &self);
        snd_seq_port_subscribe_set_dest(subscription, &dest);
        return snd_seq_get_port_subscription(seq.get(), subscription) == 0;
    }
};

AlsaSeqBackend::AlsaSeqBackend() : watch_(std::make_unique<SeqPortWatch>()) {}

// Defined here because the unique_ptr members need their complete types to destroy them, and the
// header only declares those.
AlsaSeqBackend::~AlsaSeqBackend() {
    CloseIn();
    CloseOut();
}

std::vector<AlsaSeqBackend::Port>& AlsaSeqBackend::Ports(Direction direction) {
    return direction == Direction::Out ? outPorts_ : inPorts_;
}

// The list is cleared before any early return, so a failed listing leaves it empty and a following
// open gets MMSYSERR_BADDEVICEID.
int AlsaSeqBackend::Count(Direction direction) {
    std::vector<Port>& ports = Ports(direction);
    ports.clear();
    if (!HasSequencer()) return 0;
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) return 0;
    // Owns the client opened for this listing alone and closes it on return.
    const SeqClient client(seq);
    ListPorts(client.get(), direction, ports);
    return static_cast<int>(ports.size());
}

int AlsaSeqBackend::Name(Direction direction, int port, std::string& name) {
    return PortName(Ports(direction), port, name);
}

// The output is built in a local and moved to out_ only once connected, so each failure closes its
// client and leaves the backend ready for another attempt.
int AlsaSeqBackend::OpenOut(int port) {
    if (out_) return MMSYSERR_ALLOCATED;
    if (port < 0 || port >= static_cast<int>(outPorts_.size())) return MMSYSERR_BADDEVICEID;
    const Port& p = outPorts_[port];
    auto out = std::make_unique<SeqOutput>();
    std::string error;
    out->seq = OpenSeqClient(kClientName, error);
    if (!out->seq) {
        LogFailure(error);
        return MMSYSERR_NODRIVER;
    }
    const int self = MakePort(out->seq.get(), "out", false, true);
    // err carries the first negative errno past the remaining steps. Port number 0 is valid, hence
    // the tests against below zero rather than nonzero.
    int err = self;
    if (err >= 0) err = out->sender.Open(out->seq.get(), self);
    if (err >= 0) err = snd_seq_connect_to(out->seq.get(), self, p.client, p.port);
    if (err < 0) {
        LogFailure("cannot connect to " + p.name + ": " + snd_strerror(err));
        return MMSYSERR_BADDEVICEID;
    }
    // Connected looks the subscription up by these two addresses, so they must match the pair just
    // connected.
    out->self = {static_cast<unsigned char>(snd_seq_client_id(out->seq.get())), static_cast<unsigned char>(self)};
    out->dest = {static_cast<unsigned char>(p.client), static_cast<unsigned char>(p.port)};
    out_ = std::move(out);
    return MMSYSERR_NOERROR;
}

void AlsaSeqBackend::CloseOut() { out_.reset(); }

std::size_t AlsaSeqBackend::MaxMessage() { return SeqSender::kMaxMessage; }

int AlsaSeqBackend::Send(const std::uint8_t* bytes, std::size_t count) {
    if (!out_) return MMSYSERR_INVALHANDLE;
    // A device that has gone ends here, before any byte is handed to the sender.
    if (!out_->Connected()) {
        LogFailure("the output device is gone");
        return MMSYSERR_NODRIVER;
    }
    if (int err = out_->sender.SendPaced(bytes, count); err < 0) {
        LogFailure(std::string("cannot send: ") + snd_strerror(err));
        // The client is nonblocking, so a lack of room comes back as -EAGAIN instead of a wait; it
        // is reported like -ENOMEM, and other errors as a general failure.
        return err == -EAGAIN || err == -ENOMEM ? MMSYSERR_NOMEM : MMSYSERR_ERROR;
    }
    return MMSYSERR_NOERROR;
}

// False with no output open; otherwise true until the sender's DoneAt time has come.
bool AlsaSeqBackend::Sending() { return out_ && SeqSender::Clock::now() < out_->sender.DoneAt(); }

// The receiver is called from the input's own thread, so it must stay alive until CloseIn has
// returned.
int AlsaSeqBackend::OpenIn(int port, InputReceiver* receiver) {
    if (in_) return MMSYSERR_ALLOCATED;
    if (port < 0 || port >= static_cast<int>(inPorts_.size())) return MMSYSERR_BADDEVICEID;
    const Port& p = inPorts_[port];
    std::string error;
    // On failure in_ stays null, so a later OpenIn is not turned away with MMSYSERR_ALLOCATED.
    in_ = SeqInput::Open(kClientName, p.client, p.port, receiver, error);
    if (!in_) {
        LogFailure(p.name + ": " + error);
        return MMSYSERR_NODRIVER;
    }
    return MMSYSERR_NOERROR;
}

void AlsaSeqBackend::CloseIn() { in_.reset(); }

std::uint64_t AlsaSeqBackend::PortChanges() { return watch_->Changes(); }

}  // namespace tw::midi::alsa
