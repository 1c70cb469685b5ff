#include "platform/file_lookup.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens a regular file (a link is followed) for reading, or for reading and writing with '+' in
// the mode. The open never waits: a FIFO or device is opened without blocking and then turned
// down like a folder, so anything but a regular file is a file that cannot be opened.
std::FILE* open_regular(const char* name, const char* mode) {
    if (mode[0] != 'r') {
        errno = EINVAL;
        return nullptr;
    }
    int flags = (std::strchr(mode, '+') ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    int fd = open(name, flags);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        int error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        close(fd);
        errno = error;
        return nullptr;
    }
    std::FILE* file = fdopen(fd, mode);
    if (!file) close(fd);
    return file;
}

} // namespace

std::FILE* open_any_case(const char* name, const char* mode) {
    if (std::FILE* f = open_regular(name, mode)) return f;
    DIR* dir = opendir(".");
    if (!dir) return nullptr;
    std::FILE* found = nullptr;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name) == 0) {
            found = open_regular(entry->d_name, mode);
            if (found) break;
        }
    }
    closedir(dir);
    return found;
}
