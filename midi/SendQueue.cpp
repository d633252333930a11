#include "midi/SendQueue.h"

#include <algorithm>

#include "common/Log.h"
#include "midi/SendSysEx.h"

namespace tw {

SendQueue::SendQueue() : thread_([this] { Run(); }) {}

void SendQueue::Close() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        outstanding_ -= waiting_.size();
        waiting_.clear();
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

SendQueue::Id SendQueue::Send(OutMessage message) {
    const std::lock_guard lock(mutex_);
    if (stopping_) return nextId_++;
    if (message.latestOnly && !waiting_.empty() && waiting_.back().message.latestOnly) {
        waiting_.back().message = std::move(message);
        return waiting_.back().id;
    }
    const Id id = nextId_++;
    waiting_.push_back({id, std::move(message)});
    ++outstanding_;
    wake_.notify_one();
    return id;
}

std::vector<SendQueue::Id> SendQueue::Clear() {
    const std::lock_guard lock(mutex_);
    std::vector<Id> dropped;
    for (const Entry& entry : waiting_) dropped.push_back(entry.id);
    waiting_.clear();
    outstanding_ -= dropped.size();
    return dropped;
}

std::vector<SendQueue::Report> SendQueue::TakeReports() {
    const std::lock_guard lock(mutex_);
    std::vector<Report> taken;
    taken.swap(reports_);
    outstanding_ -= taken.size();
    return taken;
}

std::size_t SendQueue::Outstanding() const {
    const std::lock_guard lock(mutex_);
    return outstanding_;
}

void SendQueue::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (waiting_.empty()) {
            wake_.wait(lock);
            continue;
        }
        // Looked at again when woken: a Clear or a newer message may have come.
        if (const Clock::time_point due = wireFree_ + waiting_.front().message.gap; Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        Entry entry = std::move(waiting_.front());
        waiting_.pop_front();
        const std::vector<std::uint8_t>& bytes = entry.message.bytes;
        // Logged as it begins, before the lock is given up: a Clear (a Stop,
        // a device lost) finds each message either logged and begun or
        // gone, so that no TX line follows what the clearer logs next.
        LogBytes(entry.message.caption, static_cast<int>(bytes.size()), bytes.data());
        lock.unlock();
        const Clock::time_point start = Clock::now();
        const int code = SendSysEx(bytes.data(), bytes.size());
        // A device that returns before its wire time is over still has the
        // message on the wire.
        const Clock::time_point done = Clock::now();
        lock.lock();
        wireFree_ = std::max(done, start + WireTime(bytes.size()));
        reports_.push_back({entry.id, code, done});
    }
}

}  // namespace tw
