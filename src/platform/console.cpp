#include "platform/console.h"

#include "platform/code_page.h"
#include "platform/host.h"

#include <string>

namespace {
constexpr uint8_t line_feed = 0x0A;
bool raw_mode = false;
bool at_line_start = true;
// Output waits here until a flush or a line end, so the host gets whole pieces.
std::string pending;

void put(char c) {
    pending.push_back(c);
}
} // namespace

void console_set_raw(bool raw) {
    raw_mode = raw;
}

void console_put_byte(uint8_t byte) {
    at_line_start = byte == line_feed;
    if (raw_mode) {
        // Text-mode output as DOS writes it: a line feed reaches the console as CR LF.
        if (byte == line_feed) put('\r');
        put(static_cast<char>(byte));
    } else if (byte < 0x20 || byte == 0x7F) {
        put(static_cast<char>(byte));
    } else {
        append_utf8(&pending, code_page_to_unicode(byte));
    }
    if (byte == line_feed || pending.size() >= 4096) console_flush();
}

void console_write(const char* text) {
    for (const char* p = text; *p; ++p) console_put_byte(static_cast<uint8_t>(*p));
    console_flush();
}

void console_flush() {
    if (pending.empty()) return;
    host_console_write(pending.data(), pending.size());
    pending.clear();
}

void console_text_screen() {
    if (!raw_mode && !at_line_start) console_put_byte(line_feed);
}

void console_reset() {
    console_flush();
    raw_mode = false;
    at_line_start = true;
}
