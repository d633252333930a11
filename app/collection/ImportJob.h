#pragma once
// An import into the collection on a thread of its own, with a connection
// of its own, so that the window stays usable: the progress window
// (FormImport) counts the files and its Stop ends the import after the file
// being stored. What the import did is told on the window thread.
#include <QProgressDialog>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "collection/Import.h"

namespace tw::app {

class ImportJob {
public:
    using Done = std::function<void(const collection::ImportReport& report)>;
    ImportJob(QWidget* window, std::filesystem::path database, std::vector<std::filesystem::path> paths, Done done);
    // Stops the import and waits for its thread: what was stored is kept.
    ~ImportJob();
    ImportJob(const ImportJob&) = delete;
    ImportJob& operator=(const ImportJob&) = delete;

    QProgressDialog* const FormImport;

private:
    void Run(const std::filesystem::path& database, const std::vector<std::filesystem::path>& paths);

    Done done_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace tw::app
