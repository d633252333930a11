/*
 * Applies the chosen faults to messages on their way from the simulated unit to the link. A
 * message enters at Send, where the faults of answers act (silent, garbage, late), and reaches
 * Transmit at once or, when held, from Pump; there drop, corrupt and realtime act on whatever is
 * about to leave. Options and typed commands both end in FaultSettings::Set. Late answers and
 * active sensing depend on Pump being called often.
 */
#include "tools/sim/Faults.h"

#include <charconv>

#include "sysex/SysEx.h"

namespace tw::sim {

const char* const kFaultHelp =
    "Faults, for trying the editor on a bad line; each is an option too, set from\n"
    "the start (--drop N, --late MS, --corrupt; --silent, --garbage, --realtime,\n"
    "--sensing for on):\n"
    "  drop N           drop the next N messages it would send (0: none)\n"
    "  silent on|off    answer no request\n"
    "  garbage on|off   answer each request with a message that is no dump of the\n"
    "                   unit's, as another device would (F0 7D 00 01 02 F7)\n"
    "  late MS          answer requests MS milliseconds late (0: at once)\n"
    "  corrupt          change the first data byte of the next dump it sends\n"
    "  realtime on|off  put clock (F8) and active sensing (FE) bytes inside the\n"
    "                   dumps it sends, one every 100 bytes\n"
    "  sensing on|off   send active sensing (FE) every 300 ms\n";

namespace {

constexpr auto kSensingPeriod = std::chrono::milliseconds(300);
constexpr std::uint8_t kActiveSensing = 0xFE;
constexpr std::uint8_t kClock = 0xF8;
constexpr std::size_t kHeaderBytes = 7;      // SOX to the program number
constexpr std::size_t kRealTimeEvery = 100;  // bytes of the dump between two real-time bytes

// SysEx of the non-commercial ID: no unit's message.
const Message kGarbage{SOX, 0x7D, 0x00, 0x01, 0x02, EOX};

// The size is tested first, so m[5] exists. More than 8 bytes also means at least one byte between
// header and end, which Transmit relies on when it changes byte 7.
bool IsDump(const Message& m) { return m.size() > kHeaderBytes + 1 && m[0] == SOX && m[5] == OP_DATA_DUMP; }

// Clock and active sensing by turns, one before the first data byte and one
// every kRealTimeEvery bytes after it, as a unit sending them meanwhile would.
Message WithRealTime(const Message& m) {
    Message out;
    out.reserve(m.size() + m.size() / kRealTimeEvery + 1);
    bool clock = true;
    for (std::size_t i = 0; i < m.size(); ++i) {
        // For a 155-byte dump this holds at i = 7 and i = 107: F8 goes before the first data byte,
        // FE 100 bytes further on, and 157 bytes come out, just what was reserved.
        if (i % kRealTimeEvery == kHeaderBytes) {
            out.push_back(clock ? kClock : kActiveSensing);
            clock = !clock;
        }
        out.push_back(m[i]);
    }
    return out;
}

// Takes the whole word or nothing: "3x", "-1", an empty word and a number too large for int are
// refused. n may have changed even then, so callers must look at the result first.
bool Number(const std::string& word, int& n) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    return ec == std::errc() && end == word.data() + word.size() && n >= 0;
}

bool Switch(const std::string& word, bool& on) {
    if (word != "on" && word != "off") return false;
    on = word == "on";
    return true;
}

}  // namespace

bool FaultSettings::Set(const std::string& command, const std::string& argument) {
    int n = 0;
    // With a bad number the branch is not entered, and "drop x" ends in the last return, which
    // gives false and leaves the settings as they were.
    if (command == "drop" && Number(argument, n)) {
        drop = n;
    } else if (command == "late" && Number(argument, n)) {
        late = std::chrono::milliseconds(n);
    } else if (command == "corrupt" && argument.empty()) {
        corrupt = true;
    } else {
        return (command == "silent" && Switch(argument, silent)) ||
               (command == "garbage" && Switch(argument, garbage)) ||
               (command == "realtime" && Switch(argument, realTime)) ||
               (command == "sensing" && Switch(argument, sensing));
    }
    return true;
}

bool SetFaultOption(int argc, char** argv, int& i, FaultSettings& settings) {
    const std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) return false;
    const std::string name = arg.substr(2);
    if (name == "drop" || name == "late") {
        // i moves only once the value is accepted, so on false it still points at the option.
        if (i + 1 >= argc || !settings.Set(name, argv[i + 1])) return false;
        ++i;
        return true;
    }
    // The other options are switches, so "--silent" acts as the command "silent on". An unknown
    // name gives false.
    return settings.Set(name, name == "corrupt" ? "" : "on");
}

void Faults::Send(Outgoing out, bool answer) {
    // silent comes first and wins over the other two. garbage comes before late, so a garbage
    // answer can be late as well.
    if (answer && settings_.silent) return NotSent(out, "silent");
    if (answer && settings_.garbage) out = {kGarbage, "garbage in place of " + out.label};
    if (answer && settings_.late.count() > 0) {
        held_.emplace_back(Clock::now() + settings_.late, std::move(out));
        return;
    }
    Transmit(std::move(out));
}

void Faults::Pump() {
    const Clock::time_point now = Clock::now();
    // Only the front is looked at, so held answers keep their order: one held for 5000 ms also
    // keeps back a later one held for 100 ms.
    while (!held_.empty() && held_.front().first <= now) {
        Transmit(std::move(held_.front().second));
        held_.pop_front();
    }
    if (settings_.sensing && now >= nextSensing_) {
        link_.Send({kActiveSensing}, "active sensing");
        // Counted from now and not from the last due time, so a slow caller gets no burst of bytes
        // to catch up.
        nextSensing_ = now + kSensingPeriod;
    }
}

void Faults::Transmit(Outgoing out) {
    // Comes before corrupt, so a dropped dump does not use up the single change.
    if (settings_.drop > 0) {
        --settings_.drop;
        return NotSent(out, "dropped");
    }
    // Must come before the real-time bytes go in: after that, byte 7 is the inserted clock byte
    // and no longer data.
    if (IsDump(out.bytes) && settings_.corrupt) {
        settings_.corrupt = false;
        out.bytes[kHeaderBytes] ^= 0x01;  // stays a data byte
        out.label += ", first data byte changed";
    }
    if (IsDump(out.bytes) && settings_.realTime) {
        out.bytes = WithRealTime(out.bytes);
        out.label += ", with real-time bytes";
    }
    link_.Send(std::move(out.bytes), std::move(out.label));
}

// The link never sees such a message and so cannot report it; this line takes the place of its TX
// report.
void Faults::NotSent(const Outgoing& out, const char* why) {
    print_("TX " + std::to_string(out.bytes.size()) + " bytes, " + out.label + ": not sent, " + why);
}

}  // namespace tw::sim
