#include "files/ReadHead.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace tw {

FileResult ReadHead(const std::string& path, std::uint8_t* buffer, std::size_t capacity,
                    std::size_t& count, const char* openText, const char* readText) {
    count = 0;
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (!stream) return {openText, errno, errno, false};
    FileResult result;
    // The size, taken as the position at the end, tells a file that ends
    // early from one that cannot be read whole.
    off_t size = -1;
    if (fseeko(stream, 0, SEEK_END) == 0) size = ftello(stream);
    if (size < 0 || fseeko(stream, 0, SEEK_SET) != 0) {
        result = {readText, StreamCode(stream), errno};
    } else {
        const std::size_t wanted = std::min(static_cast<std::size_t>(size), capacity);
        errno = 0;
        count = std::fread(buffer, 1, wanted, stream);
        if (count != wanted) result = {readText, StreamCode(stream), std::ferror(stream) ? errno : 0};
    }
    std::fclose(stream);
    return result;
}

}  // namespace tw
