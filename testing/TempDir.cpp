#include "testing/TempDir.h"

#include <fstream>
#include <sstream>

namespace tw::testing {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace tw::testing
