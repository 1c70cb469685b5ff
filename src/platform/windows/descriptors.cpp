// Files by descriptor on Windows: handles from CreateFileW, held as C runtime descriptors.
#include "platform/descriptors.h"

#include "platform/windows/handles.h"
#include "platform/windows/wide.h"

#include <climits>
#include <cstdint>
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <map>
#include <windows.h>

using namespace windows_host;

namespace {

// The mutex that each folder's lock holds, by the lock's descriptor.
std::map<int, HANDLE> folder_locks;

} // namespace

int create_descriptor(const std::string& path) {
    // CREATE_NEW fails on any entry of that name, a link too, which it never follows.
    void* h = create_file(path, GENERIC_WRITE, CREATE_NEW, FILE_FLAG_OPEN_REPARSE_POINT);
    return h == INVALID_HANDLE_VALUE ? -1 : descriptor_of(h, _O_WRONLY);
}

int open_descriptor_for_reading(const std::string& path) {
    void* h = create_file(path, GENERIC_READ, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT);
    return h == INVALID_HANDLE_VALUE ? -1 : descriptor_of(h, _O_RDONLY);
}

std::ptrdiff_t read_descriptor(int fd, void* buffer, std::size_t size) {
    unsigned int n = size > INT_MAX ? INT_MAX : static_cast<unsigned int>(size);
    return _read(fd, buffer, n);
}

std::ptrdiff_t write_descriptor_part(int fd, const void* bytes, std::size_t size) {
    unsigned int piece = size > (1u << 30) ? (1u << 30) : static_cast<unsigned int>(size);
    return _write(fd, bytes, piece);
}

bool close_descriptor(int fd) {
    if (auto lock = folder_locks.find(fd); lock != folder_locks.end()) {
        ReleaseMutex(lock->second);
        CloseHandle(lock->second);
        folder_locks.erase(lock);
    }
    return _close(fd) == 0;
}

int lock_folder(const std::string& path, bool* busy) {
    *busy = false;
    // The folder's own path, as its handle names it, stands for it: one mutex of the session
    // per folder, whichever way the folder was named. (A handle that shares nothing would keep
    // this process out of the folder too.)
    HANDLE folder = CreateFileW(wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) {
        set_errno_from_last_error();
        return -1;
    }
    static wchar_t final[32768];
    DWORD n = GetFinalPathNameByHandleW(folder, final, 32768, 0);
    if (n == 0 || n >= 32768) {
        set_errno_from_last_error();
        CloseHandle(folder);
        return -1;
    }
    CharUpperBuffW(final, n); // the file system ignores letter case
    uint64_t hash = 14695981039346656037ULL;
    for (DWORD i = 0; i < n; ++i) hash = (hash ^ final[i]) * 1099511628211ULL;
    wchar_t name[64];
    swprintf(name, 64, L"Local\\qrx09-folder-%016llx", static_cast<unsigned long long>(hash));
    HANDLE mutex = CreateMutexW(nullptr, FALSE, name);
    if (!mutex) {
        set_errno_from_last_error();
        CloseHandle(folder);
        return -1;
    }
    DWORD waited = WaitForSingleObject(mutex, 0);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        CloseHandle(mutex);
        CloseHandle(folder);
        *busy = true;
        return -1;
    }
    // The descriptor is the folder's; closing it gives the mutex up.
    int fd = descriptor_of(folder, _O_RDONLY);
    if (fd < 0) {
        ReleaseMutex(mutex);
        CloseHandle(mutex);
        return -1;
    }
    folder_locks[fd] = mutex;
    return fd;
}
