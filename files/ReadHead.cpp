#include "files/ReadHead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace tw {

std::FILE* OpenToRead(const std::string& path, int& error) {
    // Without O_NONBLOCK, opening a FIFO would block the window until some
    // other program opened it for writing.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    else if (std::FILE* stream = fdopen(fd, "rb"))
        return stream;
    else
        error = errno;
    close(fd);
    return nullptr;
}

Result ReadHead(const std::string& path, std::uint8_t* buffer, std::size_t capacity,
                    std::size_t& count, const char* openText, const char* readText) {
    count = 0;
    int error = 0;
    std::FILE* stream = OpenToRead(path, error);
    if (!stream) return {openText, error, error, false};
    Result result;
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
