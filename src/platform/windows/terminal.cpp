// The standard streams and the Windows console.
#include "platform/terminal.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

DWORD handle_id(standard_stream stream) {
    switch (stream) {
    case standard_stream::input:
        return STD_INPUT_HANDLE;
    case standard_stream::output:
        return STD_OUTPUT_HANDLE;
    case standard_stream::error:
        return STD_ERROR_HANDLE;
    }
    return STD_INPUT_HANDLE;
}

int descriptor(standard_stream stream) {
    return stream == standard_stream::input ? 0 : stream == standard_stream::output ? 1 : 2;
}

HANDLE input() {
    return GetStdHandle(STD_INPUT_HANDLE);
}

bool is_console(HANDLE h) {
    DWORD mode = 0;
    return h && h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode);
}

DWORD mode_before_keys = 0;

// Whether the console's next input record is a key with a character; the records that are not
// (key releases, the mouse, focus, resizing) are taken away.
bool console_key_waiting(HANDLE in) {
    for (;;) {
        INPUT_RECORD record;
        DWORD n = 0;
        if (!PeekConsoleInputW(in, &record, 1, &n) || n == 0) return false;
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
            record.Event.KeyEvent.uChar.UnicodeChar != 0)
            return true;
        ReadConsoleInputW(in, &record, 1, &n);
    }
}

} // namespace

bool is_terminal(standard_stream stream) {
    // _isatty says yes to NUL too; only a console is a terminal.
    return is_console(GetStdHandle(handle_id(stream)));
}

bool begin_keys_one_by_one() {
    HANDLE in = input();
    if (!is_console(in) || !GetConsoleMode(in, &mode_before_keys)) return false;
    SetConsoleMode(in, mode_before_keys & ~(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT));
    return true;
}

void end_keys_one_by_one() {
    SetConsoleMode(input(), mode_before_keys);
}

bool standard_input_ready(int wait_ms) {
    HANDLE in = input();
    DWORD start = GetTickCount();
    auto left = [&]() -> DWORD {
        if (wait_ms < 0) return INFINITE;
        DWORD gone = GetTickCount() - start;
        return gone >= static_cast<DWORD>(wait_ms) ? 0 : static_cast<DWORD>(wait_ms) - gone;
    };
    if (is_console(in)) {
        for (;;) {
            if (console_key_waiting(in)) return true;
            DWORD wait = left();
            if (wait == 0 || WaitForSingleObject(in, wait) != WAIT_OBJECT_0) return false;
        }
    }
    if (GetFileType(in) == FILE_TYPE_PIPE) {
        for (;;) {
            DWORD bytes = 0;
            // A pipe whose writer has gone is ready: its read says it is at the end.
            if (!PeekNamedPipe(in, nullptr, 0, nullptr, &bytes, nullptr) || bytes > 0) return true;
            DWORD wait = left();
            if (wait == 0) return false;
            Sleep(wait < 10 ? wait : 10);
        }
    }
    return true; // a file or the null device: a read never waits
}

bool read_standard_input(unsigned char* byte) {
    return _read(0, byte, 1) == 1;
}

int send_stream_nowhere(standard_stream stream) {
    std::fflush(stream == standard_stream::error ? stderr : stdout);
    int fd = descriptor(stream);
    int saved = _dup(fd);
    int null = _open("NUL", _O_WRONLY | _O_BINARY);
    if (saved >= 0 && null >= 0) _dup2(null, fd);
    if (null >= 0) _close(null);
    return saved;
}

void put_back_stream(standard_stream stream, int handle) {
    std::fflush(stream == standard_stream::error ? stderr : stdout);
    if (handle < 0) return;
    _dup2(handle, descriptor(stream));
    _close(handle);
}
