// Files and folders on Windows: UTF-8 paths as UTF-16 ones for the W calls, so that a folder
// named outside the ANSI code page works like any other.
#include "platform/files.h"

#include "platform/windows/handles.h"
#include "platform/windows/wide.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <shlobj.h>
#include <windows.h>

using namespace windows_host;

namespace {

// Shared by the queries below; on failure errno holds the translated system error.
bool attributes_of(const std::string& path, WIN32_FILE_ATTRIBUTE_DATA* data) {
    if (GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, data)) return true;
    set_errno_from_last_error();
    return false;
}

// Seconds since 1970 of a FILETIME (100 ns steps since 1601).
int64_t unix_seconds(FILETIME t) {
    // The two halves make one 64-bit count. For example, 116444736000000000 ticks are 11644473600
    // seconds, which gives 0, the start of 1970; earlier times come out negative.
    uint64_t ticks = (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    return static_cast<int64_t>(ticks / 10000000ULL) - 11644473600LL;
}

} // namespace

// Any failure to read the attributes gives `none`, not just a missing entry; errno tells the
// cause.
path_kind kind_of(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!attributes_of(path, &data)) return path_kind::none;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return path_kind::folder;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) return path_kind::other;
    return path_kind::regular;
}

// False for folders and devices as well as on failure, and `size` is then left untouched. errno is
// set only where the attributes could not be read.
bool regular_file_size(const std::string& path, int64_t* size) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!attributes_of(path, &data) ||
        (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
        return false;
    *size =
        static_cast<int64_t>((static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
    return true;
}

bool modified_time(const std::string& path, int64_t* seconds) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!attributes_of(path, &data)) return false;
    *seconds = unix_seconds(data.ftLastWriteTime);
    return true;
}

// FindFirstFileW opens the search and delivers the first entry in one call, so `have` keeps that
// entry for the first next_folder_entry.
struct folder_listing {
    HANDLE find = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW entry{};
    bool have = false; // the entry found but not yet given
    std::string name;
};

folder_listing* open_folder_listing(const std::string& folder) {
    auto* listing = new folder_listing;
    std::string pattern = folder.empty() ? "*" : folder;
    if (pattern.back() != '/' && pattern.back() != '\\') pattern += '/';
    pattern += '*';
    listing->find = FindFirstFileW(wide(pattern).c_str(), &listing->entry);
    if (listing->find == INVALID_HANDLE_VALUE) {
        set_errno_from_last_error();
        delete listing;
        return nullptr;
    }
    listing->have = true;
    return listing;
}

// The text returned belongs to the listing and lasts until the next call or until the listing is
// closed. The entries . and .. are not filtered out. Null means the end or a failed search; the
// two are not told apart.
const char* next_folder_entry(folder_listing* listing) {
    if (!listing->have && !FindNextFileW(listing->find, &listing->entry)) return nullptr;
    listing->have = false;
    listing->name = narrow(listing->entry.cFileName);
    return listing->name.c_str();
}

void close_folder_listing(folder_listing* listing) {
    if (!listing) return;
    FindClose(listing->find);
    delete listing;
}

std::FILE* open_regular_file(const std::string& path, const char* mode) {
    // Only reading modes are taken, with + for update. The stream is binary in either case, even
    // when the mode has no b.
    if (mode[0] != 'r') {
        errno = EINVAL;
        return nullptr;
    }
    bool update = std::strchr(mode, '+') != nullptr;
    // A folder is turned down by name; a device (CON, NUL, a serial port) once open, by its type,
    // before anything reads from it.
    if (kind_of(path) == path_kind::folder) {
        errno = EISDIR;
        return nullptr;
    }
    void* h = create_file(path, GENERIC_READ | (update ? GENERIC_WRITE : 0), OPEN_EXISTING);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    // Checked on the open handle, so the answer is about what was really opened and not about its
    // name.
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        errno = EINVAL;
        return nullptr;
    }
    return stream_of(h, update ? _O_RDWR : _O_RDONLY, update ? "r+b" : "rb");
}

std::FILE* create_new_file(const std::string& path) {
    // CREATE_NEW fails on any entry of that name: the C runtime's fopen knows no "x".
    void* h = create_file(path, GENERIC_WRITE, CREATE_NEW);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    std::FILE* stream = stream_of(h, _O_WRONLY, "wb");
    // Without a stream the caller has no use for the new file, so its name is removed again; errno
    // keeps the reason the stream failed.
    if (!stream) {
        int error = errno;
        DeleteFileW(wide(path).c_str());
        errno = error;
    }
    return stream;
}

// Two steps in this order: fflush hands the C runtime's buffer to the system, and FlushFileBuffers
// then sends the system's data to the disk. The other way round, buffered bytes would be missed.
bool sync_to_disk(std::FILE* stream) {
    if (std::fflush(stream) != 0) return false;
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    if (FlushFileBuffers(h)) return true;
    // A file system that cannot flush says so and is trusted.
    DWORD error = GetLastError();
    if (error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED) return true;
    errno = errno_of(error);
    return false;
}

// Returns 0, or the error number that errno also holds. MOVEFILE_COPY_ALLOWED is not given, so a
// move to another volume fails instead of turning into a copy.
int name_if_free(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move never replaces what is there.
    if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_WRITE_THROUGH)) return 0;
    return set_errno_from_last_error();
}

// Like name_if_free, but an existing file at `to` is replaced. The write-through flag makes the
// call return only once the move has reached the disk.
bool rename_replacing(const std::string& from, const std::string& to) {
    if (MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    set_errno_from_last_error();
    return false;
}

int name_for_file(const std::string& target, const std::string& at) {
    // A symbolic link needs a privilege that users seldom have.
    std::wstring from = wide(target), to = wide(at);
    // A hard link comes first, then a copy, for instance where the file system has no hard links.
    // Neither replaces an entry at `at`: TRUE makes CopyFileW fail if one exists. A copy does not
    // follow later changes to the target. The error returned is the copy's.
    if (CreateHardLinkW(to.c_str(), from.c_str(), nullptr)) return 0;
    if (CopyFileW(from.c_str(), to.c_str(), TRUE)) return 0;
    return set_errno_from_last_error();
}

// An entry already there counts as success, so the call can be repeated.
bool make_folder(const std::string& path) {
    if (CreateDirectoryW(wide(path).c_str(), nullptr)) return true;
    return set_errno_from_last_error() == EEXIST;
}

std::string current_folder() {
    // The first call returns the size with the final null, the second the length without it: for
    // C:\books 9 and then 8.
    DWORD n = GetCurrentDirectoryW(0, nullptr);
    if (n == 0) return "";
    std::wstring path(n, L'\0');
    n = GetCurrentDirectoryW(n, path.data());
    return n ? narrow_path(path.c_str(), static_cast<int>(n)) : "";
}

bool change_folder(const std::string& path) {
    if (SetCurrentDirectoryW(wide(path).c_str())) return true;
    set_errno_from_last_error();
    return false;
}

// Returns an empty string on any failure. The handle asks for no access rights, and the backup
// flag lets it open folders as well as files.
std::string resolved_path(const std::string& path) {
    // The final path of what the handle opens: links resolved, and nothing when there is nothing.
    void* h = create_file(path, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (h == INVALID_HANDLE_VALUE) return "";
    std::wstring final(MAX_PATH, L'\0');
    DWORD n = GetFinalPathNameByHandleW(h, final.data(), static_cast<DWORD>(final.size()), 0);
    // If the buffer is too small, the result is the size needed, so one retry with that size
    // follows; if that does not fit either, the check below gives up.
    if (n >= final.size()) {
        final.resize(n + 1);
        n = GetFinalPathNameByHandleW(h, final.data(), static_cast<DWORD>(final.size()), 0);
    }
    CloseHandle(h);
    if (n == 0 || n >= final.size()) return "";
    final.resize(n);
    // Without the long-path prefix: \\?\C:\x is C:\x, \\?\UNC\server\share is \\server\share.
    if (final.rfind(L"\\\\?\\UNC\\", 0) == 0)
        final = L"\\\\" + final.substr(8);
    else if (final.rfind(L"\\\\?\\", 0) == 0)
        final = final.substr(4);
    return narrow_path(final.c_str(), static_cast<int>(final.size()));
}

std::string own_program_file() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return "";
        // A path that does not fit is cut off and the buffer's full size returned, so only a
        // smaller result is whole. Otherwise the buffer doubles, from 260 to 520 and so on.
        if (n < path.size()) return narrow_path(path.c_str(), static_cast<int>(n));
        path.resize(path.size() * 2);
    }
}

// USERPROFILE comes first, so the environment can redirect the home folder; unset or empty, it
// gives way to the system's own record.
std::string home_folder() {
    const wchar_t* home = _wgetenv(L"USERPROFILE");
    return home && *home ? narrow_path(home) : home_folder_of_user();
}

std::string home_folder_of_user() {
    PWSTR path = nullptr;
    std::string home;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &path)))
        home = narrow_path(path);
    // Freed on failure too, where the pointer may still be null, which CoTaskMemFree accepts.
    CoTaskMemFree(path);
    return home;
}

unsigned long process_number() {
    return GetCurrentProcessId();
}
