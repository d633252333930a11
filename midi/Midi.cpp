/*
 * Opens and closes one pair of MIDI ports and carries received SysEx from the MIDI thread to the
 * program. RelistDevices fills the two name lists, and MidiOpen looks names up in them, so a
 * listing has to come first. While input is open, the callback copies each filled buffer into a
 * queue and hands the buffer back; ProcessReceived takes the copies out, and ShowMidiReports shows
 * the problems that thread met. The flag inActive, set by MidiOpen and cleared by MidiClose, tells
 * the callback whether to keep capturing.
 */
#include "midi/Midi.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

#include "common/Display.h"
#include "common/Log.h"
#include "midi/MidiBackend.h"
#include "midi/MidiCodes.h"
#include "midi/MidiDevices.h"
#include "midi/PortNames.h"

namespace tw {

namespace {

using namespace tw::midi;

struct MidiState {
    std::vector<std::string> outNames;
    std::vector<std::string> inNames;
    // The header and the buffer it points to are lent to the device layer while input is open, so
    // they live here and not on MidiOpen's stack.
    MidiHeader inHeader;
    std::uint8_t inBuffer[kMidiInBufferSize];
    std::atomic<bool> inActive = false;  // written by the window thread only
    std::string openName;                // window thread only
    std::string openInName;              // window thread only
    ReceiveQueue queue;
    std::atomic<std::uint32_t> msgCount = 0;
    std::atomic<std::uint32_t> sysexCount = 0;
    std::atomic<std::uint32_t> otherCount = 0;
};

MidiState g_midi;

using NumDevs = int (*)();
using DevName = int (*)(int, std::string&);

void FillNames(std::vector<std::string>& names, NumDevs numDevs, DevName devName, const char* replacement) {
    names.clear();
    const int count = numDevs();
    for (int device = 0; device < count; ++device) {
        std::string name;
        if (devName(device, name) != MMSYSERR_NOERROR)
            name = replacement + std::to_string(device + 1) + " - ERROR";
        // A port whose name cannot be read still gets an entry, because an index in the list
        // serves as the device number in MidiOpen. If device 2 of the outputs fails, it is listed
        // as "MIDI Out 3 - ERROR" and device 3 keeps its index.
        names.push_back(std::move(name));
    }
}

// Why input did not start, as the error report gives it.
std::string StartFailure(int code) {
    const std::string reason = code == MMSYSERR_ERROR ? "the MIDI service reported a failure of the port"
                                                      : "the input is not open";
    return reason + " (code " + std::to_string(code) + ")";
}

}  // namespace

void MidiInit() {
    g_midi.queue.Clear();
    g_midi.outNames.clear();
    g_midi.inNames.clear();
    LogLine("MIDI Init done");
}

void RelistDevices() {
    FillNames(g_midi.outNames, OutGetNumDevs, OutGetDevName, "MIDI Out ");
    FillNames(g_midi.inNames, InGetNumDevs, InGetDevName, "MIDI In ");
}

std::uint64_t MidiPortChanges() { return midi::Backend().PortChanges(); }

bool MidiPairListed() {
    const auto listed = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // Compared exactly, not through SameName: a port that comes back under a slightly different
    // name counts as gone. Without an active input the answer is false.
    return g_midi.inActive && listed(g_midi.outNames, g_midi.openName) && listed(g_midi.inNames, g_midi.openInName);
}

std::vector<std::string> PairedDevices() {
    std::vector<std::string> paired;
    // An output without an input of the same name is left out, and so is an input without an
    // output. What is returned is the output's spelling.
    for (const std::string& name : g_midi.outNames)
        if (std::any_of(g_midi.inNames.begin(), g_midi.inNames.end(),
                        [&name](const std::string& in) { return SameName(in, name); }))
            paired.push_back(name);
    return paired;
}

std::vector<std::string> ListDevices() {
    RelistDevices();
    std::vector<std::string> offered = PairedDevices();
    for (const std::string& name : offered) LogLine("Device " + name);
    LogLine("Devices " + std::to_string(offered.size()));
    return offered;
}

const std::vector<std::string>& MidiOutNames() { return g_midi.outNames; }
const std::vector<std::string>& MidiInNames() { return g_midi.inNames; }

Result MidiOpen(const std::string& name) { return MidiOpen(name, name); }

// Works through output, input, header, buffer and start in that order, with one flag for each step
// that needs undoing. Whatever stops it, the block after the steps releases just what was
// acquired, and the result carries the reason.
Result MidiOpen(const std::string& inName, const std::string& outName) {
    const int in = FindPort(g_midi.inNames, inName);
    const int out = FindPort(g_midi.outNames, outName);
    LogLine("Opening " + (SameName(inName, outName) ? inName : inName + " and " + outName));
    bool outOpen = false, inOpen = false, prepared = false, started = false;
    std::string failure;
    if (in < 0 && out < 0) {
        LogLine("***ERROR: Open, no MIDI device available");
        failure = "no such device is listed";
    } else if (OutOpen(out) != MMSYSERR_NOERROR) {
        LogLine("***ERROR: Can't open MIDI output device");
        failure = "its output cannot be opened";
    } else {
        outOpen = true;
        inOpen = InOpen(in, MidiInCallback) == MMSYSERR_NOERROR;
        MidiHeader& header = g_midi.inHeader;
        header = MidiHeader{g_midi.inBuffer, kMidiInBufferSize, 0, 0};
        prepared = inOpen && InPrepareHeader(&header) == MMSYSERR_NOERROR;
        if (prepared && InAddBuffer(&header) == MMSYSERR_NOERROR) {
            // Set before input starts, so that no buffer coming back finds it clear.
            g_midi.inActive = true;
            const int code = InStart();
            started = code == MMSYSERR_NOERROR;
            if (!started) {
                // Cleared before the reset, since the callback could otherwise queue the returning
                // buffer and hand it back to an input about to close.
                g_midi.inActive = false;
                InReset();  // the buffer comes back, so that the input can close
                failure = "its input cannot be started: " + StartFailure(code);
                LogLine("***ERROR: Can't start MIDI input: " + StartFailure(code));
            }
        }
    }
    if (!started) {
        LogLine("***ERROR: Can't open MIDI input device");
        if (failure.empty()) failure = "its input cannot be opened";
        // Undone in the reverse order of acquiring: the header is released while its input is
        // still open.
        if (prepared) InUnprepareHeader(&g_midi.inHeader);
        if (inOpen) InClose();
        if (outOpen) OutClose();
    }
    if (started) {
        // The names as listed are kept, not those asked for, because MidiPairListed looks for
        // exact matches in the lists.
        g_midi.openName = g_midi.outNames[out];
        g_midi.openInName = g_midi.inNames[in];
    }
    LogLine(std::string("OPEN: ") + (started ? "0" : "1"));
    if (started) return {};
    return {.step = "opening Midi device", .code = 1, .opened = false, .reason = failure};
}

Result MidiClose() {
    // Closing when nothing is open counts as a success, so callers need not check first.
    if (!g_midi.inActive) return {};
    // Cleared first: from here on the callback neither queues nor hands back.
    g_midi.inActive = false;
    g_midi.openName.clear();
    g_midi.openInName.clear();
    OutClose();
    const auto failed = [](int code) { return Result{.step = "closing Midi device", .code = code}; };
    if (int code = InStop()) return failed(code);
    // The reset makes the device layer give up the buffer, which has to happen before its header
    // is unprepared and the input closed.
    if (int code = InReset()) return failed(code);
    InUnprepareHeader(&g_midi.inHeader);
    if (int code = InClose()) return failed(code);
    return {};
}

bool MidiInActive() { return g_midi.inActive; }

std::string MidiDeviceName() { return g_midi.openName; }
std::string MidiInDeviceName() { return g_midi.openInName; }

// Called on the MIDI thread, so it shows nothing itself: problems are left in the queue for
// ShowMidiReports. Short messages are only counted, and their contents in param1 are ignored.
void MidiInCallback(unsigned event, std::uintptr_t param1, std::uintptr_t) {
    switch (event) {
    case MIM_DATA:
        ++g_midi.msgCount;
        break;
    case MIM_LONGDATA: {
        ++g_midi.sysexCount;
        if (!g_midi.inActive) break;
        auto* header = reinterpret_cast<MidiHeader*>(param1);
        // Copied before the buffer is handed back, as the next message may overwrite it from then
        // on.
        QueueData(header->data, header->bytesRecorded);
        // An empty buffer is not handed back: capture stops until reopened.
        if (header->bytesRecorded != 0 && InAddBuffer(header) != MMSYSERR_NOERROR)
            ReportFromMidiThread(MidiReport::Kind::Log, 0, "Proc buffer error");
        break;
    }
    default:
        ++g_midi.otherCount;
        break;
    }
}

// The queue owns the entry and its bytes until DequeueData takes them. Allocation does not throw,
// so that no exception leaves the callback; when memory runs out the message is dropped and an
// error reported. A count of 0 still queues an entry, with a non-null array of no bytes.
void QueueData(const std::uint8_t* bytes, std::uint32_t count) {
    auto* entry = new (std::nothrow) ReceiveEntry;
    if (!entry) {
        ReportFromMidiThread(MidiReport::Kind::Error, 1, "no memory left to create queue entry");
        return;
    }
    entry->bytes = new (std::nothrow) std::uint8_t[count];
    if (!entry->bytes) {
        ReportFromMidiThread(MidiReport::Kind::Error, 2, "no memory left to queue data");
        delete entry;
        return;
    }
    if (count) std::memcpy(entry->bytes, bytes, count);
    entry->count = count;
    entry->next = nullptr;
    g_midi.queue.Append(entry);
}

ReceivedData DequeueData() {
    ReceiveEntry* entry = g_midi.queue.TakeHead();
    if (!entry) return {};
    // The array passes to the returned data, so deleting the entry afterwards frees only the list
    // node.
    ReceivedData data{std::unique_ptr<std::uint8_t[]>(entry->bytes), entry->count};
    delete entry;
    return data;
}

void ProcessReceived(const ReceivedConsumer& consume) {
    const ReceivedData data = DequeueData();
    // A null pointer means the queue was empty, while an empty message still reaches the consumer
    // with count 0. One call handles at most one message, and its bytes are freed on return, so
    // the consumer has to copy what it keeps.
    if (data.bytes) consume(data.bytes.get(), data.count);
}

void ReportFromMidiThread(MidiReport::Kind kind, int code, const char* text) {
    g_midi.queue.Report(kind, code, text);
}

void ShowMidiReports() {
    // Runs until no report is left, including those that arrive meanwhile. A Log report's code is
    // not shown; an error goes to the user with its code.
    while (std::optional<MidiReport> report = g_midi.queue.TakeReport()) {
        if (report->kind == MidiReport::Kind::Log)
            LogLine(report->text);
        else
            ShowError(report->code, report->text);
    }
}

// Three separate atomic reads: each count is whole, but a message arriving in between can show in
// one and not in another.
MidiCounts GetMidiCounts() { return {g_midi.msgCount, g_midi.sysexCount, g_midi.otherCount}; }

std::string MidiCountsLine(unsigned tick, const MidiCounts& counts) {
    return std::to_string(tick) + "  Msg Count: " + std::to_string(counts.msg) +
           "  Sysex Count: " + std::to_string(counts.sysex) + "  Other Count: " + std::to_string(counts.other);
}

}  // namespace tw
