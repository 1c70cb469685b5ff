// Keys in text mode, before the window opens or when none can: one key from the terminal,
// read without echo, as the console's "press a key" needs it.
#include "platform/process.h"
#include "platform/sdl/window.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace sdl_backend {

namespace {
bool readable(int wait_ms) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    return poll(&p, 1, wait_ms) > 0;
}
} // namespace

int terminal_key(int wait_ms) {
    termios saved{};
    bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (tty) {
        termios raw = saved;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    int key = -1;
    bool ended = false;
    if (readable(wait_ms)) {
        unsigned char byte = 0;
        if (read(STDIN_FILENO, &byte, 1) == 1) {
            key = byte == '\n' ? 13 : byte == 0x7F ? 8 : byte;
            // The rest of a terminal's escape sequence (cursor and function keys) is dropped.
            if (tty)
                while (readable(0) && read(STDIN_FILENO, &byte, 1) == 1) {
                }
        } else {
            ended = true;
        }
    }
    if (tty) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    // No more input can come: leave as a closed window does.
    if (ended) throw close_requested{};
    return key;
}

} // namespace sdl_backend
