#include "platform/file_lookup.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

char fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Offers `take` the name as given, then every entry of the current directory that matches it
// ignoring letter case, until `take` accepts one. Returns whether one was accepted.
template <typename Take> bool each_match(const char* name, Take take) {
    if (take(name)) return true;
    DIR* dir = opendir(".");
    if (!dir) return false;
    bool taken = false;
    while (dirent* entry = readdir(dir)) {
        if (same_name_any_case(entry->d_name, name) && take(entry->d_name)) {
            taken = true;
            break;
        }
    }
    closedir(dir);
    return taken;
}

bool is_regular_file(const char* name) {
    struct stat info {};
    return stat(name, &info) == 0 && S_ISREG(info.st_mode);
}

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

bool same_char_any_case(char a, char b) {
    return fold(a) == fold(b);
}

bool same_name_any_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!same_char_any_case(a[i], b[i])) return false;
    return true;
}

std::string find_any_case(const char* name) {
    std::string found;
    each_match(name, [&](const char* candidate) {
        if (!is_regular_file(candidate)) return false;
        found = candidate;
        return true;
    });
    return found;
}

std::FILE* open_any_case(const char* name, const char* mode) {
    std::FILE* opened = nullptr;
    each_match(name, [&](const char* candidate) {
        opened = open_regular(candidate, mode);
        return opened != nullptr;
    });
    return opened;
}
