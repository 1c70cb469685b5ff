// Other programs on Windows.
#include "platform/child_process.h"

#include "platform/windows/child_watch.h"
#include "platform/windows/wide.h"

#include <windows.h>

using namespace windows_host;

namespace {

// A folder that happens to bear the program's name does not count, nor does a path whose
// attributes cannot be read.
bool is_program_file(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// One argument as the C runtime's command line parser reads it back.
void append_quoted(std::wstring* line, const std::wstring& arg) {
    if (!line->empty()) *line += L' ';
    // An argument without blanks or quotes goes in bare; an empty one needs its quotes, or it
    // would vanish from the line.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        *line += arg;
        return;
    }
    *line += L'"';
    // Backslashes are held back until the next character shows whether they stand before a quote.
    size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        line->append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        *line += c;
    }
    line->append(backslashes * 2, L'\\');
    *line += L'"';
}

} // namespace

// Looks through PATH in order and returns the first match, or an empty string. In each folder the
// name as given comes before the name with .exe; empty PATH entries are skipped.
std::string program_on_path(const std::string& name) {
    const wchar_t* path = _wgetenv(L"PATH");
    std::wstring folders = path ? path : L"";
    std::wstring file = wide(name);
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(L';', start);
        if (end == std::wstring::npos) end = folders.size();
        std::wstring folder = folders.substr(start, end - start);
        start = end + 1;
        if (folder.empty()) continue;
        for (const wchar_t* suffix : {L"", L".exe"}) {
            std::wstring candidate = folder + L"\\" + file + suffix;
            if (is_program_file(candidate)) return narrow_path(candidate.c_str());
        }
    }
    return "";
}

// Runs args[0] and waits for it, appending its standard output to `output`. Returns its exit
// status from 0 to 255, or -1 if it could not be run or ended with a larger status. The child's
// program is named outright to CreateProcessW, which then does not search PATH.
int run_for_output(const std::vector<std::string>& args,
                   const std::vector<std::pair<std::string, std::string>>& defaults,
                   std::string* output, bool quiet) {
    if (args.empty()) return -1;
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE read_end = nullptr, write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &inherited, 0)) return -1;
    // The child should inherit only the write end; the pipe was made with both ends inheritable.
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    HANDLE error_to = GetStdHandle(STD_ERROR_HANDLE);
    HANDLE null = INVALID_HANDLE_VALUE;
    if (quiet) {
        null = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                           OPEN_EXISTING, 0, nullptr);
        error_to = null;
    }
    for (const auto& [name, value] : defaults) {
        std::wstring variable = wide(name);
        // Without a buffer the call returns the size needed, the final null included, so 0 means
        // the variable is not set; one set to an empty text is kept. Defaults go into this
        // process's own environment, which the child inherits, and stay there afterwards.
        if (GetEnvironmentVariableW(variable.c_str(), nullptr, 0) == 0)
            SetEnvironmentVariableW(variable.c_str(), wide(value).c_str());
    }
    std::wstring line;
    for (const std::string& a : args) append_quoted(&line, wide(a));
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = write_end;
    start.hStdError = error_to;
    PROCESS_INFORMATION child{};
    // CreateProcessW may write into the command line, so it gets the string's own buffer.
    BOOL started = CreateProcessW(wide(args[0]).c_str(), line.data(), nullptr, nullptr, TRUE,
                                  CREATE_NO_WINDOW, nullptr, nullptr, &start, &child);
    // This must come before the reading: while this process holds a write end, ReadFile would
    // never report the end of the output.
    CloseHandle(write_end);
    if (null != INVALID_HANDLE_VALUE) CloseHandle(null);
    if (!started) {
        CloseHandle(read_end);
        return -1;
    }
    CloseHandle(child.hThread);
    // From here until the handle is withdrawn below, a close request that ends this process can
    // end the child too.
    end_child_with_process(child.hProcess);
    char block[4096];
    DWORD n = 0;
    while (ReadFile(read_end, block, sizeof block, &n, nullptr) && n > 0) output->append(block, n);
    CloseHandle(read_end);
    // The output is read to its end before this wait; a child blocked on a full pipe would
    // otherwise never exit.
    WaitForSingleObject(child.hProcess, INFINITE);
    // Withdrawn before the handle is closed, so that the close request's handler is not left with
    // a dead handle.
    end_child_with_process(nullptr);
    DWORD status = 0;
    bool ended = GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hProcess);
    // A crash status such as 0xC0000005 is above 255 and gives -1.
    return ended && status < 256 ? static_cast<int>(status) : -1;
}
