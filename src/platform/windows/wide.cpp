/*
 * Converts text between UTF-8 and UTF-16 and turns system error codes into errno values. Each
 * conversion asks the system twice, first for the length and then to fill a string of that size.
 */
#include "platform/windows/wide.h"

#include <cerrno>
#include <windows.h>

namespace windows_host {

std::wstring wide(const std::string& utf8) {
    // The system call treats an input length of 0 as an error, so empty text is answered here.
    if (utf8.empty()) return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string narrow(const wchar_t* utf16, int length) {
    if (!utf16) return "";
    int n = WideCharToMultiByte(CP_UTF8, 0, utf16, length, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return "";
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16, length, out.data(), n, nullptr, nullptr);
    // A negative length makes the system count the terminator too: "ab" gives n = 3, and dropping
    // one leaves 2. An explicit length adds none.
    if (length < 0 && !out.empty()) out.pop_back(); // the terminating zero
    return out;
}

std::string narrow_path(const wchar_t* utf16, int length) {
    std::string path = narrow(utf16, length);
    // Going byte by byte cannot split a character: in UTF-8 every byte of a multi-byte one is 0x80
    // or above.
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

int errno_of(unsigned long code) {
    switch (code) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
        return EBUSY;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case 1295: // ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack
        return EDQUOT;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    default:
        // Any code not listed above, 0 included, becomes EINVAL.
        return EINVAL;
    }
}

int set_errno_from_last_error() {
    errno = errno_of(GetLastError());
    return errno;
}

} // namespace windows_host
