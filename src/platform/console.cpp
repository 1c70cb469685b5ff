#include "platform/console.h"

#include "content/code_page.h"

#include <cstdio>

namespace {
bool raw_mode = false;
bool at_line_start = true;

void put_utf8(char32_t c) {
    if (c < 0x80) {
        std::fputc(static_cast<int>(c), stdout);
    } else if (c < 0x800) {
        std::fputc(0xC0 | (c >> 6), stdout);
        std::fputc(0x80 | (c & 0x3F), stdout);
    } else {
        std::fputc(0xE0 | (c >> 12), stdout);
        std::fputc(0x80 | ((c >> 6) & 0x3F), stdout);
        std::fputc(0x80 | (c & 0x3F), stdout);
    }
}
} // namespace

void console_set_raw(bool raw) {
    raw_mode = raw;
}

void console_put_byte(uint8_t byte) {
    at_line_start = byte == byte_line_feed;
    if (raw_mode) {
        // Text-mode output as DOS writes it: a line feed reaches the console as CR LF.
        if (byte == byte_line_feed) std::fputc('\r', stdout);
        std::fputc(byte, stdout);
        return;
    }
    if (byte < 0x20 || byte == 0x7F) {
        std::fputc(byte, stdout);
        return;
    }
    put_utf8(code_page_to_unicode(byte));
}

void console_write(const char* text) {
    for (const char* p = text; *p; ++p) console_put_byte(static_cast<uint8_t>(*p));
    console_flush();
}

void console_flush() {
    std::fflush(stdout);
}

void console_text_screen() {
    if (!raw_mode && !at_line_start) console_put_byte(byte_line_feed);
}
