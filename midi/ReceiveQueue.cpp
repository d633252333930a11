/*
 * Keeps entries and reports in two separate lists under one mutex, with heap work done outside the
 * lock so that neither side waits for the other's.
 */
#include "midi/ReceiveQueue.h"

#include <new>

namespace tw {

// The entry's next must already be null: it is not set here, and TakeHead follows it to the new
// head.
void ReceiveQueue::Append(ReceiveEntry* entry) {
    const std::lock_guard lock(mutex_);
    if (tail_)
        tail_->next = entry;
    else
        head_ = entry;
    tail_ = entry;
}

ReceiveEntry* ReceiveQueue::TakeHead() {
    const std::lock_guard lock(mutex_);
    ReceiveEntry* entry = head_;
    if (!entry) return nullptr;
    head_ = entry->next;
    // Otherwise the next Append would link onto the entry just handed out.
    if (!head_) tail_ = nullptr;
    return entry;
}

void ReceiveQueue::Clear() {
    while (ReceiveEntry* entry = TakeHead()) {
        delete[] entry->bytes;
        delete entry;
    }
    while (TakeReport()) {
    }
}

void ReceiveQueue::Report(MidiReport::Kind kind, int code, const char* text) noexcept {
    try {
        // Made outside the lock, only linked in under it.
        std::list<MidiReport> report{MidiReport{kind, code, text}};
        const std::lock_guard lock(mutex_);
        reports_.splice(reports_.end(), report);
    } catch (const std::bad_alloc&) {
    }
}

std::optional<MidiReport> ReceiveQueue::TakeReport() {
    std::list<MidiReport> taken;
    {
        const std::lock_guard lock(mutex_);
        if (reports_.empty()) return std::nullopt;
        // Moves the node without allocating or copying the text.
        taken.splice(taken.end(), reports_, reports_.begin());
    }
    return std::move(taken.front());
}

}  // namespace tw
