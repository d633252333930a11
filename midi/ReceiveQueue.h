#pragma once
// The hand-over from the MIDI thread to the window thread: received SysEx
// buffers, first in first out, and the reports the MIDI thread may not show
// itself. One lock guards the links, held only to link in or unlink.
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>

namespace tw {

struct ReceiveEntry {
    std::uint8_t* bytes;  // exactly count bytes, owned
    std::uint32_t count;
    ReceiveEntry* next;
};

// A report raised on the MIDI thread: a log line, or an error for the error
// window with its code.
struct MidiReport {
    enum class Kind { Log, Error } kind;
    int code;
    std::string text;
};

class ReceiveQueue {
public:
    ReceiveQueue() = default;
    ReceiveQueue(const ReceiveQueue&) = delete;
    ReceiveQueue& operator=(const ReceiveQueue&) = delete;
    ~ReceiveQueue() { Clear(); }

    // Links a finished entry in at the tail.
    void Append(ReceiveEntry* entry);
    // Unlinks the head, or returns nullptr when empty.
    ReceiveEntry* TakeHead();
    // Releases every entry.
    void Clear();

    // Never throws: a report that finds no memory is lost.
    void Report(MidiReport::Kind kind, int code, const char* text) noexcept;
    std::optional<MidiReport> TakeReport();

private:
    std::mutex mutex_;
    ReceiveEntry* head_ = nullptr;
    ReceiveEntry* tail_ = nullptr;
    std::list<MidiReport> reports_;
};

}  // namespace tw
