// The receive path under load, meant for ThreadSanitizer: a service thread
// delivers thousands of SysEx messages of random sizes (1 to 40,000 bytes,
// recorded into the 20,480-byte input buffer as the device layer does) while
// the window thread drains the queue and opens and closes the devices.
// While input is open nothing is lost (only the message being received at
// close may end early); once closed nothing more is queued.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "midi/Midi.h"
#include "midi/MidiBackend.h"

namespace tw {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A service with one port whose thread delivers messages as fast as it can.
class StressService : public midi::MidiBackend {
public:
    StressService() { midi::SetBackend(this); }
    ~StressService() override {
        Stop();
        midi::SetBackend(nullptr);
    }

    void Start(int messages) {
        thread_ = std::thread([this, messages] { Produce(messages); });
    }
    void Stop() {
        if (thread_.joinable()) thread_.join();
    }
    std::size_t Delivered() const { return delivered_; }
    bool Done() const { return done_; }
    // Every message in the order delivered, whether an input was open or not.
    std::vector<Bytes> Messages() {
        const std::lock_guard lock(mutex_);
        return sent_;
    }

    int Count(midi::Direction) override { return 1; }
    int Name(midi::Direction, int, std::string& name) override {
        name = "Stress Port";
        return 0;
    }
    int OpenOut(int) override { return 0; }
    void CloseOut() override {}
    std::size_t MaxMessage() override { return 1 << 20; }
    int Send(const std::uint8_t*, std::size_t) override { return 0; }
    bool Sending() override { return false; }
    int OpenIn(int, midi::InputReceiver* receiver) override {
        const std::lock_guard lock(mutex_);
        receiver_ = receiver;
        return 0;
    }
    void CloseIn() override {
        const std::lock_guard lock(mutex_);
        receiver_ = nullptr;
    }

private:
    void Produce(int messages) {
        std::mt19937 rng(2024);
        std::uniform_int_distribution<std::size_t> size(1, 40000);
        for (int seq = 0; seq < messages; ++seq) {
            Bytes m(size(rng));
            m[0] = 0xF0;
            // Data bytes below 0x80 (never a new F0), distinct per message.
            for (std::size_t i = 1; i < m.size(); ++i) m[i] = static_cast<std::uint8_t>((seq * 31 + i) & 0x7F);
            {
                const std::lock_guard lock(mutex_);
                sent_.push_back(m);
                if (receiver_) receiver_->Received(m.data(), m.size());
            }
            ++delivered_;
            // Lets the window thread take the lock now and then, as a
            // service thread waiting for the next message would.
            std::this_thread::yield();
        }
        done_ = true;
    }

    std::mutex mutex_;
    midi::InputReceiver* receiver_ = nullptr;
    std::vector<Bytes> sent_;
    std::atomic<std::size_t> delivered_ = 0;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

// What one open period received: the queued buffers, joined.
struct Period {
    Bytes bytes;
};

// Takes the oldest entry, if any, as one receive tick does.
bool TakeOne(Bytes& into) {
    const ReceivedData data = DequeueData();
    if (data.bytes) into.insert(into.end(), data.bytes.get(), data.bytes.get() + data.count);
    return data.bytes != nullptr;
}

void Drain(Bytes& into) {
    while (TakeOne(into)) {}
}

// The period's bytes are whole consecutive messages from some message on,
// the last of which may end early; returns the index after the last one.
std::size_t CheckPeriod(const Bytes& got, const std::vector<Bytes>& sent, std::size_t from) {
    if (got.empty()) return from;
    for (std::size_t first = from; first < sent.size(); ++first) {
        std::size_t at = 0, n = first;
        while (n < sent.size() && at < got.size()) {
            const Bytes& m = sent[n];
            const std::size_t len = std::min(m.size(), got.size() - at);
            if (!std::equal(m.begin(), m.begin() + static_cast<long>(len), got.begin() + static_cast<long>(at))) break;
            at += len;
            ++n;
        }
        if (at == got.size()) return n;
    }
    ADD_FAILURE() << "a period's " << got.size() << " bytes are not consecutive whole messages";
    return from;
}

TEST(ReceiveStress, NothingLostWhileOpenNothingQueuedAfterClose) {
    StressService service;
    MidiInit();
    ASSERT_EQ(ListDevices(), std::vector<std::string>{"Stress Port"});
    service.Start(2000);

    std::vector<Period> periods;
    int openings = 0;
    while (!service.Done()) {
        ASSERT_TRUE(MidiOpen("Stress Port").Ok());
        ++openings;
        // Open while the service delivers some 40 messages, however fast it is.
        Period period;
        const std::size_t openedAt = service.Delivered();
        while (service.Delivered() < openedAt + 40 && !service.Done()) TakeOne(period.bytes);
        ASSERT_TRUE(MidiClose().Ok());
        Drain(period.bytes);  // entries queued before the close are still there
        periods.push_back(std::move(period));

        // Closed: however much more is delivered, nothing is queued.
        const std::size_t delivered = service.Delivered();
        while (service.Delivered() < delivered + 5 && !service.Done()) std::this_thread::yield();
        Bytes late;
        Drain(late);
        EXPECT_TRUE(late.empty()) << late.size() << " bytes queued after close";
    }
    service.Stop();

    const std::vector<Bytes> sent = service.Messages();
    std::size_t next = 0, received = 0;
    for (const Period& p : periods) {
        next = CheckPeriod(p.bytes, sent, next);
        received += p.bytes.size();
    }
    EXPECT_GT(openings, 1);
    EXPECT_GT(received, 0u);
}

}  // namespace
}  // namespace tw
