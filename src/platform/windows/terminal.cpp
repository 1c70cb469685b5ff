// The standard streams and the Windows console.
#include "platform/terminal.h"

#include "platform/interruption.h"

#include <algorithm>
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

bool begin_keys_one_by_one(control_keys control) {
    HANDLE in = input();
    if (!is_console(in) || !GetConsoleMode(in, &mode_before_keys)) return false;
    DWORD mode = mode_before_keys & ~(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT);
    // Without processed input Ctrl+C is a key like any other, not a control event.
    if (control == control_keys::as_bytes) mode &= ~ENABLE_PROCESSED_INPUT;
    SetConsoleMode(in, mode);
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

bool standard_input_ready_unless_interrupted(int wait_ms) {
    // A request to end is noted by its control event's thread (platform/windows/interruption.cpp
    // notes it even while requests are held, when a watch is on): looked at between short waits.
    constexpr int slice_ms = 10;
    for (int waited = 0;;) {
        if (interruption_signal() != 0) return false;
        int now = wait_ms < 0 ? slice_ms : std::min(slice_ms, wait_ms - waited);
        if (standard_input_ready(now)) return interruption_signal() == 0;
        waited += now;
        if (wait_ms >= 0 && waited >= wait_ms) return false;
    }
}

bool read_standard_input(unsigned char* byte) {
    return _read(0, byte, 1) == 1;
}

// Windows has no signal for a broken pipe: the write fails by itself.
broken_pipes_fail::broken_pipes_fail() = default;
broken_pipes_fail::~broken_pipes_fail() = default;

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
