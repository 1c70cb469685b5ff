// Files by descriptor on a POSIX system.
#include "platform/descriptors.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// O_EXCL makes this fail when the name exists, even as a link; the umask trims the mode.
int create_descriptor(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
}

int open_descriptor_for_reading(const std::string& path) {
    return open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

std::ptrdiff_t read_descriptor(int fd, void* buffer, std::size_t size) {
    return read(fd, buffer, size);
}

// May take fewer bytes than asked, so the caller has to go on from the returned count.
std::ptrdiff_t write_descriptor_part(int fd, const void* bytes, std::size_t size) {
    return write(fd, bytes, size);
}

bool close_descriptor(int fd) {
    return close(fd) == 0;
}

// The lock lasts as long as the returned descriptor is open. -1 with busy false means the folder
// could not be opened.
int lock_folder(const std::string& path, bool* busy) {
    *busy = false;
    int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        *busy = true;
        return -1;
    }
    return fd;
}
