// Files by descriptor: what is the same on every system.
#include "platform/descriptors.h"

#include <cerrno>

bool write_descriptor(int fd, const void* bytes, std::size_t size) {
    const char* next = static_cast<const char*>(bytes);
    while (size > 0) {
        std::ptrdiff_t n = write_descriptor_part(fd, next, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        next += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
