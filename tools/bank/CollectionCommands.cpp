/*
 * Carries out the collection commands: RunCollection checks the subcommand and its operand count,
 * opens the database, and hands the open collection to one function per subcommand. These print
 * tab-separated rows to out and return the exit status, with failures on err. Bad usage returns 2
 * before the database is opened and prints nothing, because the caller adds the usage text.
 */
#include "tools/bank/CollectionCommands.h"

#include <charconv>
#include <memory>

#include "collection/Collection.h"
#include "collection/Fingerprint.h"
#include "collection/Import.h"
#include "patch/Config.h"
#include "tools/bank/BankFormat.h"

namespace tw::bank {

namespace {

using namespace tw::collection;

int Failed(std::FILE* err, const Result& r, const std::string& subject) {
    std::fprintf(err, "tonewright-bank: %s\n", Describe(r, subject).c_str());
    return 1;
}

// Takes an int and checks both ends, so a negative value gives "unknown" too instead of indexing
// before the table.
const char* ConfigText(int config) { return config >= 0 && config < kConfigCount ? kConfigNames[config] : "unknown"; }

int ImportCommand(Collection& c, const std::vector<std::string>& paths, std::FILE* out, std::FILE* err) {
    // The report is printed before its failure is looked at, so the counts appear even when the
    // import broke off. Skipped files are rows of the output and do not change the status.
    const ImportReport report = Import(c, std::vector<std::filesystem::path>(paths.begin(), paths.end()));
    for (const SkippedFile& s : report.skipped) std::fprintf(out, "skipped\t%s\t%s\n", s.path.c_str(), s.reason.c_str());
    std::fprintf(out, "files added\t%d\nnew versions\t%d\nunchanged\t%d\nbanks added\t%d\n", report.filesAdded,
                 report.filesChanged, report.filesUnchanged, report.banksAdded);
    return report.failure.Ok() ? 0 : Failed(err, report.failure, c.Path().string());
}

int FindCommand(Collection& c, const std::string& text, std::FILE* out) {
    const PatchFilter filter{.text = text};
    // The number of matches is passed as the row limit, so this one call fetches them all and no
    // paging is needed.
    for (const PatchRow& r : c.FindPatches(filter, 0, static_cast<int>(c.CountPatches(filter))))
        std::fprintf(out, "%s\t%s\t%lld\t%s\t%02d\t%s\t%d\n", r.name.c_str(), ConfigText(r.config),
                     static_cast<long long>(r.bank), r.bankName.c_str(), r.slot, r.date.c_str(), r.sameSound);
    return 0;
}

// Prints a row for each place a sound is held and repeats the fingerprint in the first column, so
// a script can group the rows by it.
int DupesCommand(Collection& c, std::FILE* out) {
    for (const SoundGroup& g : c.Duplicates())
        for (const SoundPlace& p : g.places)
            std::fprintf(out, "%s\t%s\t%lld\t%s\t%02d\n", HexText(g.fingerprint).c_str(), p.name.c_str(),
                         static_cast<long long>(p.bank), p.bankName.c_str(), p.slot);
    return 0;
}

// The first column is the bank number that the export command takes.
int ListCommand(Collection& c, std::FILE* out) {
    for (const BankInfo& b : c.Banks())
        std::fprintf(out, "%lld\t%s\t%d\t%s\t%d\t%s\t%s\n", static_cast<long long>(b.id), KindName(b.kind), b.version,
                     b.date.c_str(), b.slotCount, b.name.c_str(), b.path.c_str());
    return 0;
}

int ExportCommand(Collection& c, const std::string& bankText, const std::string& file, std::FILE* out,
                  std::FILE* err) {
    long long id = 0;
    const char* end = bankText.data() + bankText.size();
    const auto parsed = std::from_chars(bankText.data(), end, id);
    // All three tests are needed: ptr finds trailing text as in "12x", ec finds an empty word or a
    // number too large, and only then is id good enough to look up.
    if (parsed.ptr != end || parsed.ec != std::errc{} || !c.Bank(id)) {
        std::fprintf(err, "tonewright-bank: no bank %s in the collection (collection list gives their numbers)\n",
                     bankText.c_str());
        return 1;
    }
    PatchBankData bank;
    InitPatchBank(bank);
    // Only the slots the collection holds for this bank are replaced; the others keep what
    // InitPatchBank gave them, so the file written is still a full bank.
    for (const auto& [slot, record] : c.BankSlots(id)) bank[slot] = record;
    std::string problem;
    // The name is not checked earlier, so an unknown extension is refused by WriteBank and gives
    // status 1, not 2.
    if (!WriteBank(FormatOf(file), file, bank, problem)) {
        std::fprintf(err, "tonewright-bank: %s: %s\n", file.c_str(), problem.c_str());
        return 1;
    }
    std::fprintf(out, "exported\t%lld\t%s\n", id, file.c_str());
    return 0;
}

}  // namespace

int RunCollection(const std::vector<std::string>& words, const std::string& database, std::FILE* out,
                  std::FILE* err) {
    const std::string command = words.empty() ? "" : words[0];
    const std::size_t operands = words.empty() ? 0 : words.size() - 1;
    const bool known = (command == "import" && operands >= 1) || (command == "find" && operands == 1) ||
                       (command == "dupes" && operands == 0) || (command == "list" && operands == 0) ||
                       (command == "export" && operands == 2);
    // Everything below relies on this test: words[1] and words[2] exist where they are used, and
    // the last return can only mean export.
    if (!known) return 2;
    const std::filesystem::path path = database.empty() ? DefaultCollectionPath() : std::filesystem::path(database);
    std::unique_ptr<Collection> c;
    std::string notice;
    if (Result r = Collection::Open(path, c, notice); !r.Ok()) return Failed(err, r, path.string());
    // A notice comes with a successful open, so it is passed on and the command still runs.
    if (!notice.empty()) std::fprintf(err, "tonewright-bank: %s\n", notice.c_str());
    if (command == "import") return ImportCommand(*c, {words.begin() + 1, words.end()}, out, err);
    if (command == "find") return FindCommand(*c, words[1], out);
    if (command == "dupes") return DupesCommand(*c, out);
    if (command == "list") return ListCommand(*c, out);
    return ExportCommand(*c, words[1], words[2], out, err);
}

}  // namespace tw::bank
