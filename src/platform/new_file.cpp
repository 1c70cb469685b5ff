#include "platform/new_file.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The signals that end a run by default and are not the last resort (SIGKILL cannot wait).
sigset_t ending_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&set, s);
    return set;
}

// Six characters that differ from one call to the next and between processes.
std::string unique_suffix() {
    static unsigned long counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    unsigned long v = static_cast<unsigned long>(now.tv_nsec) ^
                      (static_cast<unsigned long>(getpid()) << 20) ^ (++counter * 2654435761ul);
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string s;
    for (int i = 0; i < 6; ++i, v /= 62) s += letters[v % 62];
    return s;
}

// Hard links are not there on some file systems (FAT on a memory stick): link fails thus.
bool no_hard_links(int error) {
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

} // namespace

new_file::new_file(const std::string& path) : path_(path) {
    sigset_t held = ending_signals();
    pthread_sigmask(SIG_BLOCK, &held, &signals_before_);
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    // Short enough that the suffix fits within a file name's 255 bytes.
    std::string name = path.substr(folder.size()).substr(0, 200);
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary_ = folder + "." + name + "." + unique_suffix();
        fd = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error_ = errno;
        temporary_.clear();
        return;
    }
    file_ = fdopen(fd, "wb");
    if (!file_) {
        error_ = errno;
        close(fd);
        unlink(temporary_.c_str());
        temporary_.clear();
    }
}

new_file::~new_file() {
    if (file_) std::fclose(file_);
    if (!placed_ && !temporary_.empty()) unlink(temporary_.c_str());
    pthread_sigmask(SIG_SETMASK, &signals_before_, nullptr);
}

void new_file::fail(int error_number) {
    if (error_ == 0) error_ = error_number ? error_number : EIO;
}

int new_file::close_file() {
    if (!file_) return 0;
    errno = 0;
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
    int flush_error = errno;
    if (std::fclose(file_) != 0 && ok) {
        ok = false;
        flush_error = errno;
    }
    file_ = nullptr;
    if (!ok) fail(flush_error);
    return error_;
}

int new_file::place() {
    return place_as(path_);
}

int new_file::place_as(const std::string& other) {
    if (placed_) return EEXIST;
    if (error_ != 0 || close_file() != 0) return error_;
    if (link(temporary_.c_str(), other.c_str()) == 0) {
        unlink(temporary_.c_str());
        placed_ = true;
        return 0;
    }
    int error = errno;
    if (!no_hard_links(error)) return error;
    // A rename would replace what is there: it comes only after the name is seen free.
    struct stat st {};
    if (lstat(other.c_str(), &st) == 0) return EEXIST;
    if (rename(temporary_.c_str(), other.c_str()) != 0) return errno;
    placed_ = true;
    return 0;
}
