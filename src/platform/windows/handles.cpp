/*
 * Turns a path into a Windows handle, then a C runtime descriptor, then a stream; the last two
 * steps take ownership of what they are given, so after a failure there the caller has nothing
 * left to close.
 */
#include "platform/windows/handles.h"

#include "platform/windows/wide.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace windows_host {

void* create_file(const std::string& path, unsigned long access, unsigned long disposition,
                  unsigned long flags) {
    HANDLE h = CreateFileW(wide(path).c_str(), access,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           disposition, flags | FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) set_errno_from_last_error();
    return h;
}

int descriptor_of(void* handle, int open_flags) {
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), open_flags | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        errno = EMFILE;
    }
    return fd;
}

std::FILE* stream_of(void* handle, int open_flags, const char* mode) {
    int fd = descriptor_of(handle, open_flags);
    if (fd < 0) return nullptr;
    std::FILE* stream = _fdopen(fd, mode);
    // The descriptor owns the handle by now, so _close releases both; a CloseHandle as well would
    // close it twice.
    if (!stream) _close(fd);
    return stream;
}

} // namespace windows_host
