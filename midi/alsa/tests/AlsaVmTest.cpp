// The device layer over a real ALSA sequencer (run inside the virtual
// machine of scripts/alsa-vm.sh, where the kernel has one): every message the
// unit and the editor exchange, byte for byte in both directions, on the two
// routes a unit is reached by. Client to client ("Midi Through"): the unit's
// side sends each message as one event, as software routing and PipeWire's
// bridge do. A raw MIDI port (snd-virmidi, as a USB interface's driver): the
// kernel cuts what the unit writes into 256-byte events, and keeps only what
// its buffer holds of what the editor sends. With TW_ALSA_SERVICE=rtmidi the
// same cases run through RtMidi's ALSA client instead of the program's.
#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "midi/Midi.h"
#include "midi/MidiBackend.h"
#include "midi/MidiCodes.h"
#include "midi/alsa/tests/RtMidiBackend.h"
#include "midi/SendSysEx.h"
#include "midi/alsa/SeqClient.h"
#include "midi/alsa/SeqSender.h"
#include "sysex/Messages.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/SysEx.h"
#include "patch/PatchImage.h"
#include "testing/Capture.h"
#include "testing/SimProcess.h"
#include "tools/sim/Patterns.h"

namespace tw {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
constexpr auto kWait = std::chrono::seconds(20);

constexpr bool IsRealTime(std::uint8_t b) { return b >= 0xF8; }

Bytes WithoutRealTime(const Bytes& bytes) {
    Bytes out;
    std::copy_if(bytes.begin(), bytes.end(), std::back_inserter(out), [](std::uint8_t b) { return !IsRealTime(b); });
    return out;
}

std::size_t RealTimeCount(const Bytes& bytes) { return std::count_if(bytes.begin(), bytes.end(), IsRealTime); }

// A clock or active sensing byte by turns after the header and every 100
// bytes, as a unit sending them meanwhile would.
Bytes WithRealTime(const Bytes& m) {
    Bytes out;
    bool clock = true;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (i % 100 == 7) {
            out.push_back(clock ? 0xF8 : 0xFE);
            clock = !clock;
        }
        out.push_back(m[i]);
    }
    return out;
}

// The unit's end of a route: it sends as its route does and keeps every byte
// that reaches it, in order, read by a thread of its own as a unit would.
class UnitSide {
public:
    virtual ~UnitSide() = default;
    virtual void Send(const Bytes& message) = 0;

    // What has arrived since the last call, once at least count bytes have
    // (or the wait is over).
    Bytes Take(std::size_t count) {
        const Clock::time_point deadline = Clock::now() + kWait;
        for (;;) {
            {
                const std::lock_guard lock(mutex_);
                if (received_.size() >= count || Clock::now() >= deadline) return std::exchange(received_, {});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

protected:
    void Keep(const std::uint8_t* bytes, std::size_t count) {
        const std::lock_guard lock(mutex_);
        received_.insert(received_.end(), bytes, bytes + count);
    }
    // Runs read() every turn until the side is ended.
    template <class Read>
    void StartReading(Read read) {
        reader_ = std::thread([this, read] {
            while (!stop_) read();
        });
    }
    void StopReading() {
        stop_ = true;
        if (reader_.joinable()) reader_.join();
    }

private:
    std::mutex mutex_;
    Bytes received_;
    std::atomic<bool> stop_{false};
    std::thread reader_;
};

// A sequencer client of its own with one port that reads and writes.
class SeqUnit : public UnitSide {
public:
    explicit SeqUnit(const char* name) {
        std::string error;
        seq_ = midi::alsa::OpenSeqClient(name, error);
        if (!seq_) throw std::runtime_error(error);
        port_ = midi::alsa::MakePort(seq_.get(), "port", true, true);
        snd_midi_event_new(16, &decoder_);
        snd_midi_event_no_status(decoder_, 1);
        sender_.Open(seq_.get(), port_);
        StartReading([this] { Read(); });
    }
    ~SeqUnit() override {
        StopReading();
        snd_midi_event_free(decoder_);
    }

    void Send(const Bytes& message) override { ASSERT_EQ(SendEvent(message), 0); }
    // As one event: 0 or the negative errno the sequencer gave.
    int SendEvent(const Bytes& message) { return sender_.SendWhole(message.data(), message.size()); }
    // As a MIDI cable would carry it: 256-byte events at the wire rate.
    void SendPaced(const Bytes& message) { ASSERT_EQ(sender_.SendPaced(message.data(), message.size()), 0); }
    // Both ways with a port of another client's.
    void Join(int client, int port) {
        ASSERT_EQ(snd_seq_connect_to(seq_.get(), port_, client, port), 0);
        ASSERT_EQ(snd_seq_connect_from(seq_.get(), port_, client, port), 0);
    }
    // Removes the connections of the ports that read from it, as a patch bay
    // program would, the port staying.
    void DisconnectReaders() {
        snd_seq_query_subscribe_t* query;
        snd_seq_query_subscribe_alloca(&query);
        const snd_seq_addr_t self{static_cast<unsigned char>(snd_seq_client_id(seq_.get())),
                                  static_cast<unsigned char>(port_)};
        snd_seq_query_subscribe_set_root(query, &self);
        snd_seq_query_subscribe_set_type(query, SND_SEQ_QUERY_SUBS_READ);
        snd_seq_query_subscribe_set_index(query, 0);
        std::vector<snd_seq_addr_t> readers;
        while (snd_seq_query_port_subscribers(seq_.get(), query) >= 0) {
            readers.push_back(*snd_seq_query_subscribe_get_addr(query));
            snd_seq_query_subscribe_set_index(query, snd_seq_query_subscribe_get_index(query) + 1);
        }
        ASSERT_FALSE(readers.empty());
        for (const snd_seq_addr_t& reader : readers)
            ASSERT_EQ(snd_seq_disconnect_to(seq_.get(), port_, reader.client, reader.port), 0);
    }

private:
    void Read() {
        pollfd fd{};
        snd_seq_poll_descriptors(seq_.get(), &fd, 1, POLLIN);
        if (poll(&fd, 1, 20) <= 0) return;
        snd_seq_event_t* event = nullptr;
        while (snd_seq_event_input(seq_.get(), &event) >= 0) {
            if (event->type == SND_SEQ_EVENT_SYSEX) {
                Keep(static_cast<const std::uint8_t*>(event->data.ext.ptr), event->data.ext.len);
                continue;
            }
            std::uint8_t bytes[16];
            const long count = snd_midi_event_decode(decoder_, bytes, sizeof bytes, event);
            if (count > 0) Keep(bytes, static_cast<std::size_t>(count));
        }
    }

    midi::alsa::SeqClient seq_;
    int port_ = -1;
    snd_midi_event_t* decoder_ = nullptr;
    midi::alsa::SeqSender sender_;
};

// The raw MIDI side of snd-virmidi's first port: the unit behind a USB
// interface, whose driver gives the sequencer port the editor opens.
class RawUnit : public UnitSide {
public:
    RawUnit() {
        if (snd_rawmidi_open(&in_, nullptr, kDevice, SND_RAWMIDI_NONBLOCK) < 0 ||
            snd_rawmidi_open(nullptr, &out_, kDevice, 0) < 0)
            throw std::runtime_error("cannot open the raw MIDI port " + std::string(kDevice));
        StartReading([this] { Read(); });
    }
    ~RawUnit() override {
        StopReading();
        snd_rawmidi_close(in_);
        snd_rawmidi_close(out_);
    }

    void Send(const Bytes& message) override {
        ASSERT_EQ(snd_rawmidi_write(out_, message.data(), message.size()), static_cast<ssize_t>(message.size()));
    }

private:
    static constexpr const char* kDevice = "hw:VirMIDI,0";

    void Read() {
        pollfd fd{};
        snd_rawmidi_poll_descriptors(in_, &fd, 1);
        if (poll(&fd, 1, 20) <= 0) return;
        std::uint8_t bytes[4096];
        for (ssize_t n; (n = snd_rawmidi_read(in_, bytes, sizeof bytes)) > 0;) Keep(bytes, static_cast<std::size_t>(n));
    }

    snd_rawmidi_t* in_ = nullptr;
    snd_rawmidi_t* out_ = nullptr;
};

// The editor's side: the device layer, over the program's ALSA service or,
// when asked, RtMidi's.
class AlsaDevice : public ::testing::Test {
protected:
    testing::CapturingLog log;
    testing::RecordingDisplay display;
    std::optional<midi::RtMidiBackend> rtMidi;

    void SetUp() override {
        const char* service = std::getenv("TW_ALSA_SERVICE");
        if (service && std::string(service) == "rtmidi") {
            rtMidi.emplace();
            midi::SetBackend(&*rtMidi);
        }
        MidiInit();
    }
    void TearDown() override {
        // What the device layer logged says why a case failed.
        if (HasFailure())
            for (const std::string& line : log.lines) std::printf("log: %s\n", line.substr(0, 200).c_str());
        MidiClose();
        MidiInit();
        midi::SetBackend(nullptr);
    }

    // Opens the pair whose name holds part: its full name.
    std::string Open(const std::string& part) {
        for (const std::string& name : ListDevices())
            if (name.find(part) != std::string::npos) {
                const Result opened = MidiOpen(name);
                EXPECT_TRUE(opened.Ok()) << Describe(opened, name);
                return name;
            }
        ADD_FAILURE() << "no device named " << part;
        return {};
    }

    // The SysEx bytes queued since the last call, once at least count have
    // come (or the wait is over).
    static Bytes Received(std::size_t count) {
        Bytes got;
        const Clock::time_point deadline = Clock::now() + kWait;
        while (got.size() < count && Clock::now() < deadline) {
            ReceivedData data = DequeueData();
            if (data.bytes)
                got.insert(got.end(), data.bytes.get(), data.bytes.get() + data.count);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return got;
    }

    using ErrorList = std::vector<std::pair<int, std::string>>;
    // The errors reported since the last call.
    ErrorList Errors() {
        ShowMidiReports();
        return std::exchange(display.errors, {});
    }
    // The same, once there are any (or the wait is over).
    ErrorList ErrorsOnceAny() {
        const Clock::time_point deadline = Clock::now() + kWait;
        ErrorList errors;
        while ((errors = Errors()).empty() && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return errors;
    }
};

// Both bytes lists in full would flood the console: their sizes and the
// first place they differ.
::testing::AssertionResult SameBytes(const Bytes& expected, const Bytes& got) {
    if (expected == got) return ::testing::AssertionSuccess();
    const auto diff = std::mismatch(expected.begin(), expected.end(), got.begin(), got.end());
    return ::testing::AssertionFailure() << "expected " << expected.size() << " bytes, got " << got.size()
                                         << ", first difference at byte " << (diff.first - expected.begin());
}

struct Case {
    const char* name;
    std::vector<Bytes> messages;
};

std::vector<Case> Cases() {
    const PatchBankData bank = sim::BuiltInPatterns();
    std::vector<Bytes> dumps;
    for (int n = 0; n < kBankSize; ++n) dumps.push_back(ProgramDumpMessage(static_cast<std::uint8_t>(n), bank[n]));
    const Bytes bankDump = BankDumpMessage(bank);
    return {
        {"Request", {DataRequestMessage(PROG_ALL)}},
        {"ProgramDump", {dumps[42]}},
        {"BankDump", {bankDump}},
        {"ProgramDumpWithRealTime", {WithRealTime(dumps[7])}},
        {"BankDumpWithRealTime", {WithRealTime(bankDump)}},
        {"HundredDumpsInARow", dumps},
    };
}

struct Route {
    const char* name;
    const char* port;  // part of the device's name
    std::unique_ptr<UnitSide> (*unit)();
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
void PrintTo(const Route& r, std::ostream* os) { *os << r.name; }

const Route kRoutes[] = {
    {"ClientToClient", "Midi Through", [] {
         auto unit = std::make_unique<SeqUnit>("Stand-in unit");
         unit->Join(14, 0);  // the "Midi Through" port snd-seq-dummy makes
         return std::unique_ptr<UnitSide>(std::move(unit));
     }},
    {"RawMidiPort", "VirMIDI 0-0", [] { return std::unique_ptr<UnitSide>(std::make_unique<RawUnit>()); }},
};

class Exchange : public AlsaDevice, public ::testing::WithParamInterface<std::tuple<Route, Case>> {
protected:
    const Route& route = std::get<0>(GetParam());
    const Case& example = std::get<1>(GetParam());
    Bytes all;  // the case's messages one after the other

    void SetUp() override {
        AlsaDevice::SetUp();
        for (const Bytes& m : example.messages) all.insert(all.end(), m.begin(), m.end());
    }
};

TEST_P(Exchange, FromTheUnit) {
    const std::unique_ptr<UnitSide> unit = route.unit();
    Open(route.port);
    const std::uint32_t shortBefore = GetMidiCounts().msg;
    for (const Bytes& m : example.messages) unit->Send(m);
    const Bytes expected = WithoutRealTime(all);
    EXPECT_TRUE(SameBytes(expected, Received(expected.size())));
    EXPECT_EQ(GetMidiCounts().msg - shortBefore, RealTimeCount(all));
    EXPECT_EQ(Errors(), (ErrorList{}));
}

TEST_P(Exchange, ToTheUnit) {
    const std::unique_ptr<UnitSide> unit = route.unit();
    Open(route.port);
    for (const Bytes& m : example.messages) ASSERT_EQ(SendSysEx(m.data(), m.size()), 0);
    const Bytes got = unit->Take(all.size());
    EXPECT_TRUE(SameBytes(WithoutRealTime(all), WithoutRealTime(got)));
    EXPECT_EQ(RealTimeCount(got), RealTimeCount(all));
    EXPECT_EQ(Errors(), (ErrorList{}));
}

INSTANTIATE_TEST_SUITE_P(Routes, Exchange, ::testing::Combine(::testing::ValuesIn(kRoutes), ::testing::ValuesIn(Cases())),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name;
                         });

// The simulator on ALSA as the unit, its bank dump in one event (as software
// sends it) and at the wire rate in 256-byte events (as an interface's driver
// gives it): a Bank Read, then a Bank Write of the programs in reverse.
class WithTheSimulator : public AlsaDevice, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(WithTheSimulator, BankReadAndWrite) {
    std::vector<std::string> args{"--alsa"};
    args.insert(args.end(), GetParam().begin(), GetParam().end());
    testing::SimProcess sim(args);
    ASSERT_TRUE(sim.Ready()) << sim.Error();
    Open("tonewright-sim");
    const PatchBankData bank = sim::BuiltInPatterns();
    const Bytes request = DataRequestMessage(PROG_ALL);
    ASSERT_EQ(SendSysEx(request.data(), request.size()), 0);
    EXPECT_TRUE(SameBytes(BankDumpMessage(bank), Received(kBankDumpSize)));

    for (int n = 0; n < kBankSize; ++n) {
        const Bytes dump = ProgramDumpMessage(static_cast<std::uint8_t>(n), bank[kBankSize - 1 - n]);
        ASSERT_EQ(SendSysEx(dump.data(), dump.size()), 0);
    }
    ASSERT_TRUE(sim.WaitFor("program dump 99, stored"));
    for (int n = 0; n < kBankSize; ++n) {
        testing::SimProcess::Image image{};
        EncodeImage(bank[kBankSize - 1 - n], image.data());
        EXPECT_EQ(sim.Memory(n), image) << "program " << n;
    }
    EXPECT_EQ(Errors(), (ErrorList{}));
}

INSTANTIATE_TEST_SUITE_P(Sending, WithTheSimulator,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--wire-rate"}),
                         [](const auto& test) { return test.param.empty() ? "OneEvent" : "WireRate"; });

// An event larger than the whole input pool cannot be taken: the kernel drops
// it and, at the next read, what had come meanwhile. The device layer says so.
TEST_F(AlsaDevice, EventsDroppedForWantOfRoomAreReported) {
    SeqUnit unit("Loud unit");
    Open("Loud unit");
    Bytes huge(60000, 0x11);
    huge.front() = 0xF0;
    huge.back() = 0xF7;
    EXPECT_EQ(unit.SendEvent(huge), -ENOMEM);
    unit.Send(DataRequestMessage(0));  // the read that finds the loss
    EXPECT_EQ(ErrorsOnceAny(), (ErrorList{
                          {midi::MMSYSERR_NOMEM, "MIDI input lost events: the ALSA sequencer's input pool was full"}}));
}

// A unit's port that goes away is not the input's to report: the port watch
// tells of it and the device session reports the loss, once. The ports'
// count moves, the pair is no longer listed, and no dump that did not come
// whole is held.
class PortGone : public AlsaDevice {
protected:
    std::unique_ptr<SeqUnit> unit = std::make_unique<SeqUnit>("Leaving unit");

    void ExpectToldAsTheLossAlone(std::uint64_t changesBefore) {
        const Clock::time_point deadline = Clock::now() + kWait;
        while (MidiPortChanges() == changesBefore && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_NE(MidiPortChanges(), changesBefore);
        RelistDevices();
        EXPECT_FALSE(MidiPairListed());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // for a report that should not come
        EXPECT_EQ(Errors(), (ErrorList{}));
        for (ReceivedData data; (data = DequeueData()).bytes;) EXPECT_LT(data.count, kBankDumpSize);
        EXPECT_TRUE(MidiClose().Ok());
    }
};

TEST_F(PortGone, WhileTheUnitSends) {
    Open("Leaving unit");
    const std::uint64_t changes = MidiPortChanges();
    unit->SendPaced(BankDumpMessage(sim::BuiltInPatterns()));
    std::this_thread::sleep_for(std::chrono::seconds(1));  // a fifth of it on its way
    unit.reset();
    ExpectToldAsTheLossAlone(changes);
}

// A send after the port went fails with the device layer's code; the session
// takes that as a sign to look at the ports.
TEST_F(PortGone, WhileTheEditorSends) {
    Open("Leaving unit");
    const std::uint64_t changes = MidiPortChanges();
    const Bytes dump = BankDumpMessage(sim::BuiltInPatterns());
    std::thread leave([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_LT(unit->Take(0).size(), dump.size());
        unit.reset();
    });
    EXPECT_EQ(SendSysEx(dump.data(), dump.size()), 0);
    leave.join();
    const Bytes request = DataRequestMessage(0);
    EXPECT_EQ(SendSysEx(request.data(), request.size()), midi::MMSYSERR_NODRIVER);
    ExpectToldAsTheLossAlone(changes);
}

// The port stays and another program removes the connection the input reads
// through: the input says so, once, since no port went that the session
// would report.
TEST_F(AlsaDevice, ConnectionRemovedWhileThePortStaysIsReported) {
    SeqUnit unit("Staying unit");
    Open("Staying unit");
    unit.DisconnectReaders();
    EXPECT_EQ(ErrorsOnceAny(), (ErrorList{{midi::MMSYSERR_NODRIVER,
                                           "MIDI input disconnected: its connection to the device was removed"}}));
    RelistDevices();
    EXPECT_TRUE(MidiPairListed());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Errors(), (ErrorList{}));
    EXPECT_TRUE(MidiClose().Ok());
}

}  // namespace
}  // namespace tw
