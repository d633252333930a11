#include "common/StateFolder.h"

#include <cstdlib>

namespace tw {

std::filesystem::path StateFolder() {
    namespace fs = std::filesystem;
    // A relative value is invalid by the XDG rules and would make the folder
    // follow the current directory.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && fs::path(state).is_absolute())
        return fs::path(state) / "tonewright";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / ".local" / "state" / "tonewright";
}

}  // namespace tw
