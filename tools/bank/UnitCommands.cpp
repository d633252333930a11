/*
 * Carries the unit's commands over MIDI: each builds a plan of messages, opens a Unit for the
 * device pair and lets Unit::Run drive the plan to its end. Run joins the send queue, the received
 * data and the Exchange that judges them, and returns an empty string or the line that says what
 * failed. A read turns the answer into a file; both writes go through Write, which can add a
 * read-back and compare it. Files are loaded before the device is opened and saved only after a
 * usable answer.
 */
#include "tools/bank/UnitCommands.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "files/PatchFile.h"
#include "midi/Exchange.h"
#include "midi/Midi.h"
#include "midi/PortNames.h"
#include "midi/SendQueue.h"
#include "midi/SysExOut.h"
#include "patch/PatchBank.h"
#include "sysex/Messages.h"
#include "sysex/ProcessSysEx.h"
#include "sysex/ReadBack.h"
#include "sysex/SysEx.h"
#include "tools/bank/BankFormat.h"

namespace tw::bank {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The pause between two rounds of Run's loop.
constexpr auto kPoll = 2ms;
// What the unit is given to store a dump before the next message starts, as
// the editor gives it unless told otherwise.
constexpr auto kWriteGap = 100ms;
// How often a transfer looks whether its device is still there: a port that
// goes away takes what is sent to it without a word.
constexpr auto kLookEvery = 1s;
constexpr int kProgressEvery = 10;  // programs between Bank Write's progress lines

std::string N(int n) { return std::to_string(n); }

void Say(std::FILE* err, const std::string& line) { std::fprintf(err, "tonewright-bank: %s\n", line.c_str()); }

int Fail(std::FILE* err, const std::string& line) {
    Say(err, line);
    return 1;
}

// Names are matched with SameName, not character by character, so that rule decides what counts as
// the same device.
bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&name](const std::string& n) { return midi::SameName(n, name); });
}

// The device pair one command talks to, open from Open until it goes.
class Unit {
public:
    Unit(std::string device, std::FILE* err) : device_(std::move(device)), err_(err) {}
    // Waiting messages are dropped before the ports close. This runs after a failed Open as well.
    ~Unit() {
        sends_.Clear();
        MidiClose();
    }

    // On false the reason is already on err and status is 1, so the caller only has to return it.
    bool Open(int& status) {
        MidiInit();
        tw::ListDevices();
        if (const Result opened = MidiOpen(device_); !opened.Ok()) {
            status = Fail(err_, device_ + ": cannot be opened: " + opened.reason +
                                    " (tonewright-bank devices lists the devices)");
            return false;
        }
        return true;
    }

    // Runs the plan to its end; progress hears of each message as it goes
    // out. "" when it ended as planned, else the line that says why not.
    std::string Run(ExchangePlan plan, const std::string& asked, const std::function<void(int sent)>& progress = {}) {
        // Each round goes in a fixed order: reports of earlier sends, the messages now due, the
        // clock, then the data received. The exchange decides from these when it has ended; this
        // loop only carries things to and from it.
        Exchange exchange(std::move(plan));
        Clock::time_point nextLook = Clock::now() + kLookEvery;
        std::vector<SendQueue::Id> handed;  // a run before may still report one of its own
        for (int told = 0; !exchange.Ended(); std::this_thread::sleep_for(kPoll)) {
            for (const SendQueue::Report& report : sends_.TakeReports())
                if (std::find(handed.begin(), handed.end(), report.id) != handed.end())
                    exchange.Reported(report.code, report.at);
            // Next gives nothing once no message is due, so one round can hand over several. The
            // ids are kept so that the reports can be matched in later rounds.
            while (std::optional<OutMessage> message = exchange.Next())
                handed.push_back(sends_.Send(std::move(*message)));
            exchange.Poll();
            // Takes everything that has arrived, until an empty item shows that the queue is
            // drained.
            for (ReceivedData received = DequeueData(); received.bytes; received = DequeueData())
                exchange.Offer(received.bytes.get(), received.count);
            while (progress && told < exchange.Sent()) progress(++told);
            if (Clock::now() >= nextLook) {
                if (!Present()) {
                    sends_.Clear();
                    return Gone();
                }
                nextLook = Clock::now() + kLookEvery;
            }
        }
        sends_.Clear();  // what a failed send left waiting
        switch (exchange.Current()) {
        case Exchange::State::NotSent:
            // Sent counts the messages that went out, so the one that failed is the next: after 4
            // of 101 the line names message 5.
            return device_ + ": message " + N(exchange.Sent() + 1) + " of " + N(exchange.Steps()) +
                   " not sent: " + SendFailureReason(exchange.Code());
        case Exchange::State::NoAnswer: {
            // Looks once more, since the device may have gone after the last regular look; silence
            // would then be blamed on the unit's settings.
            if (!Present()) return Gone();
            char seconds[16];
            std::snprintf(seconds, sizeof seconds, "%.1f",
                          std::chrono::duration<double>(exchange.AnswerWait()).count());
            return device_ + ": no answer from the unit to " + asked + " within " + seconds +
                   " s (is it connected both ways, with SysEx on?)";
        }
        default:
            // Set only when the run ended as planned, so Answer is to be read only after Run has
            // returned an empty string.
            answer_ = exchange.Answer();
            return {};
        }
    }

    const std::vector<std::uint8_t>& Answer() const { return answer_; }
    const std::string& Device() const { return device_; }

private:
    // Whether the ports open are still listed.
    bool Present() {
        // ListDevices is called to renew the lists that the next line searches. Both directions
        // must still be there; losing one of the pair counts as gone.
        const std::string out = MidiDeviceName(), in = MidiInDeviceName();
        tw::ListDevices();
        return Listed(MidiOutNames(), out) && Listed(MidiInNames(), in);
    }

    std::string Gone() const { return device_ + ": the device went away (unplugged, or its program ended)"; }

    std::string device_;
    std::FILE* err_;
    std::vector<std::uint8_t> answer_;
    SendQueue sends_;
};

using Step = std::function<OutMessage()>;

Step Request(std::uint8_t program) {
    // The message is made when the exchange calls the step, not when the plan is built.
    return [program] { return DataRequestOut(program); };
}

using Written = std::shared_ptr<const PatchBankData>;

Step Dump(const Written& written, std::uint8_t program) {
    // The step holds its own share of the bank, so the patches live as long as any step that may
    // still send them.
    return [written, program] { return PatchOut((*written)[program], program); };
}

// The line for the programs read back other than written; "" when none.
std::string Differences(const std::string& device, const std::vector<int>& differ) {
    if (differ.empty()) return {};
    if (differ.size() == 1)
        return device + ": program " + N(differ[0]) + " as read back from the unit differs from what was written";
    return device + ": " + N(static_cast<int>(differ.size())) +
           " programs as read back from the unit differ from what was written: " + ProgramRanges(differ);
}

// Sends the plan's dumps of written and, when verify is on, reads back
// program (one, or PROG_ALL; what names it) and compares it.
int Write(Unit& unit, ExchangePlan plan, const Written& written, std::uint8_t program, bool verify,
          const std::string& what, const std::function<void(int)>& progress, std::FILE* err) {
    plan.gap = kWriteGap;
    // Counted before the read-back request is added, so that told can tell the dumps from the
    // request.
    const int dumps = static_cast<int>(plan.messages.size());
    if (verify) {
        plan.messages.push_back(Request(program));
        plan.answer = program;
    }
    const auto told = [&](int sent) {
        // For a bank, counts 1 to 100 are dumps and go to progress, and 101 is the request; for
        // one patch the request is number 2. Without verify the count never passes dumps.
        if (sent <= dumps && progress) progress(sent);
        if (sent == dumps + 1) Say(err, "reading back " + what);
    };
    if (std::string failure = unit.Run(std::move(plan), "the read-back of " + what, told); !failure.empty())
        return Fail(err, failure);
    if (!verify) return 0;
    // Compared with the same shared bank the dumps were made from, so nothing can have changed in
    // between.
    const std::vector<int> differ =
        DifferingPrograms(*written, program, unit.Answer().data(), unit.Answer().size());
    if (std::string failure = Differences(unit.Device(), differ); !failure.empty()) return Fail(err, failure);
    Say(err, "verified: the unit holds what was written");
    return 0;
}

}  // namespace

int ListUnitDevices(std::FILE* out) {
    MidiInit();
    for (const std::string& name : tw::ListDevices()) std::fprintf(out, "%s\n", name.c_str());
    // An empty list is no failure; the status is 0 either way.
    return 0;
}

int ReadBankFromUnit(const std::string& device, const std::string& path, std::FILE* err) {
    const BankFormat format = FormatOf(path);
    Unit unit(device, err);
    int status = 0;
    if (!unit.Open(status)) return status;
    Say(err, "asking " + device + " for the bank");
    if (std::string failure =
            unit.Run({.messages = {Request(PROG_ALL)}, .answer = PROG_ALL}, "the request for the bank");
        !failure.empty())
        return Fail(err, failure);
    PatchBankData bank;
    InitPatchBank(bank);
    // Another kind of dump is refused: only a whole bank may become the file. The path has not
    // been touched up to here.
    if (ProcessSysEx(bank, unit.Answer().data(), unit.Answer().size()).kind != StoredDump::Kind::Bank)
        return Fail(err, device + ": the unit's bank dump could not be read");
    std::string problem;
    if (!WriteBank(format, path, bank, problem)) return Fail(err, path + ": " + problem);
    Say(err, "received the bank, written to " + path);
    return 0;
}

int WriteBankToUnit(const std::string& device, const std::string& path, bool verify, std::FILE* err) {
    auto bank = std::make_shared<PatchBankData>();
    std::string problem;
    // A file that cannot be read ends the command before the device is opened, so nothing reaches
    // the unit.
    if (!ReadBank(FormatOf(path), path, *bank, problem)) return Fail(err, path + ": " + problem);
    const Written written = bank;
    Unit unit(device, err);
    int status = 0;
    if (!unit.Open(status)) return status;
    ExchangePlan plan;
    for (int n = 0; n < kBankSize; ++n) plan.messages.push_back(Dump(written, static_cast<std::uint8_t>(n)));
    Say(err, "writing " + path + " to memories 0-99 of " + device);
    const auto progress = [err](int sent) {
        // Programs count from 0 and messages from 1: after the tenth message the line reads "sent
        // program 9 (10 of 100)".
        if (sent % kProgressEvery == 0)
            Say(err, "sent program " + N(sent - 1) + " (" + N(sent) + " of " + N(kBankSize) + ")");
    };
    return Write(unit, std::move(plan), written, PROG_ALL, verify, "the bank", progress, err);
}

int ReadPatchFromUnit(const std::string& device, std::uint8_t program, const std::string& path, std::FILE* err) {
    Unit unit(device, err);
    int status = 0;
    if (!unit.Open(status)) return status;
    Say(err, "asking " + device + " for program " + N(program));
    if (std::string failure = unit.Run({.messages = {Request(program)}, .answer = program},
                                       "the request for program " + N(program));
        !failure.empty())
        return Fail(err, failure);
    // The record is filled from the answer and saved only if the dump could be read; a failure
    // leaves the file alone.
    PatchRecord record{};
    if (!ReadProgramDump(unit.Answer().data(), unit.Answer().size(), record))
        return Fail(err, device + ": the unit's dump of program " + N(program) + " could not be read");
    if (const Result saved = SavePatchFile(record, program, path); !saved.Ok())
        return Fail(err, Describe(saved, path));
    Say(err, "received program " + N(program) + ", written to " + path);
    return 0;
}

int WritePatchToUnit(const std::string& device, std::uint8_t program, const std::string& path, bool verify,
                     std::FILE* err) {
    // A whole bank is made for one patch because Dump and the comparison in Write both find a
    // patch by its program number. Only this slot is loaded and sent; the others are never used.
    auto bank = std::make_shared<PatchBankData>();
    InitPatchBank(*bank);
    if (const Result loaded = LoadPatchFile((*bank)[program], path); !loaded.Ok())
        return Fail(err, Describe(loaded, path));
    const Written written = bank;
    Unit unit(device, err);
    int status = 0;
    if (!unit.Open(status)) return status;
    Say(err, "writing " + path + " to memory " + N(program) + " of " + device);
    // The progress function is left empty, which Write allows: one dump needs no progress lines.
    return Write(unit, {.messages = {Dump(written, program)}}, written, program, verify,
                 "program " + N(program), {}, err);
}

}  // namespace tw::bank
