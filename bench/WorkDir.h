#pragma once
// The benchmarks run the program's code, which writes its diagnostic dump
// files into the current directory: they work in a fresh directory under
// $TMPDIR (default /tmp), removed at the end, which holds the settings and
// the collection too (a first run's: no window place or zoom from the
// user's own runs, never the user's collection).
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace tw::bench {

class WorkDir {
public:
    WorkDir() : previous_(std::filesystem::current_path()) {
        std::string dir = (std::filesystem::temp_directory_path() / "tonewright-bench-XXXXXX").string();
        if (!mkdtemp(dir.data())) return;
        dir_ = dir;
        std::filesystem::current_path(dir_);
        setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    }
    ~WorkDir() {
        if (dir_.empty()) return;
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(dir_, ignored);
    }
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    bool Ready() const { return !dir_.empty(); }

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};

}  // namespace tw::bench
