// A preloaded library that makes writing under one folder fail as a read-only file system or a
// full disk would, for tests that run as root or without mounts. Set before the program starts:
//   QRX09_WRITE_FAULT="EROFS FOLDER"          nothing under FOLDER can be created, changed or
//                                              renamed
//   QRX09_WRITE_FAULT="ENOSPC FOLDER BYTES"   files opened for writing under FOLDER take BYTES
//                                              in all; every write after that fails
// Under AddressSanitizer its runtime must be preloaded before this library.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class fault { none, read_only, full };

struct config {
    fault kind = fault::none;
    char folder[4096] = {};
    long long room = 0;
    bool counted[65536] = {};
};

config& the() {
    static config c;
    static bool read = false;
    if (!read) {
        read = true;
        const char* v = std::getenv("QRX09_WRITE_FAULT");
        char kind[16] = {};
        if (v && std::sscanf(v, "%15s %4095s %lld", kind, c.folder, &c.room) >= 2)
            c.kind = !std::strcmp(kind, "EROFS")    ? fault::read_only
                     : !std::strcmp(kind, "ENOSPC") ? fault::full
                                                    : fault::none;
    }
    return c;
}

bool under(const char* path) {
    const config& c = the();
    if (c.kind == fault::none || !path || path[0] != '/') return false;
    size_t n = std::strlen(c.folder);
    return !std::strncmp(path, c.folder, n) && (path[n] == '/' || path[n] == '\0');
}

template <class F> F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool writing(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

int opened(int fd, const char* path, int flags) {
    config& c = the();
    if (fd >= 0 && fd < 65536)
        c.counted[fd] = c.kind == fault::full && writing(flags) && under(path);
    return fd;
}

int refused() {
    errno = EROFS;
    return -1;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list a;
    va_start(a, flags);
    mode_t mode = va_arg(a, mode_t);
    va_end(a);
    return openat(AT_FDCWD, path, flags, mode);
}
int open64(const char* path, int flags, ...) {
    va_list a;
    va_start(a, flags);
    mode_t mode = va_arg(a, mode_t);
    va_end(a);
    return openat(AT_FDCWD, path, flags | O_LARGEFILE, mode);
}
int openat(int dir, const char* path, int flags, ...) {
    va_list a;
    va_start(a, flags);
    mode_t mode = va_arg(a, mode_t);
    va_end(a);
    if (the().kind == fault::read_only && writing(flags) && under(path)) return refused();
    return opened(next<int (*)(int, const char*, int, ...)>("openat")(dir, path, flags, mode), path,
                  flags);
}
int mkdir(const char* path, mode_t mode) {
    if (the().kind == fault::read_only && under(path)) return refused();
    return next<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}
int symlink(const char* target, const char* path) {
    if (the().kind == fault::read_only && under(path)) return refused();
    return next<int (*)(const char*, const char*)>("symlink")(target, path);
}
int rename(const char* from, const char* to) {
    if (the().kind == fault::read_only && (under(from) || under(to))) return refused();
    return next<int (*)(const char*, const char*)>("rename")(from, to);
}
ssize_t write(int fd, const void* bytes, size_t n) {
    config& c = the();
    if (fd >= 0 && fd < 65536 && c.counted[fd]) {
        if (static_cast<long long>(n) > c.room) {
            c.room = 0;
            errno = ENOSPC;
            return -1;
        }
        c.room -= static_cast<long long>(n);
    }
    return next<ssize_t (*)(int, const void*, size_t)>("write")(fd, bytes, n);
}
int close(int fd) {
    if (fd >= 0 && fd < 65536) the().counted[fd] = false;
    return next<int (*)(int)>("close")(fd);
}

} // extern "C"
