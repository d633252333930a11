/*
 * Turns the given paths into a flat list of files, then reads each one, compares its hash with the
 * newest version held for that path, and stores new or changed contents as banks. Stored files
 * gather in one transaction and enter the report and the progress when it is committed, while
 * skipped and unchanged files count as done at once. A file that cannot be read is skipped,
 * whereas a failure of the collection ends the loop.
 */
#include "collection/Import.h"

#include <algorithm>
#include <system_error>

#include "collection/BankFileRead.h"

namespace fs = std::filesystem;

namespace tw::collection {

std::vector<fs::path> FilesToImport(const std::vector<fs::path>& paths, std::vector<SkippedFile>& skipped) {
    std::vector<fs::path> files;
    for (const fs::path& given : paths) {
        std::error_code error;
        // Versions are looked up by this path's text, so different spellings must come to one
        // form: from /b, both x.syx and y/../x.syx become /b/x.syx. Symbolic links are not
        // resolved.
        const fs::path root = fs::absolute(given, error).lexically_normal();
        if (!fs::is_directory(root, error)) {
            files.push_back(root);
            continue;
        }
        const auto options = fs::directory_options::skip_permission_denied;
        std::vector<fs::path> found;
        // increment() sets error afresh, so an entry whose type cannot be read is passed over and
        // the walk goes on. An error in opening or advancing ends it, and the files found before
        // are kept.
        for (auto it = fs::recursive_directory_iterator(root, options, error); !error && it != fs::end(it);
             it.increment(error))
            if (it->is_regular_file(error) && IsCollectionFile(it->path())) found.push_back(it->path());
        if (error) skipped.push_back({root.string(), "cannot read the folder: " + error.message()});
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

namespace {

// Files are stored a batch at a time, one transaction a batch: a commit
// writes again every page its rows touched (the indexes' pages are spread
// over the file), so one a file cost several times the rows themselves.
// A kill or a failure loses the batch not yet committed, which no
// progress told as done and no report counts.
constexpr std::size_t kBatchSlots = 10000;

struct Batch {
    int files = 0, changed = 0, banks = 0;
    std::size_t slots = 0;
};

}  // namespace

ImportReport Import(Collection& collection, const std::vector<fs::path>& paths,
                    const std::function<bool(const ImportProgress&)>& progress) {
    ImportReport report;
    const std::vector<fs::path> files = FilesToImport(paths, report.skipped);
    ImportProgress at{0, files.size(), {}};
    Batch batch;
    const auto commit = [&] {
        Result r = collection.Commit();
        if (r.Ok()) {
            report.filesAdded += batch.files;
            report.filesChanged += batch.changed;
            report.banksAdded += batch.banks;
            at.done += static_cast<std::size_t>(batch.files);
        }
        batch = {};
        return r;
    };
    for (const fs::path& file : files) {
        at.current = file.string();
        if (progress && !progress(at)) {
            report.stopped = true;
            break;
        }
        BankFileContents contents;
        if (Result r = ReadBankFile(file, contents); !r.Ok()) {
            report.skipped.push_back({file.string(), r.reason.empty() ? Describe(r, "") : r.reason});
            ++at.done;
            continue;
        }
        const auto latest = collection.LatestVersion(file.string());
        // The newest version alone is compared: a file imported with contents A, then B, then A
        // again gets versions 1, 2 and 3.
        if (latest && latest->hash == contents.hash) {
            ++report.filesUnchanged;
            ++at.done;
            continue;
        }
        std::vector<NewBank> banks;
        std::size_t slots = 0;
        for (std::size_t part = 0; part < contents.banks.size(); ++part) {
            NewBank bank;
            bank.name = file.filename().string();
            if (part > 0) bank.name += " (" + std::to_string(part + 1) + ")";
            bank.path = file.string();
            bank.part = static_cast<int>(part);
            bank.fileHash = contents.hash;
            bank.version = latest ? latest->version + 1 : 1;
            bank.records = std::move(contents.banks[part].records);
            slots += bank.records.size();
            banks.push_back(std::move(bank));
        }
        if (!collection.InTransaction()) report.failure = collection.Begin();
        if (report.failure.Ok()) report.failure = collection.AddBanks(banks);
        if (!report.failure.Ok()) break;
        ++batch.files;
        if (latest) ++batch.changed;
        batch.banks += static_cast<int>(banks.size());
        batch.slots += slots;
        // At 100 slots a file, the hundredth stored file brings the sum to 10000 and commits.
        if (batch.slots >= kBatchSlots) {
            report.failure = commit();
            if (!report.failure.Ok()) break;
        }
    }
    // A stop by the caller comes here too, so files stored since the last commit are kept. With
    // every file unchanged no transaction was begun, and Commit has to accept that.
    if (report.failure.Ok()) report.failure = commit();
    return report;
}

}  // namespace tw::collection
