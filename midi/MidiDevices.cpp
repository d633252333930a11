#include "midi/MidiDevices.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

#include "common/Log.h"
#include "midi/InputAssembler.h"
#include "midi/MidiBackend.h"
#include "midi/MidiCodes.h"

namespace tw::midi {

namespace {

// The input device. Deliveries come on the service's thread; the callback
// they raise may hand a buffer back at once, so the lock is taken again on
// the same thread.
class InputDevice : public InputReceiver, private InputAssembler::Sink {
public:
    std::recursive_mutex mutex;
    bool open = false;
    bool started = false;
    bool failed = false;  // the service reported a failure of the port since it was opened
    MidiInProc callback = nullptr;
    // Not owned. Each header in here carries MHDR_INQUEUE, and the front one is being filled.
    std::deque<MidiHeader*> buffers;
    InputAssembler assembler;

    void Received(const std::uint8_t* bytes, std::size_t count) override {
        const std::lock_guard lock(mutex);
        // What arrives before InStart or after InStop is dropped.
        if (started) assembler.Received(bytes, count, *this);
    }

    void Failed() override {
        const std::lock_guard lock(mutex);
        failed = true;
        if (open) callback(MIM_ERROR, 0, 0);
    }

    // Window thread; the buffers go back in their order.
    void ReturnAll() {
        const std::lock_guard lock(mutex);
        std::deque<MidiHeader*> returned;
        // Emptied before the callbacks run: one that adds its buffer again puts it in the new
        // queue and not in the one being walked.
        returned.swap(buffers);
        for (MidiHeader* header : returned) Return(header);
    }

private:
    void ShortMessage(std::uintptr_t packed) override { callback(MIM_DATA, packed, 0); }

    // Into the buffers: each goes back when full. With no buffer left the
    // rest is lost.
    void SysExBytes(const std::uint8_t* bytes, std::size_t count) override {
        // The queue is tested afresh each round, since the callback may have added a buffer
        // meanwhile. With one buffer of 20480 bytes that is added again at once, a message of
        // 20500 comes back as 20480 bytes and, when it ends, 20 more.
        while (count > 0 && !buffers.empty()) {
            MidiHeader* header = buffers.front();
            const std::size_t take = std::min<std::size_t>(count, header->bufferLength - header->bytesRecorded);
            std::memcpy(header->data + header->bytesRecorded, bytes, take);
            header->bytesRecorded += static_cast<std::uint32_t>(take);
            bytes += take;
            count -= take;
            if (header->bytesRecorded == header->bufferLength) {
                buffers.pop_front();
                Return(header);
            }
        }
    }

    // The last buffer goes back when the message ends.
    void SysExEnd() override {
        // A message that exactly filled its last buffer has nothing left to return; the empty
        // front buffer stays queued for the next one.
        if (!buffers.empty() && buffers.front()->bytesRecorded > 0) {
            MidiHeader* header = buffers.front();
            buffers.pop_front();
            Return(header);
        }
    }

    void Return(MidiHeader* header) {
        // The queue mark goes before the callback runs, because InAddBuffer refuses a header that
        // still has it.
        header->flags = (header->flags & ~MHDR_INQUEUE) | MHDR_DONE;
        callback(MIM_LONGDATA, reinterpret_cast<std::uintptr_t>(header), 0);
    }
};

InputDevice g_in;
// The output is opened and closed on the window thread and sent to from the
// send queue's: the lock is held only for the service's calls, none of which
// waits for the wire.
std::mutex g_outMutex;
bool g_outOpen = false;

}  // namespace

int OutGetNumDevs() { return Backend().Count(Direction::Out); }
int OutGetDevName(int device, std::string& name) { return Backend().Name(Direction::Out, device, name); }
int InGetNumDevs() { return Backend().Count(Direction::In); }
int InGetDevName(int device, std::string& name) { return Backend().Name(Direction::In, device, name); }

int OutOpen(int device) {
    const std::lock_guard lock(g_outMutex);
    if (g_outOpen) return MMSYSERR_ALLOCATED;
    const int code = Backend().OpenOut(device);
    g_outOpen = code == MMSYSERR_NOERROR;
    return code;
}

int OutClose() {
    const std::lock_guard lock(g_outMutex);
    if (!g_outOpen) return MMSYSERR_INVALHANDLE;
    Backend().CloseOut();
    g_outOpen = false;
    return MMSYSERR_NOERROR;
}

int OutLongMsg(const std::uint8_t* bytes, std::size_t count) {
    const std::lock_guard lock(g_outMutex);
    if (!g_outOpen) return MMSYSERR_INVALHANDLE;
    if (!bytes || count == 0) return MMSYSERR_INVALPARAM;
    if (count > Backend().MaxMessage()) {
        LogLine("***ERROR: MIDI message of " + std::to_string(count) + " bytes too long for the output device");
        return MMSYSERR_INVALPARAM;
    }
    if (Backend().Sending()) return MIDIERR_NOTREADY;
    return Backend().Send(bytes, count);
}

bool OutDone() {
    const std::lock_guard lock(g_outMutex);
    return !g_outOpen || !Backend().Sending();
}

int InOpen(int device, MidiInProc callback) {
    {
        const std::lock_guard lock(g_in.mutex);
        if (g_in.open) return MMSYSERR_ALLOCATED;
        if (!callback) return MMSYSERR_INVALPARAM;
        g_in.callback = callback;
        g_in.failed = false;
    }
    const int code = Backend().OpenIn(device, &g_in);
    if (code != MMSYSERR_NOERROR) return code;
    {
        const std::lock_guard lock(g_in.mutex);
        g_in.open = true;
    }
    callback(MIM_OPEN, 0, 0);
    return MMSYSERR_NOERROR;
}

int InPrepareHeader(MidiHeader* header) {
    const std::lock_guard lock(g_in.mutex);
    if (!g_in.open) return MMSYSERR_INVALHANDLE;
    if (!header || !header->data || header->bufferLength == 0) return MMSYSERR_INVALPARAM;
    header->flags |= MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

// Refuses a header that is still queued, because the device would go on writing into its data.
int InUnprepareHeader(MidiHeader* header) {
    const std::lock_guard lock(g_in.mutex);
    if (!g_in.open) return MMSYSERR_INVALHANDLE;
    if (!header) return MMSYSERR_INVALPARAM;
    if (header->flags & MHDR_INQUEUE) return MIDIERR_STILLPLAYING;
    header->flags &= ~MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

int InAddBuffer(MidiHeader* header) {
    const std::lock_guard lock(g_in.mutex);
    if (!g_in.open) return MMSYSERR_INVALHANDLE;
    if (!header) return MMSYSERR_INVALPARAM;
    if (!(header->flags & MHDR_PREPARED)) return MIDIERR_UNPREPARED;
    if (header->flags & MHDR_INQUEUE) return MIDIERR_STILLPLAYING;
    // Filling starts at the front of the data again, so whatever was recorded there must have been
    // copied by now.
    header->bytesRecorded = 0;
    header->flags = (header->flags & ~MHDR_DONE) | MHDR_INQUEUE;
    g_in.buffers.push_back(header);
    return MMSYSERR_NOERROR;
}

int InStart() {
    const std::lock_guard lock(g_in.mutex);
    if (!g_in.open) return MMSYSERR_INVALHANDLE;
    if (g_in.failed) return MMSYSERR_ERROR;  // a failed port delivers nothing
    g_in.started = true;
    g_in.assembler.Reset();
    return MMSYSERR_NOERROR;
}

// Buffers stay queued, even a partly filled one; InReset is what returns them.
int InStop() {
    const std::lock_guard lock(g_in.mutex);
    if (!g_in.open) return MMSYSERR_INVALHANDLE;
    g_in.started = false;
    return MMSYSERR_NOERROR;
}

int InReset() {
    {
        const std::lock_guard lock(g_in.mutex);
        if (!g_in.open) return MMSYSERR_INVALHANDLE;
        g_in.started = false;
        g_in.assembler.Reset();
    }
    // Each queued buffer goes back, including empty ones, so a callback must expect bytesRecorded
    // to be 0.
    g_in.ReturnAll();
    return MMSYSERR_NOERROR;
}

int InClose() {
    MidiInProc callback = nullptr;
    {
        const std::lock_guard lock(g_in.mutex);
        if (!g_in.open) return MMSYSERR_INVALHANDLE;
        // Closing now would leave the caller's buffers unreturned, so the device stays open until
        // InReset has run.
        if (!g_in.buffers.empty()) return MIDIERR_STILLPLAYING;
        g_in.open = false;
        g_in.started = false;
        // Copied under the lock for use after it is released. A delivery that was waiting for the
        // lock then finds started false and drops its bytes.
        callback = g_in.callback;
    }
    // Unlocked: closing waits for a delivery that may be waiting for the lock.
    Backend().CloseIn();
    callback(MIM_CLOSE, 0, 0);
    return MMSYSERR_NOERROR;
}

}  // namespace tw::midi
