/*
 * Runs one command line of the bank tool: RunBankTool sorts the words into options and operands,
 * then picks the command by its name and its number of operands. Convert, Info, Show and Diff work
 * on files and read them through Read, which reports a failure and sets the exit status; commands
 * for the unit and the collection are passed on to their own functions. Results go to out,
 * failures to err. Each helper that prints an error also returns the exit status that belongs to
 * it, so callers can return its result directly.
 */
#include "tools/bank/BankTool.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>

#include "patch/Config.h"
#include "tools/bank/BankFormat.h"
#include "tools/bank/CollectionCommands.h"
#include "tools/bank/RecordFields.h"
#include "tools/bank/ShownValues.h"
#include "tools/bank/UnitCommands.h"

namespace tw::bank {

namespace {

constexpr const char* kUsage =
    "usage: tonewright-bank convert IN OUT   read IN, write it as OUT\n"
    "       tonewright-bank info FILE        the format and the 100 patches\n"
    "       tonewright-bank show FILE N      patch N (0 to 99) as the editor shows it\n"
    "       tonewright-bank show --raw FILE N   every stored field of patch N\n"
    "       tonewright-bank diff A B         the patches that differ, field by field\n"
    "       tonewright-bank --version        the program's version\n"
    "The unit, through a MIDI device pair:\n"
    "       tonewright-bank devices          the device pairs, one a line\n"
    "       tonewright-bank read DEVICE OUT  Bank Read: the unit's 100 programs into OUT\n"
    "       tonewright-bank write DEVICE IN --yes [--no-verify]\n"
    "                                        Bank Write: IN into memories 0-99, read back\n"
    "                                        and compared unless --no-verify\n"
    "       tonewright-bank read-patch DEVICE N OUT.syx   program N (0 to 99) into OUT.syx\n"
    "       tonewright-bank write-patch DEVICE N IN.syx [--no-verify]\n"
    "                                        IN.syx into memory N, read back and compared\n"
    "The collection of every bank imported or read:\n"
    "       tonewright-bank collection import DIR...   every bank file in DIR and below\n"
    "       tonewright-bank collection find TEXT       the patches whose name holds TEXT\n"
    "       tonewright-bank collection dupes           the sounds held more than once\n"
    "       tonewright-bank collection list            the banks of the collection\n"
    "       tonewright-bank collection export BANK FILE   bank number BANK as FILE\n"
    "The extension gives the format: .tnw (native bank), .bnk (Quadraverb GT\n"
    "bank file), .ssx or .syx (raw SysEx bank dump). DEVICE is a name as devices\n"
    "lists it; the numbers after an ALSA name (\"20:0\") may be left out. The\n"
    "collection is $XDG_DATA_HOME/tonewright/collection.sqlite (else\n"
    "~/.local/share/tonewright/); --collection FILE names another; its output is\n"
    "tab-separated.\n"
    "Progress and failures go to standard error; the exit status is 0 when done,\n"
    "1 when a file or the unit failed, 2 for bad usage.\n";

// Returns 2 so that a caller can end with "return Usage(err)".
int Usage(std::FILE* err) {
    std::fputs(kUsage, err);
    return 2;
}

// The partner of Usage for a file that failed: status 1, one line, and no usage text.
int Fail(std::FILE* err, const std::string& path, const std::string& problem) {
    std::fprintf(err, "tonewright-bank: %s: %s\n", path.c_str(), problem.c_str());
    return 1;
}

// A bank of the command's own, read from path.
bool Read(const std::string& path, PatchBankData& bank, std::FILE* err, int& status) {
    // status is written only on failure; callers start it at 0 and return it when this gives
    // false.
    std::string problem;
    if (ReadBank(FormatOf(path), path, bank, problem)) return true;
    status = Fail(err, path, problem);
    return false;
}

// The byte comes from the file and may lie past the table, so it is checked before it is used as
// an index; the number is then shown instead of a name.
std::string ConfigName(std::uint8_t config) {
    if (config < kConfigCount) return kConfigNames[config];
    return "unknown configuration " + std::to_string(config);
}

int UnknownFormat(const std::string& path, std::FILE* err) {
    std::fprintf(err, "tonewright-bank: %s: unknown format\n", path.c_str());
    return Usage(err);
}

// The output name is checked before the input is read, so a bad one costs no work and counts as
// bad usage, status 2. An input name of unknown format fails in ReadBank instead and gives status
// 1.
int Convert(const std::string& in, const std::string& out, std::FILE* err) {
    const BankFormat outFormat = FormatOf(out);
    if (outFormat == BankFormat::Unknown) return UnknownFormat(out, err);
    PatchBankData bank;
    int status = 0;
    if (!Read(in, bank, err, status)) return status;
    std::string problem;
    if (!WriteBank(outFormat, out, bank, problem)) return Fail(err, out, problem);
    return 0;
}

int Info(const std::string& path, std::FILE* out, std::FILE* err) {
    PatchBankData bank;
    int status = 0;
    if (!Read(path, bank, err, status)) return status;
    std::fprintf(out, "Format: %s\n", FormatName(FormatOf(path)));
    for (int n = 0; n < kBankSize; ++n) {
        const PatchRecord& r = bank[n];
        std::fprintf(out, "%02d  %-14s  %s\n", n, PatchName(r).c_str(), ConfigName(r.QuadConfig).c_str());
    }
    return 0;
}

// The patch number the word gives, 0 to 99; -1, with the usage on err, when
// it gives none.
int PatchNumber(const std::string& number, std::FILE* err) {
    // Starting at -1 lets one test catch several cases: from_chars leaves n alone for an empty
    // word and for a number too large for an int, and both then fail as n < 0. "7x" fails because
    // parsing stops before end; "07" is accepted as 7.
    int n = -1;
    const char* end = number.data() + number.size();
    if (std::from_chars(number.data(), end, n).ptr != end || n < 0 || n >= kBankSize) {
        std::fprintf(err, "tonewright-bank: %s: not a patch number (0 to 99)\n", number.c_str());
        Usage(err);
        return -1;
    }
    return n;
}

// The number is checked before the file is opened, so a bad number gives status 2 even when the
// file is missing too.
int Show(const std::string& path, const std::string& number, bool raw, std::FILE* out, std::FILE* err) {
    const int n = PatchNumber(number, err);
    if (n < 0) return 2;
    PatchBankData bank;
    int status = 0;
    if (!Read(path, bank, err, status)) return status;
    if (raw) {
        for (const RecordField& field : RecordFields())
            std::fprintf(out, "%s = %s\n", field.name, FieldValue(bank[n], field).c_str());
    } else {
        for (const ShownValue& v : ShownValues(bank[n])) std::fprintf(out, "%s = %s\n", v.control.c_str(), v.text.c_str());
    }
    return 0;
}

// Each control whose shown text differs, "was -> is", in the order the
// patches show them; "-" where one side does not show the control.
void DiffShown(const PatchRecord& a, const PatchRecord& b, std::FILE* out) {
    // The map pairs the two texts of a control, while order keeps the sequence in which controls
    // were first met, which the map's sorting would lose. If a shows X=1 and Y=2, and b shows Y=3
    // and Z=4, the lines are X: 1 -> -, Y: 2 -> 3, Z: - -> 4.
    std::map<std::string, std::pair<std::string, std::string>> values;
    std::vector<std::string> order;
    for (const ShownValue& v : ShownValues(a)) {
        values[v.control] = {v.text, "-"};
        order.push_back(v.control);
    }
    for (const ShownValue& v : ShownValues(b)) {
        // A control that a shows too is already in the map, so try_emplace changes nothing and the
        // assignment below replaces its "-". A new one enters with "-" as its old text and goes to
        // the end of order.
        auto [it, added] = values.try_emplace(v.control, "-", v.text);
        if (added) order.push_back(v.control);
        it->second.second = v.text;
    }
    bool any = false;
    for (const std::string& control : order) {
        const auto& [was, is] = values[control];
        if (was == is) continue;
        std::fprintf(out, "  %s: %s -> %s\n", control.c_str(), was.c_str(), is.c_str());
        any = true;
    }
    // Only fields no control of the configuration shows differ: those.
    if (any) return;
    // Without this pass a patch could be listed as different with no hint why, for example when a
    // field differs that belongs to a section its configuration hides.
    for (const RecordField& field : RecordFields()) {
        const std::string was = FieldValue(a, field), is = FieldValue(b, field);
        if (was != is) std::fprintf(out, "  %s (stored): %s -> %s\n", field.name, was.c_str(), is.c_str());
    }
}

int Diff(const std::string& pathA, const std::string& pathB, std::FILE* out, std::FILE* err) {
    PatchBankData a, b;
    int status = 0;
    // B is read only if A could be read, so at most one failure is reported and status belongs to
    // that file.
    if (!Read(pathA, a, err, status) || !Read(pathB, b, err, status)) return status;
    for (int n = 0; n < kBankSize; ++n) {
        // Compares the whole record, reserved bytes included. Where only reserved bytes differ,
        // the patch still gets its heading, with no line below it, since RecordFields leaves those
        // bytes out.
        if (std::memcmp(&a[n], &b[n], sizeof a[n]) == 0) continue;
        std::fprintf(out, "%02d  %s\n", n, PatchName(a[n]).c_str());
        DiffShown(a[n], b[n], out);
    }
    // Finding differences is no failure: the status is 0 whether the banks match or not.
    return 0;
}

int Unknown(const char* what, const std::string& word, std::FILE* err) {
    std::fprintf(err, "tonewright-bank: unknown %s: %s\n", what, word.c_str());
    return Usage(err);
}

}  // namespace

// Options may stand anywhere after the command, and the commands are told apart only once all
// words are sorted. A command with the wrong number of operands matches no branch and ends at the
// usage text.
int RunBankTool(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
    // The diagnostic dumps belong to the editor; a script wants no stray files.
    const std::string command = args.empty() ? "" : args[0];
    if (command == "--help" || command == "-h") {
        std::fputs(kUsage, out);
        return 0;
    }
    if (command == "--version") {
        std::fprintf(out, "tonewright-bank %s\n", TW_VERSION);
        return 0;
    }
    std::vector<std::string> operands;
    bool raw = false, yes = false, verify = true;
    std::string database;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // Each option is accepted only with the command it belongs to; elsewhere it is reported as
        // unknown rather than ignored. A --collection with no word after it ends there too. A lone
        // "-" is an operand, but "-1" is taken for an option, so it never reaches PatchNumber.
        if (args[i] == "--raw" && command == "show")
            raw = true;
        else if (args[i] == "--yes" && command == "write")
            yes = true;
        else if (args[i] == "--no-verify" && (command == "write" || command == "write-patch"))
            verify = false;
        else if (args[i] == "--collection" && command == "collection" && i + 1 < args.size())
            database = args[++i];
        else if (args[i].size() > 1 && args[i][0] == '-')
            return Unknown("option", args[i], err);
        else
            operands.push_back(args[i]);
    }
    if (command == "convert" && operands.size() == 2) return Convert(operands[0], operands[1], err);
    if (command == "devices" && operands.empty()) return ListUnitDevices(out);
    if (command == "read" && operands.size() == 2) {
        // Checked before the unit is asked, so that a long transfer does not end with a file name
        // that cannot be written.
        if (FormatOf(operands[1]) == BankFormat::Unknown) return UnknownFormat(operands[1], err);
        return ReadBankFromUnit(operands[0], operands[1], err);
    }
    if (command == "write" && operands.size() == 2) {
        // This stands before the file is read and the device opened, so without --yes nothing at
        // all has happened yet.
        if (!yes) {
            std::fputs("tonewright-bank: write replaces all 100 programs in the unit; it writes only when "
                       "given --yes\n",
                       err);
            return 2;
        }
        return WriteBankToUnit(operands[0], operands[1], verify, err);
    }
    if ((command == "read-patch" || command == "write-patch") && operands.size() == 3) {
        const int n = PatchNumber(operands[1], err);
        if (n < 0) return 2;
        // PatchNumber has limited n to 0 to 99, so the cast loses nothing.
        const auto program = static_cast<std::uint8_t>(n);
        if (command == "read-patch") return ReadPatchFromUnit(operands[0], program, operands[2], err);
        return WritePatchToUnit(operands[0], program, operands[2], verify, err);
    }
    if (command == "info" && operands.size() == 1) return Info(operands[0], out, err);
    if (command == "show" && operands.size() == 2) return Show(operands[0], operands[1], raw, out, err);
    if (command == "diff" && operands.size() == 2) return Diff(operands[0], operands[1], out, err);
    if (command == "collection") {
        const int status = RunCollection(operands, database, out, err);
        // RunCollection returns 2 without printing anything, so the usage text has to come from
        // here.
        return status == 2 ? Usage(err) : status;
    }
    // Serves only to word the error: a name in this list got here through its operands and needs
    // just the usage text, while another word is named as unknown first. "collection" is not
    // needed, as its branch has already returned. A new command must be added here as well as
    // above.
    static const char* const kCommands[] = {"convert", "info",  "show",       "diff",
                                            "devices", "read", "write", "read-patch", "write-patch"};
    if (!command.empty() && std::none_of(std::begin(kCommands), std::end(kCommands),
                                         [&command](const char* c) { return command == c; }))
        return Unknown(command.rfind('-', 0) == 0 ? "option" : "command", command, err);
    return Usage(err);
}

}  // namespace tw::bank
