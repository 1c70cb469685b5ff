// Keys in text mode from the terminal the program was started from (or the pipe on its
// standard input), read without echo, as the console's "press a key" needs them.
#include "platform/stdio/terminal_key.h"

#include "platform/process.h"
#include "platform/terminal.h"

int terminal_key(int wait_ms) {
    bool keys = begin_keys_one_by_one();
    int key = -1;
    bool ended = false;
    if (standard_input_ready(wait_ms)) {
        unsigned char byte = 0;
        if (read_standard_input(&byte)) {
            key = byte == '\n' ? 13 : byte == 0x7F ? 8 : byte;
            // The rest of a terminal's escape sequence (cursor and function keys) is dropped.
            if (keys)
                while (standard_input_ready(0) && read_standard_input(&byte)) {
                }
        } else {
            ended = true;
        }
    }
    if (keys) end_keys_one_by_one();
    // No more input can come: leave as a closed window does.
    if (ended) throw close_requested{};
    return key;
}
