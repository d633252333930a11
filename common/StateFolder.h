#pragma once
// The program's state folder: what it writes by itself (hex dumps, the
// private JACK server's log) goes there, never into the current directory.
#include <filesystem>

namespace tw {

// $XDG_STATE_HOME/tonewright when that is an absolute path, otherwise
// ~/.local/state/tonewright. Not created here.
std::filesystem::path StateFolder();

}  // namespace tw
