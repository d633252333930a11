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
        const fs::path root = fs::absolute(given, error).lexically_normal();
        if (!fs::is_directory(root, error)) {
            files.push_back(root);
            continue;
        }
        const auto options = fs::directory_options::skip_permission_denied;
        std::vector<fs::path> found;
        for (auto it = fs::recursive_directory_iterator(root, options, error); !error && it != fs::end(it);
             it.increment(error))
            if (it->is_regular_file(error) && IsCollectionFile(it->path())) found.push_back(it->path());
        if (error) skipped.push_back({root.string(), "cannot read the folder: " + error.message()});
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

ImportReport Import(Collection& collection, const std::vector<fs::path>& paths,
                    const std::function<bool(const ImportProgress&)>& progress) {
    ImportReport report;
    const std::vector<fs::path> files = FilesToImport(paths, report.skipped);
    ImportProgress at{0, files.size(), {}};
    for (const fs::path& file : files) {
        at.current = file.string();
        if (progress && !progress(at)) {
            report.stopped = true;
            break;
        }
        ++at.done;
        BankFileContents contents;
        if (Result r = ReadBankFile(file, contents); !r.Ok()) {
            report.skipped.push_back({file.string(), r.reason.empty() ? Describe(r, "") : r.reason});
            continue;
        }
        const auto latest = collection.LatestVersion(file.string());
        if (latest && latest->hash == contents.hash) {
            ++report.filesUnchanged;
            continue;
        }
        std::vector<NewBank> banks;
        for (std::size_t part = 0; part < contents.banks.size(); ++part) {
            NewBank bank;
            bank.name = file.filename().string();
            if (part > 0) bank.name += " (" + std::to_string(part + 1) + ")";
            bank.path = file.string();
            bank.part = static_cast<int>(part);
            bank.fileHash = contents.hash;
            bank.version = latest ? latest->version + 1 : 1;
            bank.records = std::move(contents.banks[part].records);
            banks.push_back(std::move(bank));
        }
        report.failure = collection.AddBanks(banks);
        if (!report.failure.Ok()) break;
        ++report.filesAdded;
        if (latest) ++report.filesChanged;
        report.banksAdded += static_cast<int>(banks.size());
    }
    return report;
}

}  // namespace tw::collection
