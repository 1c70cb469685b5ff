// Files and folders on a POSIX system.
#include "platform/files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

path_kind kind_of(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return path_kind::none;
    if (S_ISREG(info.st_mode)) return path_kind::regular;
    if (S_ISDIR(info.st_mode)) return path_kind::folder;
    if (S_ISSOCK(info.st_mode)) return path_kind::socket;
    return path_kind::other;
}

bool regular_file_size(const std::string& path, int64_t* size) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    *size = info.st_size;
    return true;
}

bool modified_time(const std::string& path, int64_t* seconds) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return false;
    *seconds = info.st_mtime;
    return true;
}

struct folder_listing {
    DIR* dir;
};

folder_listing* open_folder_listing(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    return dir ? new folder_listing{dir} : nullptr;
}

const char* next_folder_entry(folder_listing* listing) {
    dirent* entry = readdir(listing->dir);
    return entry ? entry->d_name : nullptr;
}

void close_folder_listing(folder_listing* listing) {
    if (!listing) return;
    closedir(listing->dir);
    delete listing;
}

std::FILE* open_regular_file(const std::string& path, const char* mode) {
    if (mode[0] != 'r') {
        errno = EINVAL;
        return nullptr;
    }
    // Opened without blocking, so that a FIFO or a device cannot make the open wait; then turned
    // down like a folder.
    int flags = (std::strchr(mode, '+') ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    int fd = open(path.c_str(), flags);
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

std::FILE* create_new_file(const std::string& path) {
    // 0666 as for any created file: the umask decides, and the name keeps the mode.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* stream = fdopen(fd, "wb");
    if (!stream) {
        int error = errno;
        close(fd);
        unlink(path.c_str());
        errno = error;
    }
    return stream;
}

bool sync_to_disk(std::FILE* stream) {
    // The browser's files are in memory: a sync there would only write the whole folder to
    // IndexedDB.
#ifdef __EMSCRIPTEN__
    (void)stream;
    return true;
#else
    return fsync(fileno(stream)) == 0 || errno == EINVAL || errno == ENOSYS || errno == ENOTSUP;
#endif
}

int name_if_free(const std::string& from, const std::string& to) {
    // A hard link never replaces what is there; the old name then goes.
    if (link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    // A file system without hard links (FAT, the browser's): the name is checked free, then the
    // file renamed to it.
    struct stat info {};
    if (lstat(to.c_str(), &info) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    if (rename(from.c_str(), to.c_str()) != 0) return errno;
    return 0;
}

bool make_folder(const std::string& path) {
    return mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
}

std::string current_folder() {
    char path[PATH_MAX];
    return getcwd(path, sizeof path) ? path : "";
}

bool change_folder(const std::string& path) {
    return chdir(path.c_str()) == 0;
}

std::string resolved_path(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? resolved : "";
}

std::string own_program_file() {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    return std::string(path, static_cast<size_t>(n));
}

std::string home_folder() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

std::string home_folder_of_user() {
    passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

unsigned long process_number() {
    return static_cast<unsigned long>(getpid());
}
