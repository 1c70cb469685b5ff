#include "platform/new_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folder_of(const std::string& name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

} // namespace

bool new_file_create(new_file* file, const std::string& name) {
    // A name of the process's own that no other file of the folder has: hidden, so that neither
    // a directory search nor the person looking at the folder takes it for a file of its own.
    static unsigned serial = 0;
    const std::string folder = folder_of(name);
    for (int tries = 0; tries < 1000; ++tries) {
        std::string temporary =
            folder + ".qrx09-" + std::to_string(getpid()) + "-" + std::to_string(serial++) + ".tmp";
        // 0666 as for any created file: the umask decides, and the name keeps the mode.
        int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        file->stream = fdopen(fd, "wb");
        if (!file->stream) {
            int error = errno;
            close(fd);
            unlink(temporary.c_str());
            errno = error;
            return false;
        }
        file->temporary = temporary;
        return true;
    }
    errno = EEXIST;
    return false;
}

bool new_file_finish(new_file* file) {
    std::FILE* stream = file->stream;
    file->stream = nullptr;
    // On the disk before it has a name, so that not even a crash of the system leaves a name
    // with less behind it; a file system that cannot sync says so and is trusted. The browser's
    // files are in memory: a sync there would only write the whole folder to IndexedDB.
    bool ok = std::fflush(stream) == 0;
#ifndef __EMSCRIPTEN__
    if (ok && fsync(fileno(stream)) != 0 && errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        ok = false;
#endif
    int error = errno;
    if (std::fclose(stream) != 0 && ok) {
        ok = false;
        error = errno;
    }
    errno = error;
    return ok;
}

int new_file_place(new_file* file, const std::string& name) {
    // A hard link never replaces what is there; the temporary name then goes.
    if (link(file->temporary.c_str(), name.c_str()) == 0) {
        unlink(file->temporary.c_str());
        file->temporary.clear();
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    // A file system without hard links (FAT, the browser's): the name is checked free, then the
    // file renamed to it.
    struct stat info {};
    if (lstat(name.c_str(), &info) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    if (rename(file->temporary.c_str(), name.c_str()) != 0) return errno;
    file->temporary.clear();
    return 0;
}

void new_file_discard(new_file* file) {
    if (file->stream) std::fclose(file->stream);
    file->stream = nullptr;
    if (!file->temporary.empty()) unlink(file->temporary.c_str());
    file->temporary.clear();
}
