#pragma once
// The import of files and folders into the collection: every bank file in
// them and in their subfolders becomes a bank (a SysEx file may hold
// several), keeping its path. A file already imported unchanged adds
// nothing, a changed one a new version. Files are stored whole, a batch of
// them in one transaction, and told as done once their batch is committed:
// a crash or a kill loses none told as done; a file that is no bank is
// listed with the reason and the import goes on; a failure of the
// collection itself (a full disk) stops it, what was done kept.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "collection/Collection.h"
#include "common/Result.h"

namespace tw::collection {

struct ImportProgress {
    std::size_t done = 0;   // files done for good: stored (committed), unchanged or no bank
    std::size_t found = 0;  // files to look at
    std::string current;    // the file being looked at
};

struct SkippedFile {
    std::string path;
    std::string reason;
};

struct ImportReport {
    int filesAdded = 0;      // new files, and changed ones as a new version
    int filesChanged = 0;    // of those, the changed ones
    int filesUnchanged = 0;  // already imported as they are
    int banksAdded = 0;
    std::vector<SkippedFile> skipped;
    bool stopped = false;  // by the caller
    Result failure;        // of the collection; the import stopped there
};

// The bank files under each path (a file given is taken whatever its name),
// in a stable order.
std::vector<std::filesystem::path> FilesToImport(const std::vector<std::filesystem::path>& paths,
                                                 std::vector<SkippedFile>& skipped);

// Imports the files; before each, progress is told and a false answer stops.
ImportReport Import(Collection& collection, const std::vector<std::filesystem::path>& paths,
                    const std::function<bool(const ImportProgress&)>& progress = {});

}  // namespace tw::collection
