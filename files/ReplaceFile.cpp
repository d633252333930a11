#include "files/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "common/Log.h"

namespace tw {

namespace {

// The file a name stands for: a link is followed so that the link stays and
// the file it points to is replaced.
std::string ResolvedTarget(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates a new, hidden file beside target. Its name is short whatever the
// target's length, so that a target of the longest name the file system
// takes can be saved. The mode 0666 passes through the umask as for any
// newly created file.
int CreateBeside(const std::string& target, std::string& tempPath) {
    static std::atomic<unsigned> serial{0};
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + ".tw-" + std::to_string(getpid()) + "-" + std::to_string(serial++) + ".tmp";
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes the replacement durable: the rename itself lives in the folder.
// Failing here loses nothing, as the new contents are in place already.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

Result Failure(const char* text, int code, int errorNumber, bool opened = true) {
    return {text, code, errorNumber, opened};
}

// Writes the bytes over the file itself, flushed and synced, then cuts it
// to their length: the file keeps its links, owner and permissions.
Result WriteInPlace(const std::string& target, const std::uint8_t* bytes, std::size_t size,
                        const char* openText, const char* writeText) {
    const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return Failure(openText, errno, errno, false);
    Result result;
    for (std::size_t done = 0; done < size && result.Ok();) {
        const ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) result = Failure(writeText, 0, n < 0 ? errno : ENOSPC);
        else done += static_cast<std::size_t>(n);
    }
    if (result.Ok() && ftruncate(fd, static_cast<off_t>(size)) != 0) result = Failure(writeText, 0, errno);
    if (result.Ok() && fsync(fd) != 0) result = Failure(writeText, 0, errno);
    if (close(fd) != 0 && result.Ok()) result = Failure(writeText, 0, errno);
    return result;
}

}  // namespace

Result ReplaceFile(const std::string& path, const std::uint8_t* bytes, std::size_t itemSize,
                       std::size_t itemCount, const char* openText, const char* writeText) {
    const std::string target = ResolvedTarget(path);
    struct stat old{};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists) {
        // What opening the file for writing would refuse, the rename must
        // not get round: a folder, a device, a file the user may not write.
        if (S_ISDIR(old.st_mode)) return Failure(openText, EISDIR, EISDIR, false);
        if (!S_ISREG(old.st_mode)) return Failure(openText, EINVAL, EINVAL, false);
        if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return Failure(openText, errno, errno, false);
    }

    // Where a new file would change what the user relies on about the old
    // one, the old one is written over instead.
    const auto inPlace = [&](const char* why) {
        LogLine("Saving " + target + " in place: " + why);
        return WriteInPlace(target, bytes, itemSize * itemCount, openText, writeText);
    };
    if (exists && old.st_nlink > 1) return inPlace("it has other hard links");
    std::string tempPath;
    const int fd = CreateBeside(target, tempPath);
    if (fd < 0) {
        const int e = errno;
        if (exists && (e == EACCES || e == EPERM)) return inPlace("its folder is not writable");
        return Failure(openText, e, e, false);
    }
    struct stat made{};
    if (exists && fstat(fd, &made) == 0 && made.st_uid != old.st_uid) {
        close(fd);
        unlink(tempPath.c_str());
        return inPlace("it belongs to another user");
    }
    // The replacement keeps the permissions of the file it replaces.
    if (exists) fchmod(fd, old.st_mode & 07777);
    std::FILE* stream = fdopen(fd, "wb");
    if (!stream) {
        const int e = errno;
        close(fd);
        unlink(tempPath.c_str());
        return Failure(openText, e, e, false);
    }

    Result result;
    for (std::size_t i = 0; i < itemCount && result.Ok(); ++i) {
        if (std::fwrite(bytes + i * itemSize, itemSize, 1, stream) != 1)
            result = Failure(writeText, StreamCode(stream), errno);
    }
    // A full disk often shows only when the buffered bytes are flushed.
    if (result.Ok() && std::fflush(stream) != 0) result = Failure(writeText, StreamCode(stream), errno);
    if (result.Ok() && fsync(fileno(stream)) != 0) result = Failure(writeText, StreamCode(stream), errno);
    if (std::fclose(stream) != 0 && result.Ok()) result = Failure(writeText, 0, errno);
    if (result.Ok() && std::rename(tempPath.c_str(), target.c_str()) != 0)
        result = Failure(writeText, 0, errno);
    if (!result.Ok()) {
        unlink(tempPath.c_str());
        return result;
    }
    SyncFolder(FolderOf(target));
    return result;
}

}  // namespace tw
