#pragma once
// The messages on their way to the open output. The window thread hands each
// one whole, with its log caption and the gap the unit needs after the one
// before, and returns at once; the queue's own thread sends them in order,
// each no sooner than the last one has left the wire (WireTime) plus its gap,
// with SendSysEx (which logs it and sees it out), and queues the outcome of
// each for its owner to take. That thread only sends, counts and queues.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tw {

struct OutMessage {
    std::vector<std::uint8_t> bytes{};
    std::string caption{};  // as the log heads its bytes: "TX", "TX 155: "
    // Waited after the message before has left the wire.
    std::chrono::milliseconds gap{0};
    // Only the latest matters (the edit buffer's dump): a newer one handed
    // while this one still waits takes its place.
    bool latestOnly = false;
};

class SendQueue {
public:
    using Clock = std::chrono::steady_clock;
    using Id = std::uint64_t;

    // One message's outcome: 0 once it is out, or the device layer's code.
    struct Report {
        Id id;
        int code;
        Clock::time_point at;  // when it was out, or failed
    };

    SendQueue();
    SendQueue(const SendQueue&) = delete;
    SendQueue& operator=(const SendQueue&) = delete;
    ~SendQueue() { Close(); }

    // Drops what has not begun, waits for the message going out and ends
    // the thread: nothing more is sent or logged. Messages handed after are
    // dropped.
    void Close();

    // Queues the message and returns at once. A latestOnly message that
    // replaces one still waiting takes its id.
    Id Send(OutMessage message);
    // Drops every message not yet begun and returns their ids, oldest first;
    // the one going out, if any, still reports.
    std::vector<Id> Clear();
    // The outcomes since the last call, in the order the messages went.
    std::vector<Report> TakeReports();
    // Messages handed whose outcome has not been taken.
    std::size_t Outstanding() const;

private:
    struct Entry {
        Id id;
        OutMessage message;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Entry> waiting_;
    std::vector<Report> reports_;
    Id nextId_ = 1;
    std::size_t outstanding_ = 0;
    bool stopping_ = false;
    // When the message sent last has left the wire.
    Clock::time_point wireFree_{};
    std::thread thread_;
};

}  // namespace tw
